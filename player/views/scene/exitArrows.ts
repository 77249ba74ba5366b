// Exit arrows: an open chevron per direction, placed at a fixed anchor of the stage box.
import type { Bounds, ExitDir, Point } from '../../engine';
import { arrowHitMargin } from './constants';
import type { PixelPoint, Size } from './geometry';

/** Three points in pixels around the arrow's anchor. */
export const arrowShapes: Readonly<Record<ExitDir, readonly [Point, Point, Point]>> = {
  left: [
    [7, -14],
    [-7, 0],
    [7, 14],
  ],
  right: [
    [-7, -14],
    [7, 0],
    [-7, 14],
  ],
  back: [
    [-14, -5.6],
    [0, 7],
    [14, -5.6],
  ],
};

/**
 * Where each arrow sits in the stage box: beside the middle of its exit zone, so that the
 * painted arrow, shadow included, stays 16 px inside the edge.
 */
export function arrowAnchor(dir: ExitDir, size: Size): PixelPoint {
  switch (dir) {
    case 'left':
      return { x: 25, y: 0.5 * size.height };
    case 'right':
      return { x: size.width - 28.5, y: 0.5 * size.height };
    case 'back':
      return { x: 0.5 * size.width, y: size.height - 28.5 };
  }
}

/** The arrow's points around its anchor, as an SVG `points` list. */
export function arrowPoints(dir: ExitDir, anchor: PixelPoint): string {
  return arrowShapes[dir].map(([x, y]) => `${anchor.x + x},${anchor.y + y}`).join(' ');
}

/** The box around the arrow's points, enlarged by the hit margin, in stage-box pixels. */
export function arrowHitBounds(dir: ExitDir, size: Size): Bounds {
  const anchor = arrowAnchor(dir, size);
  const xs = arrowShapes[dir].map(([x]) => anchor.x + x);
  const ys = arrowShapes[dir].map(([, y]) => anchor.y + y);
  return {
    x0: Math.min(...xs) - arrowHitMargin,
    y0: Math.min(...ys) - arrowHitMargin,
    x1: Math.max(...xs) + arrowHitMargin,
    y1: Math.max(...ys) + arrowHitMargin,
  };
}
