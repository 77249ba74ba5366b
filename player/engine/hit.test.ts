import { describe, expect, it } from 'vitest';
import { exitOf, hotspotOf, rectPct } from './build';
import { hitTest, hotspotAnchor } from './hit';
import { pointInPolygon } from './geometry';
import type { Point } from './types';
import { fixtureGame, makeGame, makeScene, makeState } from '../../tests/fixtures';

const game = makeGame({
  scenes: {
    room: makeScene({
      exits: [exitOf('left', 'hall', 'Hall'), exitOf('back', 'hall', 'Hall')],
      hotspots: [
        hotspotOf('hidden', 'Hidden', rectPct(0, 0, 100, 100), undefined, undefined, ['never']),
        hotspotOf('front', 'Front', rectPct(40, 40, 60, 60)),
        hotspotOf('wall', 'Wall', rectPct(0, 0, 100, 100)),
      ],
    }),
    bare: makeScene(),
  },
});
const inRoom = makeState({ scene: 'room' });

describe('hitTest', () => {
  it.each([
    ['an exit zone above a hotspot', [0.05, 0.5], { kind: 'exit', id: 'left' }],
    ['the exit zone bound', [0.075, 0.82], { kind: 'exit', id: 'left' }],
    ['the back zone', [0.5, 0.95], { kind: 'exit', id: 'back' }],
    ['the earlier of two hotspots', [0.5, 0.5], { kind: 'hotspot', id: 'front' }],
    ['a hotspot outside zones', [0.95, 0.5], { kind: 'hotspot', id: 'wall' }],
  ] as [string, Point, unknown][])('%s', (_name, point, hit) => {
    expect(hitTest(game, inRoom, point)).toEqual(hit);
  });

  it('hits nothing where nothing is', () => {
    expect(hitTest(game, makeState({ scene: 'bare' }), [0.05, 0.5])).toBeUndefined();
    expect(hitTest(game, makeState({ scene: 'unknown' }), [0.5, 0.5])).toBeUndefined();
  });

  it('ignores an exit of a direction without a zone', () => {
    const odd = makeGame({
      scenes: { a: makeScene({ exits: [{ dir: 'up' as never, label: 'Up', to: 'a' }] }) },
    });
    expect(hitTest(odd, makeState({ scene: 'a' }), [0.05, 0.5])).toBeUndefined();
  });
});

describe('hotspotAnchor', () => {
  it('is the sample nearest the middle of the box', () => {
    const anchor = hotspotAnchor(game, inRoom, 'front');
    expect(anchor?.[0]).toBeCloseTo(0.5, 10);
    expect(anchor?.[1]).toBeCloseTo(0.5, 10);
  });

  it('keeps three samples clear of an earlier hotspot that covers it', () => {
    // "front" covers the middle 7 × 7 samples (columns and rows 13 to 19); a sample right beside it
    // may land on it after rounding, so the anchor is one of the four nearest the middle three away
    // (beside the block a sample was one away, 4/33 from the middle)
    const anchor = hotspotAnchor(game, inRoom, 'wall') as Point;
    expect(Math.hypot(anchor[0] - 0.5, anchor[1] - 0.5)).toBeCloseTo(6 / 33, 10);
  });

  it('takes the middle of a visible sliver too narrow for the full margin', () => {
    // a bar covers the hotspot but for a strip three samples wide at its left: the anchor keeps
    // to the strip's middle column, not its edge against the bar
    const sliver = makeGame({
      scenes: {
        a: makeScene({
          hotspots: [
            hotspotOf('bar', 'Bar', rectPct((30 * 3) / 33, 0, 100, 100)),
            hotspotOf('behind', 'Behind', rectPct(0, 0, 30, 30)),
          ],
        }),
      },
    });
    const anchor = hotspotAnchor(sliver, makeState({ scene: 'a' }), 'behind') as Point;
    expect(anchor[0]).toBeCloseTo(0.3 * (1.5 / 33), 10);
  });

  it('avoids an exit zone over the hotspot', () => {
    const state = makeState({ scene: 'kitchen' });
    const anchor = hotspotAnchor(fixtureGame, state, 'mat') as Point;
    expect(hitTest(fixtureGame, state, anchor)).toEqual({ kind: 'hotspot', id: 'mat' });
    expect(anchor[1]).toBeLessThan(0.925);
  });

  it('is nothing for a hidden or unknown hotspot, or when no sample is free', () => {
    expect(hotspotAnchor(game, inRoom, 'hidden')).toBeUndefined();
    expect(hotspotAnchor(game, inRoom, 'ghost')).toBeUndefined();
    const covered = makeGame({
      scenes: {
        a: makeScene({
          hotspots: [
            hotspotOf('big', 'Big', rectPct(0, 0, 100, 100)),
            hotspotOf('small', 'Small', rectPct(40, 40, 60, 60)),
          ],
        }),
      },
    });
    expect(hotspotAnchor(covered, makeState({ scene: 'a' }), 'small')).toBeUndefined();
  });

  it('lies inside a concave hotspot', () => {
    const ring = makeGame({
      scenes: {
        a: makeScene({
          hotspots: [
            hotspotOf('c', 'C', [
              [0.2, 0.2],
              [0.8, 0.2],
              [0.8, 0.3],
              [0.3, 0.3],
              [0.3, 0.7],
              [0.8, 0.7],
              [0.8, 0.8],
              [0.2, 0.8],
            ]),
          ],
        }),
      },
    });
    const anchor = hotspotAnchor(ring, makeState({ scene: 'a' }), 'c') as Point;
    expect(pointInPolygon(ring.scenes.a?.hotspots[0]?.shape ?? [], anchor)).toBe(true);
  });
});
