import { describe, expect, it } from 'vitest';
import { conditionHolds, conditionsHold } from './conditions';
import { makeState } from '../../tests/fixtures';

const state = makeState({ flags: ['lit', 'has:odd'], inventory: ['tea_towel'] });

describe('conditionHolds', () => {
  it.each([
    ['lit', true],
    ['dark', false],
    ['!lit', false],
    ['!dark', true],
    ['has:tea_towel', true],
    ['has:knife', false],
    ['!has:tea_towel', false],
    ['!has:knife', true],
    // Only one leading ! is read; the rest is a flag name as written.
    ['!!lit', true],
    ['has:', false],
    ['Lit', false],
  ])('%j holds: %s', (condition, holds) => {
    expect(conditionHolds(state, condition)).toBe(holds);
  });

  it('reads "has:" only as a prefix, so a flag may contain it', () => {
    expect(conditionHolds(state, 'has:odd')).toBe(false);
    expect(conditionHolds(makeState({ inventory: ['odd'] }), 'has:odd')).toBe(true);
  });
});

describe('conditionsHold', () => {
  it.each([
    [undefined, true],
    [[], true],
    [['lit', 'has:tea_towel'], true],
    [['lit', '!has:tea_towel'], false],
  ])('%j holds: %s', (conditions, holds) => {
    expect(conditionsHold(state, conditions)).toBe(holds);
  });
});
