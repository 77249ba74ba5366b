// Drawing surfaces for the paper: a canvas of a size in pixels with its 2D context.
import type { Point } from '../../engine';

/** A drawn sheet: a canvas element, which the paper view shows as it is. */
export type SheetCanvas = HTMLCanvasElement;
export type Context2D = CanvasRenderingContext2D;

export interface Surface {
  canvas: SheetCanvas;
  context: Context2D;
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
export function tracePolygon(context: Context2D, points: Point[]): void {
  context.beginPath();
  points.forEach(([x, y], i) => (i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
  context.closePath();
}

/**
 * Keeps only what lies inside a closed polygon, by erasing the rest of the canvas: the erasing
 * touches only the pixels outside, where masking would go over every pixel of the sheet.
 */
export function keepInside(context: Context2D, points: Point[]): void {
  context.save();
  tracePolygon(context, points);
  // The whole canvas, in pixels whatever the current transform; the polygon cuts a hole in it.
  context.resetTransform();
  context.rect(0, 0, context.canvas.width, context.canvas.height);
  context.globalCompositeOperation = 'destination-out';
  context.fillStyle = '#000';
  context.fill('evenodd');
  context.restore();
}

export const radians = (degrees: number) => (degrees * Math.PI) / 180;
