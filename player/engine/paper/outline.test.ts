// Sheet outlines: the shape of each type, the holes, and hand-cut polygons.
import { describe, expect, it } from 'vitest';
import type { Document, Point } from '../types';
import { jitterOutline, outlineOf } from './outline';
import { mulberry32 } from './random';
import type { Outline } from './types';

const sheet = (size: [number, number], outline?: Outline): Document => ({
  blocks: [],
  size,
  ...(outline ? { outline } : {}),
});

describe('outlineOf', () => {
  it('is the full rectangle without an outline', () => {
    expect(outlineOf(sheet([300, 200]))).toEqual({
      points: [
        [0, 0],
        [300, 0],
        [300, 200],
        [0, 200],
      ],
      holes: [],
    });
  });

  it('tears a 1000-wide pad sheet along 167 top points, with 27 binding holes', () => {
    const { points, holes } = outlineOf(sheet([1000, 1500], { type: 'torn-top', seed: 101, holes: true }));
    const top = points.slice(0, -2);
    expect(top).toHaveLength(167);
    expect(top.map(([x]) => x)).toEqual(Array.from({ length: 167 }, (_, i) => 6 * i));
    expect(top.every(([, y]) => y >= 0 && y < 10)).toBe(true);
    expect(points.slice(-2)).toEqual([
      [1000, 1500],
      [0, 1500],
    ]);
    expect(holes).toHaveLength(27);
    expect(holes[0]).toEqual({ x: 17, y: 15, r: 7 });
    expect(holes[26]).toEqual({ x: 38 * 26 + 17, y: 15, r: 7 });
    expect(outlineOf(sheet([1000, 1500], { type: 'torn-top', seed: 101 })).holes).toEqual([]);
  });

  it('keeps the unflagged sides of a jagged sheet straight, 14 units in', () => {
    const [w, h] = [620, 760];
    const { points } = outlineOf(
      sheet([w, h], { type: 'jagged', seed: 3, sides: [true, false, true, false] }),
    );
    // Top and bottom have floor(592 / 7) + 1 points, the sides floor(732 / 7) + 1.
    expect(points).toHaveLength(2 * 85 + 2 * 105);
    const right = points.slice(85, 85 + 105);
    const left = points.slice(85 + 105 + 85);
    expect(right.every(([x]) => x === w - 14)).toBe(true);
    expect(left.every(([x]) => x === 14)).toBe(true);
    const top = points.slice(1, 85);
    expect(top.some(([, y]) => y !== 14)).toBe(true);
    expect(top.every(([, y]) => Math.abs(y - 14) <= 9)).toBe(true);
  });

  it('draws numbers only for flagged jagged sides, so the same seed tears the same top', () => {
    const topOnly = outlineOf(
      sheet([400, 300], { type: 'jagged', seed: 9, sides: [true, false, false, false] }),
    );
    const topAndLeft = outlineOf(
      sheet([400, 300], { type: 'jagged', seed: 9, sides: [true, false, false, true] }),
    );
    expect(topAndLeft.points.slice(0, 53)).toEqual(topOnly.points.slice(0, 53));
  });

  it('rounds four corners with nine points each', () => {
    const { points } = outlineOf(sheet([900, 420], { type: 'rounded', inset: 10, radius: 26 }));
    expect(points).toHaveLength(36);
    const near = (p: Point | undefined, q: Point) =>
      expect(p?.map((n) => Math.round(n * 1e9) / 1e9)).toEqual(q);
    near(points[0], [864, 10]);
    near(points[8], [890, 36]);
    near(points[9], [890, 384]);
    near(points[27], [10, 36]);
    near(points[35], [36, 10]);
  });

  it('copies a polygon outline', () => {
    const polygon: Point[] = [
      [0, 0],
      [10, 0],
      [5, 8],
    ];
    const { points } = outlineOf(sheet([10, 8], { type: 'polygon', points: polygon }));
    expect(points).toEqual(polygon);
    expect(points[0]).not.toBe(polygon[0]);
  });

  it('gives the same edge for seed 0 as for its stand-in state', () => {
    const torn = (seed: number) => outlineOf(sheet([200, 100], { type: 'torn-top', seed }));
    expect(torn(0)).toEqual(torn(2654435769));
  });

  it('refuses a sheet without a size', () => {
    expect(() => outlineOf({ blocks: [] })).toThrow('document has no size');
  });
});

describe('jitterOutline', () => {
  const square: Point[] = [
    [0, 0],
    [60, 0],
    [60, 60],
    [0, 60],
  ];

  it('splits each edge into steps, keeping every corner in place and nudging the rest within the amplitude', () => {
    const points = jitterOutline(square, 1);
    expect(points).toHaveLength(40);
    square.forEach((corner, side) => expect(points[side * 10]).toEqual(corner));
    const moved = points.filter((_, i) => i % 10 !== 0);
    expect(moved.some(([x, y]) => x % 6 !== 0 || y % 6 !== 0)).toBe(true);
    const expected = (i: number): Point => {
      const [x0, y0] = square[Math.floor(i / 10)]!;
      const [x1, y1] = square[(Math.floor(i / 10) + 1) % 4]!;
      const k = (i % 10) / 10;
      return [x0 + (x1 - x0) * k, y0 + (y1 - y0) * k];
    };
    points.forEach(([x, y], i) => {
      const [ex, ey] = expected(i);
      expect(Math.abs(x - ex)).toBeLessThanOrEqual(2.5);
      expect(Math.abs(y - ey)).toBeLessThanOrEqual(2.5);
    });
  });

  it('draws two numbers for every point, the unmoved corners included', () => {
    const random = mulberry32(5);
    const values = Array.from({ length: 4 }, () => random.next());
    const [corner, second] = jitterOutline(square, 5, 30, 4);
    expect(corner).toEqual([0, 0]);
    expect(second).toEqual([30 + (-4 + 8 * values[2]!), 0 + (-4 + 8 * values[3]!)]);
  });

  it('keeps an edge shorter than a step as one point', () => {
    const triangle: Point[] = [
      [0, 0],
      [3, 0],
      [0, 3],
    ];
    expect(jitterOutline(triangle, 5)).toEqual(triangle);
  });
});
