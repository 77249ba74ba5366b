import { describe, expect, it } from 'vitest';
import { always, exitHotspotOf, exitOf, goto, hotspotOf, rectPct, say, when, zoomHotspotOf } from './build';
import { findRoute, neighbourScenes } from './route';
import { fixtureGame, makeGame, makeScene, makeState } from '../../tests/fixtures';

const shape = rectPct(10, 10, 20, 20);
const game = makeGame({
  scenes: {
    a: makeScene({
      exits: [exitOf('left', 'b', 'B'), exitOf('right', 'b', 'B')],
      hotspots: [
        hotspotOf('painting', 'Painting', shape, [always([goto('c')])]),
        zoomHotspotOf('drawer', 'Drawer', shape, 'd'),
        exitHotspotOf('hatch', 'Hatch', shape, 'e', ['hatch_open']),
        hotspotOf(
          'curtain',
          'Curtain',
          shape,
          [when(['!x'], [say('Stuck.')]), always([say('Ah.'), goto('f'), goto('c')])],
          undefined,
          undefined,
          'exit',
        ),
      ],
    }),
    b: makeScene({ exits: [exitOf('back', 'a', 'A'), exitOf('left', 'd', 'D')] }),
    c: makeScene(),
    d: makeScene({ exits: [exitOf('back', 'a', 'A'), exitOf('right', 'g', 'G')] }),
    e: makeScene(),
    f: makeScene(),
    g: makeScene(),
  },
});

describe('findRoute', () => {
  it.each([
    ['a', [], []],
    ['b', [], [{ kind: 'exit', id: 'right', to: 'b' }]],
    ['d', [], [{ kind: 'hotspot', id: 'drawer', to: 'd' }]],
    [
      'g',
      [],
      [
        { kind: 'hotspot', id: 'drawer', to: 'd' },
        { kind: 'exit', id: 'right', to: 'g' },
      ],
    ],
    ['c', [], undefined],
    ['e', [], undefined],
    ['e', ['hatch_open'], [{ kind: 'hotspot', id: 'hatch', to: 'e' }]],
    ['f', [], undefined],
    ['f', ['x'], [{ kind: 'hotspot', id: 'curtain', to: 'f' }]],
    ['nowhere', [], undefined],
  ])('from a to %s with flags %j', (target, flags, route) => {
    expect(findRoute(game, makeState({ scene: 'a', flags }), target)).toEqual(route);
  });

  it('keeps the later of two moves to the same new scene', () => {
    expect(findRoute(game, makeState({ scene: 'a' }), 'b')).toEqual([{ kind: 'exit', id: 'right', to: 'b' }]);
  });

  it('does not use a look hotspot that holds a goto', () => {
    expect(findRoute(game, makeState({ scene: 'a' }), 'c')).toBeUndefined();
  });

  it('finds only itself from an unknown scene', () => {
    expect(findRoute(game, makeState({ scene: 'ghost' }), 'ghost')).toEqual([]);
    expect(findRoute(game, makeState({ scene: 'ghost' }), 'a')).toBeUndefined();
  });

  it('follows the fixture flat from the desk to the landing once the door is open', () => {
    const state = makeState({ scene: 'desk', flags: ['door_unlocked'] });
    expect(findRoute(fixtureGame, state, 'landing')?.map((step) => `${step.kind}:${step.id}`)).toEqual([
      'exit:back',
      'exit:back',
      'hotspot:front_door',
    ]);
    expect(findRoute(fixtureGame, { ...state, flags: [] }, 'landing')).toBeUndefined();
  });
});

describe('neighbourScenes', () => {
  it('lists exit targets, then every click goto whatever its conditions', () => {
    expect(neighbourScenes(game, 'a')).toEqual(['b', 'b', 'c', 'd', 'e', 'f', 'c']);
    expect(neighbourScenes(fixtureGame, 'hall')).toEqual(['study', 'kitchen', 'landing']);
  });

  it('skips exits without a target and knows no unknown scene', () => {
    expect(neighbourScenes(fixtureGame, 'landing')).toEqual(['hall']);
    expect(neighbourScenes(game, 'ghost')).toEqual([]);
  });
});
