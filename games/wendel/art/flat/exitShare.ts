// How much of a hotspot lies under its view's exit zones, where every click goes to the exit instead.
import { exitZones } from '../../../../player/engine/geometry';
import type { Bounds, ExitDir, Point, Polygon } from '../../../../player/engine/types';
import { area } from './trace';

/** Most of a hotspot's area that its view's exit zones may cover. */
export const exitShareLimit = 0.05;

/** The part of a simple polygon inside a rectangle (Sutherland–Hodgman; the rectangle is convex). */
export function clipToBounds(polygon: Polygon, { x0, y0, x1, y1 }: Bounds): Point[] {
  const edges: [(p: Point) => boolean, (a: Point, b: Point) => Point][] = [
    [([x]) => x >= x0, (a, b) => atX(a, b, x0)],
    [([x]) => x <= x1, (a, b) => atX(a, b, x1)],
    [([, y]) => y >= y0, (a, b) => atY(a, b, y0)],
    [([, y]) => y <= y1, (a, b) => atY(a, b, y1)],
  ];
  let points = [...polygon] as Point[];
  for (const [inside, cross] of edges) {
    const kept: Point[] = [];
    points.forEach((point, i) => {
      const previous = points[(i + points.length - 1) % points.length] as Point;
      if (inside(point)) {
        if (!inside(previous)) kept.push(cross(previous, point));
        kept.push(point);
      } else if (inside(previous)) kept.push(cross(previous, point));
    });
    points = kept;
  }
  return points;
}

const atX = ([ax, ay]: Point, [bx, by]: Point, x: number): Point => [
  x,
  ay + ((by - ay) * (x - ax)) / (bx - ax),
];
const atY = ([ax, ay]: Point, [bx, by]: Point, y: number): Point => [
  ax + ((bx - ax) * (y - ay)) / (by - ay),
  y,
];

/** The share (0 to 1) of the polygon's area under the given exits' zones, which never overlap. */
export function exitShare(polygon: Polygon, exits: readonly ExitDir[]): number {
  const whole = area(polygon);
  if (whole === 0) return 0;
  return exits.reduce((sum, dir) => sum + area(clipToBounds(polygon, exitZones[dir])), 0) / whole;
}
