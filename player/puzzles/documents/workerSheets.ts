// Sheets drawn in the sheet workers: one per core, up to two, joined so that they share a large
// sheet's texture. Where the page has no worker or no off-screen canvas, or a worker fails, the
// answer is undefined and the caller draws on the page.
import type { SheetRequest } from './drawSheet';
import type { SheetMessage, SheetReply } from './sheet.worker';

type Answer = (bitmap: ImageBitmap | undefined) => void;

/** The page's workers; null once they are known to be unusable. */
let workers: Worker[] | null | undefined;
const waiting = new Map<number, Answer>();
let nextId = 0;

function giveUp(): void {
  workers?.forEach((worker) => worker.terminate());
  workers = null;
  for (const answer of waiting.values()) answer(undefined);
  waiting.clear();
}

function startWorker(): Worker {
  const worker = new Worker(new URL('./sheet.worker.ts', import.meta.url), { type: 'module' });
  worker.onmessage = ({ data: { id, bitmap } }: MessageEvent<SheetReply>) => {
    waiting.get(id)?.(bitmap);
    waiting.delete(id);
  };
  // A worker that cannot load (a blocked or missing script) or crashes.
  worker.onerror = giveUp;
  worker.onmessageerror = giveUp;
  return worker;
}

function sheetWorkers(): Worker[] | null {
  if (workers !== undefined) return workers;
  if (typeof Worker === 'undefined' || typeof OffscreenCanvas === 'undefined') return (workers = null);
  const count = Math.min(2, navigator.hardwareConcurrency || 1);
  try {
    workers = [];
    while (workers.length < count) workers.push(startWorker());
  } catch {
    giveUp();
    return null;
  }
  if (workers.length === 2) {
    const { port1, port2 } = new MessageChannel();
    workers[0]!.postMessage({ kind: 'partner', port: port1 } satisfies SheetMessage, [port1]);
    workers[1]!.postMessage({ kind: 'partner', port: port2 } satisfies SheetMessage, [port2]);
  }
  return workers;
}

export function drawInWorker(request: SheetRequest): Promise<ImageBitmap | undefined> {
  const pool = sheetWorkers();
  if (!pool) return Promise.resolve(undefined);
  return new Promise((answer) => {
    const id = nextId++;
    waiting.set(id, answer);
    // Taking turns: each worker leads every other sheet and helps with the rest.
    pool[id % pool.length]!.postMessage({ kind: 'sheet', id, request } satisfies SheetMessage);
  });
}
