// Lena's old phone as a puzzle kind: PINs, calls and what each costs.
import { describe, expect, it } from 'vitest';
import { phoneKind, showsPhoneHint, type PhoneInput, type PhoneParams, type PhoneState } from './phone';
import { deepFreeze, makeState } from '../../../tests/fixtures';

const params: PhoneParams = { pin: '1209', hintAfter: 3, numbers: ['017643029815', '110'] };
// Frozen: the kind must return new states, never change the one it is given.
const locked: PhoneState = deepFreeze({ unlocked: false, fails: 0 });
const unlocked: PhoneState = deepFreeze({ unlocked: true, fails: 2 });
const game = makeState();

describe('the phone kind', () => {
  it.each<[string, PhoneState, PhoneInput, PhoneState, string | undefined, boolean | undefined]>([
    ['the right PIN unlocks', locked, { pin: '1209' }, { unlocked: true, fails: 0 }, 'solved', undefined],
    ['the right PIN again opens', unlocked, { pin: '1209' }, unlocked, 'open', undefined],
    [
      'a wrong PIN counts, without time',
      locked,
      { pin: '1111' },
      { unlocked: false, fails: 1 },
      'failed',
      undefined,
    ],
    [
      'a wrong PIN counts when unlocked too',
      unlocked,
      { pin: '0000' },
      { unlocked: true, fails: 3 },
      'failed',
      undefined,
    ],
    ['a call while locked does nothing', locked, { call: '110' }, locked, undefined, undefined],
    [
      'a known number, spaces and all',
      unlocked,
      { call: '0176 4302 9815' },
      unlocked,
      'call:017643029815',
      true,
    ],
    ['an unknown number', unlocked, { call: '0176 4302 981' }, unlocked, 'unknown', true],
  ])('%s', (_, state, input, next, outcome, tick) => {
    const step = phoneKind.input(params, state, input, game);
    expect(step).toEqual({ state: next, ...(outcome ? { outcome } : {}), ...(tick ? { tick } : {}) });
  });

  it('solves by the PIN and then dials every known number; its wrong inputs solve nothing', () => {
    expect(phoneKind.solution(params, game)).toEqual([
      { pin: '1209' },
      { call: '017643029815' },
      { call: '110' },
    ]);
    for (const input of phoneKind.wrong(params))
      expect(phoneKind.input(params, phoneKind.init(params), input, game).outcome).not.toBe('solved');
  });

  it.each([
    [{ unlocked: false, fails: 0 }, true],
    [{ unlocked: 'yes', fails: 0 }, false],
    [{ unlocked: true }, false],
    [null, false],
  ])('validates a stored state %j as %s', (value, valid) => {
    expect(phoneKind.validate(value)).toBe(valid);
  });

  it.each([
    [2, 3, false],
    [3, 3, true],
    [7, 3, true],
    [7, undefined, false],
  ])('after %i wrong PINs with hintAfter %s shows the hint: %s', (fails, hintAfter, shown) => {
    expect(showsPhoneHint({ hintAfter }, fails)).toBe(shown);
  });
});
