// A sheet worker: draws sheets off screen and hands back their pixels, so the page never waits
// for a large sheet. The page runs two, joined by a partner port: each computes the lower half of
// a large sheet's texture for the other, so both cores work on it. A sheet it cannot draw comes
// back empty and the page draws it itself.
import {
  paperPixels,
  pixelSize,
  sheetSize,
  type PaperSurface,
  type PixelImage,
  type PixelRows,
} from '../../engine';
import { drawSheet, texturedDocument, type SheetRequest } from './drawSheet';

export type SheetMessage =
  { kind: 'sheet'; id: number; request: SheetRequest } | { kind: 'partner'; port: MessagePort };

export interface SheetReply {
  id: number;
  bitmap?: ImageBitmap;
}

interface BandRequest {
  id: number;
  surface: PaperSurface;
  size: [number, number];
  scale: number;
  rows: PixelRows;
}

interface BandReply {
  id: number;
  band?: PixelImage;
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<SheetMessage>) => void) | null;
  postMessage(reply: SheetReply, transfer: Transferable[]): void;
}

/** Below this many pixels a sheet's texture is quicker to compute whole than to share out. */
const sharedTexturePixels = 250_000;

let partner: MessagePort | undefined;
const bandsAsked = new Map<number, (band: PixelImage | undefined) => void>();
let nextBand = 0;

const paperBand = ({ surface, size, scale, rows }: Omit<BandRequest, 'id'>): PixelImage =>
  paperPixels(surface, size[0], size[1], scale, rows);

function joinPartner(port: MessagePort): void {
  partner = port;
  port.onmessage = ({ data }: MessageEvent<BandRequest | BandReply>) => {
    if ('surface' in data) {
      let band: PixelImage | undefined;
      try {
        band = paperBand(data);
      } catch {
        // The asking worker computes the band itself.
      }
      port.postMessage({ id: data.id, band } satisfies BandReply, band ? [band.data.buffer] : []);
    } else {
      bandsAsked.get(data.id)?.(data.band);
      bandsAsked.delete(data.id);
    }
  };
}

function askPartner(request: Omit<BandRequest, 'id'>): Promise<PixelImage | undefined> {
  return new Promise((answer) => {
    const id = nextBand++;
    bandsAsked.set(id, answer);
    partner!.postMessage({ id, ...request } satisfies BandRequest);
  });
}

/** The texture in two bands, the lower one from the partner; undefined where it is drawn whole. */
async function sharedTexture(request: SheetRequest): Promise<PixelImage[] | undefined> {
  const textured = texturedDocument(request);
  const { surface } = textured;
  if (!partner || !surface) return undefined;
  const size = sheetSize(textured);
  const { scale } = request;
  const [width, height] = pixelSize(...size, scale);
  if (width * height < sharedTexturePixels) return undefined;
  const band = (from: number, to: number) => ({ surface, size, scale, rows: { from, to } });
  const middle = Math.ceil(height / 2);
  const lower = askPartner(band(middle, height));
  const upper = paperBand(band(0, middle));
  return [upper, (await lower) ?? paperBand(band(middle, height))];
}

const scope = self as unknown as WorkerScope;
scope.onmessage = async ({ data }) => {
  if (data.kind === 'partner') {
    joinPartner(data.port);
    return;
  }
  let bitmap: ImageBitmap | undefined;
  try {
    const texture = await sharedTexture(data.request);
    bitmap = (drawSheet(data.request, undefined, texture) as OffscreenCanvas).transferToImageBitmap();
  } catch {
    // Drawn again on the page, where a real fault is reported as usual.
  }
  scope.postMessage({ id: data.id, bitmap }, bitmap ? [bitmap] : []);
};
