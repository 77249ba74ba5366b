// Rendered sheets, cached by document id and scale for the life of the page; crops cut from their
// source. `loadDocumentCanvas` has the texture computed in the texture workers, so the page keeps
// running meanwhile, and then draws the sheet over it.
import { sheetSize, type Document, type PixelImage } from '../../engine';
import type { SheetCanvas } from './canvas';
import { drawSheet, texturedDocument, type SheetRequest } from './drawSheet';
import { renderDocument } from './render';
import { textureInWorkers } from './workerTextures';

const wholeSheets = new Map<string, SheetCanvas>();
/** Sources drawn on the page for their crops: without the overlay. */
const cropSources = new Map<string, SheetCanvas>();
/** Sheets whose texture the workers are computing. */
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

/** The sheet, drawn on the page over `texture` where it is given, else over a texture computed here. */
function drawOnPage(
  id: string,
  documents: Record<string, Document>,
  scale: number,
  texture?: PixelImage[],
): SheetCanvas {
  return remember(wholeSheets, cacheKey(id, scale), () =>
    drawSheet(
      requestOf(id, documents, scale),
      (source, sourceTexture) =>
        remember(cropSources, cacheKey(documents[id]!.crop!.of, scale), () =>
          renderDocument(source, scale, false, sourceTexture),
        ),
      texture,
    ),
  );
}

/** The sheet drawn on the page, at once. */
export const documentCanvas = (id: string, documents: Record<string, Document>, scale: number) =>
  drawOnPage(id, documents, scale);

/** The texture a sheet still needs: none for a sheet without one, or a crop whose source is drawn. */
function textureToCompute({ document, source, scale }: SheetRequest) {
  const textured = texturedDocument({ document, source, scale });
  if (!textured.surface) return undefined;
  if (textured !== document && cropSources.has(cacheKey(document.crop!.of, scale))) return undefined;
  return textureInWorkers(textured.surface, sheetSize(textured), scale);
}

/** The same sheet as `documentCanvas`, its texture computed in the workers where the page has them. */
export async function loadDocumentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): Promise<SheetCanvas> {
  const key = cacheKey(id, scale);
  const cached = wholeSheets.get(key) ?? drawing.get(key);
  if (cached) return cached;
  const sheet = Promise.resolve(textureToCompute(requestOf(id, documents, scale))).then((texture) => {
    drawing.delete(key);
    return drawOnPage(id, documents, scale, texture);
  });
  drawing.set(key, sheet);
  return sheet;
}
