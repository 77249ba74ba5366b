// Rendered sheets, cached by document id and scale for the life of the page; crops cut from their
// source. `loadDocumentCanvas` has the texture computed in the texture workers, so the page keeps
// running meanwhile, and then draws the sheet over it.
import { sheetSize, type Document } from '../../engine';
import type { SheetCanvas } from './canvas';
import { drawSheet, texturedDocument, type SheetRequest } from './drawSheet';
import { beginSheet, finishSheet, putBand, renderDocument } from './render';
import { textureInWorkers } from './workerTextures';

const wholeSheets = new Map<string, SheetCanvas>();
/** Sources drawn on the page for their crops: without the overlay. */
const cropSources = new Map<string, SheetCanvas>();
/** Sheets being drawn over the workers' textures. */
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

/** The sheet, drawn on the page at once; where its textured sheet is `drawn` already, cut or taken from it. */
function drawOnPage(
  id: string,
  documents: Record<string, Document>,
  scale: number,
  drawn?: SheetCanvas,
): SheetCanvas {
  return remember(wholeSheets, cacheKey(id, scale), () =>
    drawSheet(requestOf(id, documents, scale), (textured, whole) =>
      whole
        ? (drawn ?? renderDocument(textured, scale, true))
        : remember(
            cropSources,
            cacheKey(documents[id]!.crop!.of, scale),
            () => drawn ?? renderDocument(textured, scale, false),
          ),
    ),
  );
}

/** The sheet drawn on the page, at once. */
export const documentCanvas = (id: string, documents: Record<string, Document>, scale: number) =>
  drawOnPage(id, documents, scale);

/** Lets the page run between two pieces of a sheet, so that a large one never holds it up for long. */
const nextTurn = () => new Promise<void>((turn) => setTimeout(turn));

/**
 * A textured sheet drawn over its texture from the workers, a band per turn as the bands come;
 * undefined where the page has no workers or a band could not be computed.
 */
async function drawOverWorkerTexture(
  textured: Document,
  scale: number,
  whole: boolean,
): Promise<SheetCanvas | undefined> {
  const bands = textureInWorkers(textured.surface!, sheetSize(textured), scale);
  if (!bands) return undefined;
  const sheet = beginSheet(textured, scale);
  for (const band of bands) {
    const pixels = await band;
    if (!pixels) return undefined;
    putBand(sheet, pixels);
    await nextTurn();
  }
  return finishSheet(sheet, whole);
}

/** The textured sheet a request still needs drawn: none without a texture, or for a crop whose source is drawn. */
function texturedToDraw(request: SheetRequest): Document | undefined {
  const textured = texturedDocument(request);
  if (!textured.surface) return undefined;
  if (textured !== request.document && cropSources.has(cacheKey(request.document.crop!.of, request.scale))) {
    return undefined;
  }
  return textured;
}

/** The same sheet as `documentCanvas`, over a texture computed in the workers where the page has them. */
export async function loadDocumentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): Promise<SheetCanvas> {
  const key = cacheKey(id, scale);
  const cached = wholeSheets.get(key) ?? drawing.get(key);
  if (cached) return cached;
  const request = requestOf(id, documents, scale);
  const textured = texturedToDraw(request);
  const sheet = (
    textured
      ? drawOverWorkerTexture(textured, scale, textured === request.document)
      : Promise.resolve(undefined)
  ).then((drawn) => {
    drawing.delete(key);
    return drawOnPage(id, documents, scale, drawn);
  });
  drawing.set(key, sheet);
  return sheet;
}
