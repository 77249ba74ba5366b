// Rendered sheets, cached by document id and scale for the life of the page; crops cut from their
// source. `loadDocumentCanvas` draws in the sheet worker, so the page keeps running meanwhile.
import type { Document } from '../../engine';
import type { SheetCanvas } from './canvas';
import { drawSheet, type SheetRequest } from './drawSheet';
import { renderDocument } from './render';
import { drawInWorker } from './workerSheets';

const wholeSheets = new Map<string, SheetCanvas>();
/** Sources drawn on the page for their crops: without the overlay. */
const cropSources = new Map<string, SheetCanvas>();
/** Sheets the worker is drawing. */
const drawing = new Map<string, Promise<SheetCanvas>>();

const cacheKey = (id: string, scale: number) => `${id}@${scale}`;

export function documentOf(id: string, documents: Record<string, Document>): Document {
  if (!Object.hasOwn(documents, id)) throw new Error(`unknown document ${id}`);
  return documents[id]!;
}

/** The source document of a crop, when the crop has one that exists. */
export function cropSource(document: Document, documents: Record<string, Document>): Document | undefined {
  const of = document.crop?.of;
  return of !== undefined && Object.hasOwn(documents, of) ? documents[of] : undefined;
}

function requestOf(id: string, documents: Record<string, Document>, scale: number): SheetRequest {
  const document = documentOf(id, documents);
  const source = cropSource(document, documents);
  return { document, scale, ...(source ? { source } : {}) };
}

function remember(cache: Map<string, SheetCanvas>, key: string, draw: () => SheetCanvas) {
  const cached = cache.get(key);
  if (cached) return cached;
  const canvas = draw();
  cache.set(key, canvas);
  return canvas;
}

/** The sheet drawn on the page, at once. */
export function documentCanvas(id: string, documents: Record<string, Document>, scale: number): SheetCanvas {
  return remember(wholeSheets, cacheKey(id, scale), () =>
    drawSheet(requestOf(id, documents, scale), (source) =>
      remember(cropSources, cacheKey(documents[id]!.crop!.of, scale), () =>
        renderDocument(source, scale, false),
      ),
    ),
  );
}

/** A canvas showing the worker's pixels as they are, without copying them. */
function canvasOf(bitmap: ImageBitmap): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext('bitmaprenderer');
  if (!context) throw new Error('bitmap canvas is not available');
  context.transferFromImageBitmap(bitmap);
  return canvas;
}

/** The same sheet as `documentCanvas`, drawn in the worker where the page has one. */
export async function loadDocumentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): Promise<SheetCanvas> {
  const key = cacheKey(id, scale);
  const cached = wholeSheets.get(key) ?? drawing.get(key);
  if (cached) return cached;
  const sheet = drawInWorker(requestOf(id, documents, scale)).then((bitmap) => {
    drawing.delete(key);
    return remember(wholeSheets, key, () =>
      bitmap ? canvasOf(bitmap) : documentCanvas(id, documents, scale),
    );
  });
  drawing.set(key, sheet);
  return sheet;
}
