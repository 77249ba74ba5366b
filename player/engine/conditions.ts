import type { Condition, ConditionList, GameState } from './types';

type ConditionState = Pick<GameState, 'flags' | 'inventory'>;

/** Holds when every condition holds; an absent or empty list holds. */
export function conditionsHold(state: ConditionState, conditions: ConditionList | undefined): boolean {
  return (conditions ?? []).every((condition) => conditionHolds(state, condition));
}

/** `flag` or `has:item`, negated by one leading `!`; the rest is taken as written. */
export function conditionHolds(state: ConditionState, condition: Condition): boolean {
  const negated = condition.startsWith('!');
  const body = negated ? condition.slice(1) : condition;
  const holds = body.startsWith('has:')
    ? state.inventory.includes(body.slice(4))
    : state.flags.includes(body);
  return holds !== negated;
}
