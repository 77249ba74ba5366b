import { describe, expect, it } from 'vitest';
import { exitOf } from './build';
import { hintOf, hintTarget } from './hints';
import type { HintPlace } from './types';
import { fixtureGame, makeGame, makeScene, makeState } from '../../tests/fixtures';

describe('hintOf', () => {
  it.each([
    [[], 'Coats have pockets.'],
    [['coat_searched'], 'Kitchen drawers hide things.'],
    [['coat_searched', 'drawer_open', 'key_clean', 'safe_open', 'returned'], ''],
  ])('with flags %j', (flags, text) => {
    expect(hintOf(fixtureGame, makeState({ scene: 'hall', flags }))).toBe(text);
  });
});

describe('hintTarget', () => {
  it.each([
    ['hall', [], { scene: 'hall', kind: 'hotspot', id: 'coat' }],
    ['kitchen', ['coat_searched'], { scene: 'kitchen', kind: 'hotspot', id: 'drawer' }],
    ['hall', ['coat_searched'], { scene: 'hall', kind: 'exit', id: 'right' }],
    [
      'kitchen',
      ['coat_searched', 'drawer_open', 'key_clean'],
      { scene: 'kitchen', kind: 'exit', id: 'back' },
    ],
    ['desk', ['coat_searched', 'drawer_open', 'key_clean'], { scene: 'desk', kind: 'exit', id: 'back' }],
    ['hall', ['coat_searched', 'drawer_open'], undefined],
    ['hall', ['coat_searched', 'drawer_open', 'key_clean', 'safe_open'], undefined],
    [
      'hall',
      ['coat_searched', 'drawer_open', 'key_clean', 'safe_open', 'door_unlocked'],
      { scene: 'hall', kind: 'hotspot', id: 'front_door' },
    ],
  ])('in %s with flags %j', (scene, flags, spot) => {
    expect(hintTarget(fixtureGame, makeState({ scene, flags }))).toEqual(spot);
  });

  describe('with several places', () => {
    // a - b - c in a line, and an island d.
    const game = (at: HintPlace[]) =>
      makeGame({
        scenes: {
          a: makeScene({ exits: [exitOf('right', 'b', 'B')] }),
          b: makeScene({ exits: [exitOf('left', 'a', 'A'), exitOf('right', 'c', 'C')] }),
          c: makeScene(),
          d: makeScene(),
        },
        hints: [{ text: 'Look.', at }],
      });
    const inA = makeState({ scene: 'a' });

    it.each([
      [
        'skips an unreachable place',
        [
          { scene: 'd', hotspot: 'x' },
          { scene: 'c', hotspot: 'y' },
        ],
        { scene: 'a', kind: 'exit', id: 'right' },
      ],
      [
        'prefers the fewest steps',
        [
          { scene: 'c', hotspot: 'y' },
          { scene: 'a', hotspot: 'z' },
        ],
        { scene: 'a', kind: 'hotspot', id: 'z' },
      ],
      [
        'keeps the order on a tie',
        [
          { scene: 'a', hotspot: 'first' },
          { scene: 'a', hotspot: 'second' },
        ],
        { scene: 'a', kind: 'hotspot', id: 'first' },
      ],
      ['is nothing when no place is reachable', [{ scene: 'd', hotspot: 'x' }], undefined],
      ['is nothing without places', [], undefined],
    ])('%s', (_name, at, spot) => {
      expect(hintTarget(game(at), inA)).toEqual(spot);
    });
  });
});
