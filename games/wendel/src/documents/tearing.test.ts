// The torn note: the tear lines cut the sheet into pieces that fit back together.
import { describe, expect, it } from 'vitest';
import type { Point } from 'lumo/engine';
import { piecesOf, tearLines, tornPieces } from './tearing';

/** Shoelace area of a simple polygon. */
function area(points: Point[]): number {
  let sum = 0;
  points.forEach(([x0, y0], i) => {
    const [x1, y1] = points[(i + 1) % points.length] as Point;
    sum += x0 * y1 - x1 * y0;
  });
  return Math.abs(sum) / 2;
}

describe('tearing the note', () => {
  const lines = tearLines();
  const pieces = piecesOf(lines);

  it('draws the lines from one seed, the across line first', () => {
    expect(lines.across).toHaveLength(22);
    expect(lines.down).toHaveLength(18);
    expect(lines.across.slice(1, -1).every(([, y]) => y >= 365 && y <= 425)).toBe(true);
    expect(lines.down.every(([x]) => x >= 316 && x <= 344)).toBe(true);
    expect(tearLines()).toEqual(lines);
  });

  it('finds the crossing near x 330, on the across line', () => {
    const [x, y] = lines.crossing;
    expect(Math.abs(x - 330)).toBeLessThan(14);
    expect(y).toBeGreaterThan(365);
    expect(y).toBeLessThan(425);
  });

  it('cuts pieces that cover the sheet once, and mended halves that are their sums', () => {
    const sheet = 1250 * 1000;
    expect(area(pieces.top) + area(pieces.bottomLeft) + area(pieces.bottomRight)).toBeCloseTo(sheet, 6);
    expect(area(pieces.topAndLeft)).toBeCloseTo(area(pieces.top) + area(pieces.bottomLeft), 6);
    expect(area(pieces.bottom)).toBeCloseTo(area(pieces.bottomLeft) + area(pieces.bottomRight), 6);
  });

  it('makes each piece a crop of the whole note, sized to its outline, with no text of its own', () => {
    const documents = tornPieces(lines);
    expect(Object.keys(documents)).toEqual(['torn_a', 'torn_b', 'torn_c', 'torn_ab', 'torn_bc']);
    expect(Object.values(documents).map((document) => document.rot)).toEqual([4, -6, 7, 2, -3]);
    for (const document of Object.values(documents)) {
      expect(document.crop?.of).toBe('client_note');
      expect(document.blocks).toEqual([]);
      const xs = document.crop?.outline.map(([x]) => x) ?? [];
      expect(document.size?.[0]).toBe(Math.ceil(Math.max(...xs) - Math.min(...xs)));
    }
  });
});
