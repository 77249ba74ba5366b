// Rendered sheets, cached by document id and scale for the life of the page; crops cut from their source.
import { boundsOf, pixelSize, sheetSize, type Document } from '../../engine';
import { newSurface, tracePolygon } from './canvas';
import { renderDocument } from './render';

const wholeSheets = new Map<string, HTMLCanvasElement>();
/** Sources drawn for their crops: without the overlay. */
const cropSources = new Map<string, HTMLCanvasElement>();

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

function remember(cache: Map<string, HTMLCanvasElement>, key: string, draw: () => HTMLCanvasElement) {
  const cached = cache.get(key);
  if (cached) return cached;
  const canvas = draw();
  cache.set(key, canvas);
  return canvas;
}

function renderCrop(
  document: Document,
  sourceId: string,
  source: Document,
  scale: number,
): HTMLCanvasElement {
  const [w, h] = sheetSize(document);
  const outline = document.crop!.outline;
  const { x0, y0 } = boundsOf(outline);
  const { canvas, context } = newSurface(...pixelSize(w, h, scale));
  context.scale(scale, scale);
  context.translate(-x0, -y0);
  tracePolygon(context, outline);
  context.clip();
  const sheet = remember(cropSources, cacheKey(sourceId, scale), () => renderDocument(source, scale, false));
  const [sw, sh] = sheetSize(source);
  context.drawImage(sheet, 0, 0, sw, sh);
  return canvas;
}

export function documentCanvas(
  id: string,
  documents: Record<string, Document>,
  scale: number,
): HTMLCanvasElement {
  return remember(wholeSheets, cacheKey(id, scale), () => {
    const document = documentOf(id, documents);
    const source = cropSource(document, documents);
    return source
      ? renderCrop(document, document.crop!.of, source, scale)
      : renderDocument(document, scale, true);
  });
}
