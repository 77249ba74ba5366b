import { describe, expect, it } from 'vitest';
import { area, grow, isSimple, joinParts, outline, tracePolygon, type Pixel, type Region } from './trace';

/** A region from rows of text: '#' is on. */
function region(rows: string[]): Region {
  const width = rows[0]?.length ?? 0;
  const on = new Uint8Array(width * rows.length);
  rows.forEach((row, y) => [...row].forEach((c, x) => (on[y * width + x] = c === '#' ? 1 : 0)));
  return { width, height: rows.length, on };
}

const keep = (p: Pixel): Pixel => p;

describe('outline', () => {
  it('follows the pixel edges of an L shape, corner by corner', () => {
    const l = region(['.....', '.#...', '.#...', '.###.', '.....']);
    expect(outline(l)).toEqual([
      [1, 1],
      [2, 1],
      [2, 3],
      [4, 3],
      [4, 4],
      [1, 4],
    ]);
  });

  it('keeps only the largest part, fills its holes and closes corner-only contacts', () => {
    const messy = region([
      '#.......',
      '........',
      '.####...',
      '.#..#...',
      '.####...',
      '.....#..',
      '......#.',
    ]);
    const ring = outline(messy);
    expect(isSimple(ring)).toBe(true);
    // the 4 × 3 ring with its hole filled; the lone corner pixel and the diagonal tail are other parts
    expect(area(ring)).toBeGreaterThanOrEqual(12);
    expect(ring.every(([x, y]) => x >= 1 && y >= 2)).toBe(true);
  });

  it('gives nothing for an empty region', () => {
    expect(outline(region(['...', '...']))).toEqual([]);
  });
});

describe('tracePolygon', () => {
  it('reduces a disc to at most the allowed points while staying close to its area', () => {
    const size = 101;
    const rows = Array.from({ length: size }, (_, y) =>
      Array.from({ length: size }, (_, x) => (Math.hypot(x - 50, y - 50) <= 40 ? '#' : '.')).join(''),
    );
    const polygon = tracePolygon(region(rows), 24, keep);
    expect(polygon.length).toBeLessThanOrEqual(24);
    expect(polygon.length).toBeGreaterThanOrEqual(8);
    expect(isSimple(polygon)).toBe(true);
    expect(area(polygon) / (Math.PI * 40 * 40)).toBeCloseTo(1, 1);
  });
});

describe('isSimple', () => {
  it.each([
    [
      'a square',
      [
        [0, 0],
        [1, 0],
        [1, 1],
        [0, 1],
      ],
      true,
    ],
    [
      'a bow tie',
      [
        [0, 0],
        [1, 1],
        [1, 0],
        [0, 1],
      ],
      false,
    ],
    [
      'a polygon touching itself at a corner',
      [
        [0, 0],
        [2, 0],
        [1, 1],
        [2, 2],
        [0, 2],
        [1, 1],
      ],
      false,
    ],
    [
      'two points',
      [
        [0, 0],
        [1, 1],
      ],
      false,
    ],
  ] as [string, Pixel[], boolean][])('%s', (_, polygon, simple) => {
    expect(isSimple(polygon)).toBe(simple);
  });
});

describe('grow and joinParts', () => {
  it('grows a pixel into a square and joins pieces a few pixels apart', () => {
    const dot = region(['.....', '.....', '..#..', '.....', '.....']);
    expect([...grow(dot, 1).on].join('')).toBe('0000001110011100111000000');
    const pieces = region(['##...##', '##...##']);
    const joined = joinParts(pieces, 4);
    expect(outline(joined).length).toBeGreaterThan(0);
    expect(area(outline(joined))).toBeGreaterThanOrEqual(14);
  });

  it('leaves pieces too far apart alone, so the largest is traced', () => {
    const far = region(['###.......#', '###........']);
    expect(joinParts(far, 2)).toEqual(far);
    expect(area(outline(far))).toBe(6);
  });
});
