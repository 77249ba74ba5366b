// One sheet on a canvas: textured, printed and marked, cut to its outline and punched.
import {
  outlineOf,
  paperPixels,
  pixelSize,
  sheetSize,
  type Document,
  type PaperSurface,
  type PixelImage,
} from '../../engine';
import { keepInside, newSurface, type Context2D, type SheetCanvas } from './canvas';
import { drawMarks } from './marks';
import { lendPixelMemory, returnPixelMemory } from './pixelMemory';

/** A sheet without a surface. */
export const flatPaper = '#f4f1ea';

const foldHighlight = { color: 'rgba(255, 255, 255, 0.43)', width: 3 };
const foldShadow = { color: 'rgba(0, 0, 0, 0.11)', width: 4, offset: 3 };

function strokeSegment(context: Context2D, x0: number, y0: number, x1: number, y1: number): void {
  context.beginPath();
  context.moveTo(x0, y0);
  context.lineTo(x1, y1);
  context.stroke();
}

/** Grid, ruled and margin lines, then the folds' highlight and shadow. */
function printedLines(context: Context2D, surface: PaperSurface, w: number, h: number): void {
  const { grid, rules, margin, folds = [] } = surface;
  if (grid) {
    context.strokeStyle = grid.color;
    context.lineWidth = grid.width;
    for (let x = grid.offset; x < w; x += grid.step) strokeSegment(context, x, 0, x, h);
    for (let y = grid.offset; y < h; y += grid.step) strokeSegment(context, 0, y, w, y);
  }
  if (rules) {
    context.strokeStyle = rules.color;
    context.lineWidth = rules.width;
    for (let y = rules.start; y < h; y += rules.step) strokeSegment(context, 0, y, w, y);
  }
  if (margin) {
    context.strokeStyle = margin.color;
    context.lineWidth = margin.width;
    strokeSegment(context, margin.x, 0, margin.x, h);
  }
  for (const [x0, y0, x1, y1] of folds) {
    context.strokeStyle = foldHighlight.color;
    context.lineWidth = foldHighlight.width;
    strokeSegment(context, x0 * w, y0 * h, x1 * w, y1 * h);
    const d = foldShadow.offset;
    context.strokeStyle = foldShadow.color;
    context.lineWidth = foldShadow.width;
    strokeSegment(context, x0 * w + d, y0 * h + d, x1 * w + d, y1 * h + d);
  }
}

/** A sheet being drawn: its texture is put on band by band, top to bottom, before it is finished. */
export interface SheetInProgress {
  document: Document;
  scale: number;
  canvas: SheetCanvas;
  context: Context2D;
  /** The first pixel row no band has covered yet. */
  nextRow: number;
}

export function beginSheet(document: Document, scale: number): SheetInProgress {
  const [w, h] = sheetSize(document);
  const { canvas, context } = newSurface(...pixelSize(w, h, scale));
  context.scale(scale, scale);
  return { document, scale, canvas, context, nextRow: 0 };
}

/** Puts the next band of texture on the sheet, pixel for pixel, so the texture is never resampled. */
export function putBand(sheet: SheetInProgress, band: PixelImage): void {
  // Putting ignores the transform.
  sheet.context.putImageData(new ImageData(band.data, band.width, band.height), 0, sheet.nextRow);
  sheet.nextRow += band.height;
  returnPixelMemory(band.data.buffer);
}

/** Prints, marks, cuts and punches the sheet; `whole` adds the overlay marks that crops of it never show. */
export function finishSheet(
  { document, scale, canvas, context }: SheetInProgress,
  whole: boolean,
): SheetCanvas {
  const [w, h] = sheetSize(document);
  const { points, holes } = outlineOf(document);
  if (document.surface) {
    printedLines(context, document.surface, w, h);
  } else {
    context.fillStyle = flatPaper;
    context.fillRect(0, 0, w, h);
  }
  drawMarks(context, document.marks ?? [], scale);
  if (whole) drawMarks(context, document.overlay ?? [], scale);
  keepInside(context, points);
  context.globalCompositeOperation = 'destination-out';
  context.fillStyle = '#000';
  for (const { x, y, r } of holes) {
    context.beginPath();
    context.arc(x, y, r, 0, 2 * Math.PI);
    context.fill();
  }
  return canvas;
}

/** The whole sheet at `scale` at once, its texture computed here. */
export function renderDocument(document: Document, scale: number, whole: boolean): SheetCanvas {
  const sheet = beginSheet(document, scale);
  if (document.surface) {
    const [w, h] = sheetSize(document);
    putBand(sheet, paperPixels(document.surface, w, h, scale, undefined, lendPixelMemory));
  }
  return finishSheet(sheet, whole);
}
