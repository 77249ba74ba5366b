// Sheets drawn in the sheet worker. Where the page has no worker or no off-screen canvas, or the
// worker fails, the answer is undefined and the caller draws on the page.
import type { SheetRequest } from './drawSheet';
import type { SheetMessage, SheetReply } from './sheet.worker';

type Answer = (bitmap: ImageBitmap | undefined) => void;

/** The one worker of the page; null once it is known to be unusable. */
let worker: Worker | null | undefined;
const waiting = new Map<number, Answer>();
let nextId = 0;

function giveUp(): void {
  worker?.terminate();
  worker = null;
  for (const answer of waiting.values()) answer(undefined);
  waiting.clear();
}

function sheetWorker(): Worker | null {
  if (worker !== undefined) return worker;
  if (typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined') return (worker = null);
  try {
    worker = new Worker(new URL('./sheet.worker.ts', import.meta.url), { type: 'module' });
  } catch {
    return (worker = null);
  }
  worker.onmessage = ({ data: { id, bitmap } }: MessageEvent<SheetReply>) => {
    waiting.get(id)?.(bitmap);
    waiting.delete(id);
  };
  // A worker that cannot load (a blocked or missing script) or crashes.
  worker.onerror = giveUp;
  worker.onmessageerror = giveUp;
  return worker;
}

export function drawInWorker(request: SheetRequest): Promise<ImageBitmap | undefined> {
  const target = sheetWorker();
  if (!target) return Promise.resolve(undefined);
  return new Promise((answer) => {
    const id = nextId++;
    waiting.set(id, answer);
    target.postMessage({ id, request } satisfies SheetMessage);
  });
}
