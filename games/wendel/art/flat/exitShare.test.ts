import { describe, expect, it } from 'vitest';
import type { ExitDir, Polygon } from '../../../../player/engine/types';
import { clipToBounds, exitShare } from './exitShare';

const rect = (x0: number, y0: number, x1: number, y1: number): Polygon => [
  [x0, y0],
  [x1, y0],
  [x1, y1],
  [x0, y1],
];

describe('exitShare', () => {
  // the left zone is x 0..0.075, y 0.18..0.82; the back zone x 0.3..0.7, y 0.925..1
  it.each<[string, Polygon, ExitDir[], number]>([
    ['wholly inside the left zone', rect(0, 0.3, 0.05, 0.4), ['left'], 1],
    ['half over the left zone', rect(0.025, 0.3, 0.125, 0.4), ['left'], 0.5],
    ['over the left zone of a view without that exit', rect(0.025, 0.3, 0.125, 0.4), ['back'], 0],
    ['clear of every zone', rect(0.4, 0.4, 0.6, 0.6), ['left', 'right', 'back'], 0],
    ['taller than the zone, so only its middle is covered', rect(0, 0, 0.075, 1), ['left'], 0.64],
    [
      'across the back zone and the right zone at once',
      rect(0.6, 0.8, 1, 1),
      ['right', 'back'],
      (0.075 * 0.02 + 0.1 * 0.075) / 0.08,
    ],
    // legs standing in the back zone: the gap between them lies in the zone but is not the hotspot's
    [
      'a concave outline',
      [
        [0.35, 0.8],
        [0.65, 0.8],
        [0.65, 1],
        [0.55, 1],
        [0.55, 0.85],
        [0.45, 0.85],
        [0.45, 1],
        [0.35, 1],
      ],
      ['back'],
      (2 * 0.1 * 0.075) / (0.3 * 0.05 + 2 * 0.1 * 0.15),
    ],
  ])('%s', (_, polygon, exits, share) => {
    expect(exitShare(polygon, exits)).toBeCloseTo(share, 6);
  });

  it('a degenerate outline covers nothing', () => {
    expect(
      exitShare(
        [
          [0, 0.5],
          [0.05, 0.5],
          [0.02, 0.5],
        ],
        ['left'],
      ),
    ).toBe(0);
  });

  it('clips to nothing outside the rectangle', () => {
    expect(clipToBounds(rect(0.5, 0.5, 0.6, 0.6), { x0: 0, y0: 0, x1: 0.1, y1: 0.1 })).toEqual([]);
  });
});
