import { describe, expect, it } from 'vitest';
import { clockMinutes, clockText, objectivesOf, optionalFound, rankOf, scoreOf } from './progress';
import type { ScoreRule } from './types';
import { makeGame, makeState } from '../../tests/fixtures';

const shippedClock = makeGame({ rules: { clock: { start: 991, ticksPerMinute: 3, cap: 1119 } } });

describe('clock', () => {
  it.each([
    [0, '16:31'],
    [2, '16:31'],
    [3, '16:32'],
    [383, '18:38'],
    [384, '18:39'],
    [1000, '18:39'],
  ])('tick %i reads %s', (ticks, text) => {
    expect(clockText(shippedClock, ticks)).toBe(text);
  });

  it('pads hours and minutes and does not wrap at 24 hours', () => {
    const definition = makeGame({ rules: { clock: { start: 5, ticksPerMinute: 1, cap: 2000 } } });
    expect(clockText(definition, 0)).toBe('00:05');
    expect(clockText(definition, 1500)).toBe('25:05');
  });

  it('is absent without a clock rule', () => {
    expect(clockMinutes(makeGame(), 10)).toBeUndefined();
    expect(clockText(makeGame(), 10)).toBe('');
  });
});

describe('score', () => {
  const shippedScore: ScoreRule = {
    base: 50,
    bonus: 10,
    optional: { flags: ['o1', 'o2', 'o3', 'o4', 'o5', 'o6', 'o7', 'o8'], weight: 40 },
    penalty: { counter: 'mistakes', each: 4, max: 50 },
  };
  const withScore = (score: ScoreRule) => makeGame({ rules: { score } });
  const threeOptional: ScoreRule = { base: 0, bonus: 0, optional: { flags: ['a', 'b', 'c'], weight: 40 } };

  it.each([
    ['shipped rule, nothing found', shippedScore, [], 0, 60],
    ['shipped rule, all eight found', shippedScore, shippedScore.optional?.flags ?? [], 0, 100],
    ['shipped rule, three mistakes', shippedScore, [], 3, 48],
    ['shipped rule, penalty capped', shippedScore, [], 100, 10],
    ['one of three optional flags rounds down', threeOptional, ['a'], 0, 13],
    ['two of three optional flags rounds up', threeOptional, ['a', 'b'], 0, 27],
    ['a half rounds up', { base: 0, bonus: 0, optional: { flags: ['a', 'b'], weight: 5 } }, ['a'], 0, 3],
    ['above 100 reads 100', { base: 80, bonus: 50 }, [], 0, 100],
    [
      'below 0 reads 0',
      { base: 10, bonus: 0, penalty: { counter: 'mistakes', each: 30, max: 60 } },
      [],
      1,
      0,
    ],
    ['no optional flags listed', { base: 40, bonus: 5, optional: { flags: [], weight: 40 } }, [], 0, 45],
  ])('%s', (_name, rule, flags, mistakes, score) => {
    expect(scoreOf(withScore(rule), makeState({ flags, counters: { mistakes } }))).toBe(score);
  });

  it('is 0 without a score rule', () => {
    expect(scoreOf(makeGame(), makeState({ flags: ['a'] }))).toBe(0);
  });

  it('counts the optional flags that are set', () => {
    expect(optionalFound(withScore(threeOptional), makeState({ flags: ['c', 'x', 'a'] }))).toBe(2);
  });
});

describe('rankOf', () => {
  const ranks = [
    { min: 90, title: 'Master', text: '' },
    { min: 50, title: 'Good', text: '' },
    { min: 0, title: 'Trainee', text: '' },
  ];
  it.each([
    [100, 'Master'],
    [90, 'Master'],
    [89, 'Good'],
    [50, 'Good'],
    [0, 'Trainee'],
  ])('score %i ranks %s', (base, title) => {
    expect(rankOf(makeGame({ ranks, rules: { score: { base, bonus: 0 } } }), makeState())?.title).toBe(title);
  });

  it('falls back to the last rank when no min is reached', () => {
    const high = [
      { min: 90, title: 'Master', text: '' },
      { min: 50, title: 'Last', text: '' },
    ];
    expect(
      rankOf(makeGame({ ranks: high, rules: { score: { base: 10, bonus: 0 } } }), makeState())?.title,
    ).toBe('Last');
    expect(rankOf(makeGame(), makeState())).toBeUndefined();
  });
});

describe('objectivesOf', () => {
  const game = makeGame({
    objectives: [
      { text: 'o1', done: ['found'] },
      { text: 'o2', if: ['has:key'], done: ['opened'] },
      { text: 'o3', if: ['started'] },
      { text: 'o4', done: [] },
    ],
  });

  it.each([
    [
      [],
      [],
      [
        ['o1', false],
        ['o4', true],
      ],
    ],
    [
      ['found', 'started'],
      [],
      [
        ['o1', true],
        ['o3', true],
        ['o4', true],
      ],
    ],
    [
      ['opened'],
      ['key'],
      [
        ['o1', false],
        ['o2', true],
        ['o4', true],
      ],
    ],
  ])('flags %j, inventory %j', (flags, inventory, expected) => {
    expect(objectivesOf(game, makeState({ flags, inventory }))).toEqual(
      expected.map(([text, done]) => ({ text, done })),
    );
  });
});
