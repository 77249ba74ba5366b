// The sheet worker: draws sheets off screen and hands back their pixels, so the page never waits
// for a large sheet. A sheet it cannot draw comes back empty and the page draws it itself.
import { drawSheet, type SheetRequest } from './drawSheet';

export interface SheetMessage {
  id: number;
  request: SheetRequest;
}

export interface SheetReply {
  id: number;
  bitmap?: ImageBitmap;
}

interface WorkerScope {
  onmessage: ((event: MessageEvent<SheetMessage>) => void) | null;
  postMessage(reply: SheetReply, transfer: Transferable[]): void;
}

const scope = self as unknown as WorkerScope;
scope.onmessage = ({ data: { id, request } }) => {
  let bitmap: ImageBitmap | undefined;
  try {
    bitmap = (drawSheet(request) as OffscreenCanvas).transferToImageBitmap();
  } catch {
    // Drawn again on the page, where a real fault is reported as usual.
  }
  scope.postMessage({ id, bitmap }, bitmap ? [bitmap] : []);
};
