// A texture worker: computes bands of paper texture off the page, so the page never waits for the
// grain of a large sheet. The page lends the memory to write into and gets it back with the pixels.
import { paperPixels, type PaperSurface, type PixelImage, type PixelRows } from '../../engine';

export interface BandRequest {
  id: number;
  surface: PaperSurface;
  size: [number, number];
  scale: number;
  rows: PixelRows;
  /** Memory large enough for the band, used before and now lent again. */
  memory?: ArrayBuffer;
}

export interface BandReply {
  id: number;
  /** Missing where the band could not be computed here. */
  band?: PixelImage;
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<BandRequest>) => void) | null;
  postMessage(reply: BandReply, transfer: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;
scope.onmessage = ({ data: { id, surface, size, scale, rows, memory } }) => {
  let band: PixelImage | undefined;
  try {
    band = paperPixels(surface, size[0], size[1], scale, rows, memory && (() => memory));
  } catch {
    // The page computes the band itself, where a real fault is reported as usual.
  }
  scope.postMessage({ id, band }, band ? [band.data.buffer] : []);
};
