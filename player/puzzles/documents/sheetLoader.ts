// Sheets drawn over a texture computed in the texture workers, so the page keeps running meanwhile;
// the result lands in the same cache as the sheets drawn on the page.
import { sheetSize, type Document } from '../../engine';
import type { SheetCanvas } from './canvas';
import { cachedSheet, documentCanvas, hasCropSource, requestOf, sheetKey } from './documentCanvas';
import { texturedDocument, type SheetRequest } from './drawSheet';
import { beginSheet, finishSheet, putBand } from './render';
import { textureInWorkers } from './workerTextures';

/** Sheets being drawn over the workers' textures. */
const drawing = new Map<string, Promise<SheetCanvas>>();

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
  if (textured !== request.document && hasCropSource(request)) return undefined;
  return textured;
}

async function drawSheetOverWorkers(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): Promise<SheetCanvas> {
  const request = requestOf(id, documents, scale);
  const textured = texturedToDraw(request);
  const drawn = textured && (await drawOverWorkerTexture(textured, scale, textured === request.document));
  return documentCanvas(id, documents, scale, drawn);
}

/** The same sheet as `documentCanvas`, over a texture computed in the workers where the page has them. */
export async function loadDocumentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): Promise<SheetCanvas> {
  const key = sheetKey(id, scale);
  const cached = cachedSheet(id, scale) ?? drawing.get(key);
  if (cached) return cached;
  // Forgotten however it ends, so a sheet that failed once is tried again next time.
  const sheet = drawSheetOverWorkers(id, documents, scale).finally(() => drawing.delete(key));
  drawing.set(key, sheet);
  return sheet;
}
