// One document's sheet at a scale: a crop is cut out of its source's sheet, anything else is
// drawn whole.
import { boundsOf, pixelSize, sheetSize, type Document, type PixelImage } from '../../engine';
import { keepInside, newSurface, type SheetCanvas } from './canvas';
import { renderDocument } from './render';

export interface SheetRequest {
  document: Document;
  /** The source of a crop, when it exists. */
  source?: Document;
  scale: number;
}

/** The source's sheet without its overlay, which a crop never shows. */
export type SourceSheet = (source: Document, texture?: PixelImage[]) => SheetCanvas;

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

/** The sheet of a request; `texture` holds the bands of its textured document's texture, when computed already. */
export function drawSheet(
  { document, source, scale }: SheetRequest,
  sheetOf: SourceSheet,
  texture?: PixelImage[],
): SheetCanvas {
  return source && document.crop
    ? renderCrop(document, sheetOf(source, texture), sheetSize(source), scale)
    : renderDocument(document, scale, true, texture);
}
