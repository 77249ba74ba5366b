// Rendered sheets, cached by document id and scale for the life of the page; crops cut from their
// source. Everything here draws on the page at once; `sheetLoader` has the texture computed in the
// texture workers first.
import type { Document } from '../../engine';
import type { SheetCanvas } from './canvas';
import { drawSheet, type SheetRequest, type TexturedSheet } from './drawSheet';
import { renderDocument } from './render';

const wholeSheets = new Map<string, SheetCanvas>();
/** Sources drawn on the page for their crops: without the overlay. */
const cropSources = new Map<string, SheetCanvas>();

export const sheetKey = (id: string, scale: number) => `${id}@${scale}`;

export function documentOf(id: string, documents: Record<string, Document>): Document {
  if (!Object.hasOwn(documents, id)) throw new Error(`unknown document ${id}`);
  return documents[id]!;
}

/** The source document of a crop, when the crop has one that exists. */
export function cropSource(document: Document, documents: Record<string, Document>): Document | undefined {
  const of = document.crop?.of;
  return of !== undefined && Object.hasOwn(documents, of) ? documents[of] : undefined;
}

export function requestOf(id: string, documents: Record<string, Document>, scale: number): SheetRequest {
  const document = documentOf(id, documents);
  const source = cropSource(document, documents);
  return { document, scale, ...(source ? { source } : {}) };
}

export const cachedSheet = (id: string, scale: number) => wholeSheets.get(sheetKey(id, scale));

/** Whether the source a crop is cut from is drawn already. */
export const hasCropSource = ({ document, scale }: SheetRequest) =>
  document.crop !== undefined && cropSources.has(sheetKey(document.crop.of, scale));

function remember(cache: Map<string, SheetCanvas>, key: string, draw: () => SheetCanvas) {
  const cached = cache.get(key);
  if (cached) return cached;
  const canvas = draw();
  cache.set(key, canvas);
  return canvas;
}

/** The textured sheet of a request: `drawn` where it is drawn already, a crop's source kept for its other crops. */
function texturedSheet({ document, scale }: SheetRequest, drawn?: SheetCanvas): TexturedSheet {
  return (textured, whole) => {
    const draw = () => drawn ?? renderDocument(textured, scale, whole);
    return whole ? draw() : remember(cropSources, sheetKey(document.crop!.of, scale), draw);
  };
}

/** The sheet drawn on the page, at once; where its textured sheet is `drawn` already, cut or taken from it. */
export function documentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
  drawn?: SheetCanvas,
): SheetCanvas {
  return remember(wholeSheets, sheetKey(id, scale), () => {
    const request = requestOf(id, documents, scale);
    return drawSheet(request, texturedSheet(request, drawn));
  });
}
