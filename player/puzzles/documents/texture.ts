// The paper texture as a canvas, from the pixels the engine computes.
import { paperPixels, type PaperSurface } from '../../engine';
import { newSurface, type SheetCanvas } from './canvas';

/** round(width × scale) by round(height × scale) pixels, each at least 1. */
export function paperTexture(
  surface: PaperSurface,
  width: number,
  height: number,
  scale: number,
): SheetCanvas {
  const pixels = paperPixels(surface, width, height, scale);
  const { canvas, context } = newSurface(pixels.width, pixels.height);
  context.putImageData(new ImageData(pixels.data, pixels.width, pixels.height), 0, 0);
  return canvas;
}
