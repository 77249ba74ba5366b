import { describe, expect, it } from 'vitest';
import { always, hotspotOf, rectPct, say, when, zoomHotspotOf } from './build';
import { clickActions, isCloseUp, visibleHotspot, visibleHotspots } from './hotspots';
import { fixtureGame, makeGame, makeScene, makeState } from '../../tests/fixtures';

const shape = rectPct(0, 0, 10, 10);
const game = makeGame({
  scenes: {
    room: makeScene({
      hotspots: [
        hotspotOf('towel_rail', 'Rail', shape, undefined, undefined, ['!has:tea_towel']),
        hotspotOf('lamp', 'Lamp', shape, [when(['lit'], [say('on')]), always([say('off')])]),
        hotspotOf('lamp', 'Lamp', shape, [always([say('second')])]),
        hotspotOf('bare', 'Bare', shape),
      ],
    }),
    other: makeScene({ hotspots: [hotspotOf('door', 'Door', shape)] }),
  },
});
const ids = (state = makeState({ scene: 'room' }), scene?: string) =>
  visibleHotspots(game, state, scene).map((hotspot) => hotspot.id);

describe('visibleHotspots', () => {
  it('hides a !has: hotspot while the item is held and shows it again after', () => {
    expect(ids(makeState({ scene: 'room' }))).toEqual(['towel_rail', 'lamp', 'lamp', 'bare']);
    expect(ids(makeState({ scene: 'room', inventory: ['tea_towel'] }))).toEqual(['lamp', 'lamp', 'bare']);
  });

  it('reads another scene when asked, and nothing for an unknown one', () => {
    expect(ids(makeState({ scene: 'room' }), 'other')).toEqual(['door']);
    expect(ids(makeState({ scene: 'nowhere' }))).toEqual([]);
    expect(ids(makeState({ scene: 'constructor' }))).toEqual([]);
  });
});

describe('visibleHotspot and clickActions', () => {
  it('takes the first visible hotspot with the id', () => {
    const state = makeState({ scene: 'room' });
    expect(visibleHotspot(game, state, 'lamp')?.click?.[1]).toEqual(always([say('off')]));
    expect(
      visibleHotspot(game, makeState({ scene: 'room', inventory: ['tea_towel'] }), 'towel_rail'),
    ).toBeUndefined();
  });

  it.each([
    [[], 'lamp', [say('off')]],
    [['lit'], 'lamp', [say('on')]],
    [[], 'bare', []],
    [[], 'missing', []],
  ])('with flags %j, %s runs %j', (flags, id, actions) => {
    expect(clickActions(game, makeState({ scene: 'room', flags }), id)).toEqual(actions);
  });
});

describe('isCloseUp', () => {
  it.each([
    ['desk', true],
    ['study', false],
    ['landing', false],
    ['nowhere', false],
  ])('%s: %s', (scene, closeUp) => {
    expect(isCloseUp(fixtureGame, scene)).toBe(closeUp);
  });

  it('counts a goto in any click branch of a zoom hotspot, whatever its condition', () => {
    const zoom = {
      ...zoomHotspotOf('shelf', 'Shelf', shape, 'x'),
      click: [when(['never'], [say('a'), { goto: 'shelf_close' }])],
    };
    const definition = makeGame({ scenes: { a: makeScene({ hotspots: [zoom] }) } });
    expect(isCloseUp(definition, 'shelf_close')).toBe(true);
    expect(isCloseUp(definition, 'x')).toBe(false);
  });
});
