import { describe, expect, it } from 'vitest';
import { boundsOf, exitZones, hotspotDistance, inBounds, pointInPolygon } from './geometry';
import type { Point, Polygon } from './types';

const square: Polygon = [
  [0.2, 0.2],
  [0.6, 0.2],
  [0.6, 0.6],
  [0.2, 0.6],
];
// A "C" shape: the notch on the right is outside.
const notched: Polygon = [
  [0, 0],
  [1, 0],
  [1, 0.3],
  [0.4, 0.3],
  [0.4, 0.7],
  [1, 0.7],
  [1, 1],
  [0, 1],
];
// A self-crossing star: its middle pentagon is outside by the even-odd rule.
const star: Polygon = [
  [0.5, 0],
  [0.8, 1],
  [0, 0.35],
  [1, 0.35],
  [0.2, 1],
];

describe('pointInPolygon', () => {
  it.each([
    [square, [0.4, 0.4], true],
    [square, [0.1, 0.4], false],
    [square, [0.4, 0.7], false],
    [notched, [0.2, 0.5], true],
    [notched, [0.7, 0.5], false],
    [notched, [0.7, 0.15], true],
    [star, [0.5, 0.5], false],
    [star, [0.5, 0.1], true],
    [[], [0.5, 0.5], false],
  ] as [Polygon, Point, boolean][])('%j contains %j: %s', (polygon, point, inside) => {
    expect(pointInPolygon(polygon, point)).toBe(inside);
  });
});

describe('boundsOf', () => {
  it('spans the extremes', () => {
    expect(boundsOf(star)).toEqual({ x0: 0, y0: 0, x1: 1, y1: 1 });
    expect(boundsOf(square)).toEqual({ x0: 0.2, y0: 0.2, x1: 0.6, y1: 0.6 });
  });
});

describe('hotspotDistance', () => {
  it.each([
    ['inside', [0.4, 0.4], 0],
    ['beside an edge', [0.1, 0.4], 0.1],
    ['below an edge', [0.4, 0.9], 0.3],
    ['off a corner', [0.9, 0.2 - 0.4], 0.5],
  ] as [string, Point, number][])('%s', (_name, point, distance) => {
    expect(hotspotDistance(square, point)).toBeCloseTo(distance, 10);
  });

  it('works in pixels as well', () => {
    const pixels: Polygon = square.map(([x, y]) => [x * 1000, y * 500]);
    expect(hotspotDistance(pixels, [100, 200])).toBeCloseTo(100, 10);
  });
});

describe('exit zones', () => {
  it.each([
    ['left', [0, 0.18], true],
    ['left', [0.075, 0.82], true],
    ['left', [0.076, 0.5], false],
    ['left', [0.05, 0.17], false],
    ['right', [0.925, 0.5], true],
    ['right', [1, 0.82], true],
    ['right', [0.92, 0.5], false],
    ['back', [0.3, 0.925], true],
    ['back', [0.7, 1], true],
    ['back', [0.5, 0.92], false],
    ['back', [0.71, 0.95], false],
  ] as ['left' | 'right' | 'back', Point, boolean][])('%s zone contains %j: %s', (dir, point, inside) => {
    expect(inBounds(exitZones[dir], point)).toBe(inside);
  });
});
