// The arithmetic of showing a sheet: how large it fits, which drawing scale it needs, and how far
// a text block shrinks to fit its box.
import type { PageRef } from '../../engine';

/** Room around the sheet on each side, in document units, for its shadow and rotation. */
export const pageMargin = 40;

/** Every drawing scale a sheet is rendered at, so each document has at most seven renderings. */
export const drawingScales = [0.125, 0.25, 0.5, 0.75, 1, 1.5, 2] as const;
/** When even the largest bucket is too small, drawing at 1 keeps memory in bounds. */
const oversizeScale = 1;

const shrinkStep = 2;
const smallestStartingSize = 10;
/** Content may overhang its box by this much before it counts as not fitting. */
const overhang = 2;

const docPrefix = 'doc:';

/** The document a page reference names, or undefined for an image address. */
export function documentIdOf(ref: PageRef): string | undefined {
  return ref.startsWith(docPrefix) ? ref.slice(docPrefix.length) : undefined;
}

/** The factor that fits the page (sheet and margins) into the box; 0 while the box has no size. */
export function fitFactor(box: { width: number; height: number }, [w, h]: [number, number]): number {
  if (box.width <= 0 || box.height <= 0) return 0;
  return Math.min(box.width / (w + 2 * pageMargin), box.height / (h + 2 * pageMargin));
}

/** The first bucket at or above the needed resolution. */
export function drawingScale(fit: number, pixelRatio: number): number {
  return drawingScales.find((scale) => scale >= fit * pixelRatio) ?? oversizeScale;
}

export interface TextSize {
  size: number;
  /** Absent: normal spacing. */
  lineHeight?: number;
}

/**
 * Shrinks by steps of 2 while the content is more than 2 px taller than the box and the size is
 * above 10, scaling the line height along; `contentHeight` lays the text out at a size.
 */
export function shrinkToFit(
  start: TextSize,
  boxHeight: number,
  contentHeight: (size: TextSize) => number,
): TextSize {
  let fitted = start;
  while (contentHeight(fitted) > boxHeight + overhang && fitted.size > smallestStartingSize) {
    const size = fitted.size - shrinkStep;
    fitted =
      fitted.lineHeight === undefined
        ? { size }
        : { size, lineHeight: (fitted.lineHeight * size) / fitted.size };
  }
  return fitted;
}
