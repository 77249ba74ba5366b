// The current hint and the place it points at.
import { conditionsHold } from './conditions';
import { findRoute } from './route';
import type { GameDefinition, GameState, Hint, Spot } from './types';

export function currentHint(definition: GameDefinition, state: GameState): Hint | undefined {
  return definition.hints.find((hint) => conditionsHold(state, hint.if));
}

/** Text key of the current hint, or the empty string. */
export function hintOf(definition: GameDefinition, state: GameState): string {
  return currentHint(definition, state)?.text ?? '';
}

/**
 * Of the current hint's places, the reachable one with the shortest route (the earlier on a tie):
 * the first move there from the current scene, or the hotspot itself when already there.
 */
export function hintTarget(definition: GameDefinition, state: GameState): Spot | undefined {
  let best: { spot: Spot; steps: number } | undefined;
  for (const place of currentHint(definition, state)?.at ?? []) {
    const route = findRoute(definition, state, place.scene);
    if (route === undefined || (best && best.steps <= route.length)) continue;
    const [first] = route;
    const spot: Spot = first
      ? { scene: state.scene, kind: first.kind, id: first.id }
      : { scene: place.scene, kind: 'hotspot', id: place.hotspot };
    best = { spot, steps: route.length };
  }
  return best?.spot;
}
