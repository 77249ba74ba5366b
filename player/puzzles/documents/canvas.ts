// Drawing surfaces for the paper: a canvas of a size in pixels with its 2D context.
import type { Point } from '../../engine';

export interface Surface {
  canvas: HTMLCanvasElement;
  context: CanvasRenderingContext2D;
}

export function newSurface(width: number, height: number): Surface {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('2d canvas is not available');
  return { canvas, context };
}

/** Starts a new path along a closed polygon. */
export function tracePolygon(context: CanvasRenderingContext2D, points: Point[]): void {
  context.beginPath();
  points.forEach(([x, y], i) => (i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
  context.closePath();
}

export const radians = (degrees: number) => (degrees * Math.PI) / 180;
