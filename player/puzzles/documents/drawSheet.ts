// One document's sheet at a scale: a crop is cut out of its source's sheet, anything else is
// drawn whole.
import { boundsOf, pixelSize, sheetSize, type Document } from '../../engine';
import { keepInside, newSurface, type SheetCanvas } from './canvas';

export interface SheetRequest {
  document: Document;
  /** The source of a crop, when it exists. */
  source?: Document;
  scale: number;
}

/** The sheet of a request's textured document; `whole` is false for a crop's source, whose overlay a crop never shows. */
export type TexturedSheet = (textured: Document, whole: boolean) => SheetCanvas;

/** The document whose texture the sheet shows: a crop's source, or the document itself. */
export const texturedDocument = ({ document, source }: SheetRequest): Document =>
  source && document.crop ? source : document;

function renderCrop(
  document: Document,
  source: SheetCanvas,
  sourceSize: number[],
  scale: number,
): SheetCanvas {
  const [w, h] = sheetSize(document);
  const outline = document.crop!.outline;
  const { x0, y0 } = boundsOf(outline);
  const { canvas, context } = newSurface(...pixelSize(w, h, scale));
  context.scale(scale, scale);
  context.translate(-x0, -y0);
  context.drawImage(source, 0, 0, sourceSize[0]!, sourceSize[1]!);
  keepInside(context, outline);
  return canvas;
}

/** The sheet of a request: a crop cut from its source's sheet, or the textured sheet itself. */
export function drawSheet(
  { document, source, scale }: SheetRequest,
  texturedSheet: TexturedSheet,
): SheetCanvas {
  return source && document.crop
    ? renderCrop(document, texturedSheet(source, false), sheetSize(source), scale)
    : texturedSheet(document, true);
}
