import { actionKinds } from './types';
import type { Action, ActionFields, ActionKind } from './types';

/** The entry of an id-keyed map, ignoring inherited keys such as `constructor`. */
export function entryOf<T>(map: Record<string, T> | undefined, id: string): T | undefined {
  return map !== undefined && Object.hasOwn(map, id) ? map[id] : undefined;
}

/** The kind an action record counts as: its first key in `actionKinds` order, or nothing. */
export function actionKind(action: Action): ActionKind | undefined {
  const fields = action as ActionFields;
  return actionKinds.find((kind) => fields[kind] !== undefined);
}

/** The scene ids of the `goto` actions in a list, in order. */
export function gotoTargets(actions: Action[]): string[] {
  return actions.flatMap((action) =>
    actionKind(action) === 'goto' ? [(action as { goto: string }).goto] : [],
  );
}
