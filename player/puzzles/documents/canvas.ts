// Drawing surfaces for the paper: a canvas of a size in pixels with its 2D context; off screen
// where there is no page, as in the sheet worker.
import type { Point } from '../../engine';

export type SheetCanvas = HTMLCanvasElement | OffscreenCanvas;
export type Context2D = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

export interface Surface {
  canvas: SheetCanvas;
  context: Context2D;
}

function newCanvas(width: number, height: number): SheetCanvas {
  if (typeof document === 'undefined') return new OffscreenCanvas(width, height);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

export function newSurface(width: number, height: number): Surface {
  const canvas = newCanvas(width, height);
  const context = canvas.getContext('2d') as Context2D | null;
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
 * Keeps only what lies inside a closed polygon. A mask rather than a clip: an off-screen canvas
 * draws clip edges without smoothing, so the same sheet would differ on and off the page.
 */
export function keepInside(context: Context2D, points: Point[]): void {
  context.save();
  context.globalCompositeOperation = 'destination-in';
  context.fillStyle = '#000';
  tracePolygon(context, points);
  context.fill();
  context.restore();
}

export const radians = (degrees: number) => (degrees * Math.PI) / 180;
