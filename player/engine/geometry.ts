// Plane geometry on the photograph, in fractions (or any one unit for distances).
import type { Bounds, ExitDir, Point, Polygon } from './types';

/** The fixed area of the photograph each exit direction owns, bounds inclusive. */
export const exitZones: Readonly<Record<ExitDir, Readonly<Bounds>>> = {
  left: { x0: 0, y0: 0.18, x1: 0.075, y1: 0.82 },
  right: { x0: 0.925, y0: 0.18, x1: 1, y1: 0.82 },
  back: { x0: 0.3, y0: 0.925, x1: 0.7, y1: 1 },
};

export function inBounds(bounds: Bounds, [x, y]: Point): boolean {
  return x >= bounds.x0 && x <= bounds.x1 && y >= bounds.y0 && y <= bounds.y1;
}

/** Even-odd rule: counts the edges crossed by a ray from the point towards +x. */
export function pointInPolygon(polygon: Polygon, [x, y]: Point): boolean {
  let inside = false;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
    const [xi, yi] = polygon[i] as Point;
    const [xj, yj] = polygon[j] as Point;
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export function boundsOf(polygon: Polygon): Bounds {
  const xs = polygon.map(([x]) => x);
  const ys = polygon.map(([, y]) => y);
  return { x0: Math.min(...xs), y0: Math.min(...ys), x1: Math.max(...xs), y1: Math.max(...ys) };
}

/** 0 inside, else the distance to the nearest point of the outline. */
export function hotspotDistance(polygon: Polygon, point: Point): number {
  if (pointInPolygon(polygon, point)) return 0;
  let nearest = Infinity;
  for (let i = 0, j = polygon.length - 1; i < polygon.length; j = i++) {
    nearest = Math.min(nearest, segmentDistance(polygon[j] as Point, polygon[i] as Point, point));
  }
  return nearest;
}

function segmentDistance([ax, ay]: Point, [bx, by]: Point, [px, py]: Point): number {
  const dx = bx - ax;
  const dy = by - ay;
  const lengthSquared = dx * dx + dy * dy;
  const t =
    lengthSquared === 0 ? 0 : Math.min(1, Math.max(0, ((px - ax) * dx + (py - ay) * dy) / lengthSquared));
  return Math.hypot(px - (ax + t * dx), py - (ay + t * dy));
}
