// Paper textures computed in the texture workers: one per core, up to two, each computing half of a
// large sheet's texture. The page then draws the sheet over the pixels, which costs it little; where
// the page has no worker, or a worker fails, the answer is undefined and the page computes them.
// Workers that have had nothing to do for a while stop, and start again when a sheet needs them.
import {
  foldAcross,
  foldDown,
  pixelSize,
  squaredPaper,
  type PaperSurface,
  type PixelImage,
  type PixelRows,
} from '../../engine';
import { dropPixelMemory, lendPixelMemory, returnPixelMemory } from './pixelMemory';
import type { BandReply, BandRequest } from './texture.worker';

/** Below this many pixels a texture is quicker to compute whole than to share out. */
const sharedTexturePixels = 250_000;

/**
 * With no texture asked for this long, the workers stop and the kept texture memory goes: each
 * worker holds a script engine of its own, and the kept buffers are megabytes.
 */
export const workerIdleMs = 60_000;

type Answer = (band: PixelImage | undefined) => void;

/** The page's workers; null once they are known to be unusable. */
let workers: Worker[] | null | undefined;
const waiting = new Map<number, Answer>();
let nextId = 0;
/** The worker that computes the next texture not shared out, so that they take turns. */
let nextWorker = 0;
let idleStop: ReturnType<typeof setTimeout> | undefined;
/** Set once idle workers were stopped: started again, they are cold and are warmed up again. */
let stoppedIdle = false;

function stopIdleWorkers(): void {
  idleStop = undefined;
  if (!workers || waiting.size > 0) return;
  workers.forEach((worker) => worker.terminate());
  workers = undefined;
  stoppedIdle = true;
  warmUp = undefined;
  dropPixelMemory();
}

function settled(id: number): void {
  waiting.delete(id);
  if (waiting.size === 0 && workers) idleStop = setTimeout(stopIdleWorkers, workerIdleMs);
}

function giveUp(): void {
  workers?.forEach((worker) => worker.terminate());
  workers = null;
  for (const answer of waiting.values()) answer(undefined);
  waiting.clear();
}

function startWorker(): Worker {
  const worker = new Worker(new URL('./texture.worker.ts', import.meta.url), { type: 'module' });
  worker.onmessage = ({ data: { id, band } }: MessageEvent<BandReply>) => {
    waiting.get(id)?.(band);
    settled(id);
  };
  // A worker that cannot load (a blocked or missing script) or crashes.
  worker.onerror = giveUp;
  worker.onmessageerror = giveUp;
  return worker;
}

function textureWorkers(): Worker[] | null {
  if (workers !== undefined) return workers;
  if (typeof Worker === 'undefined') return (workers = null);
  const count = Math.min(2, navigator.hardwareConcurrency || 1);
  const started: Worker[] = [];
  try {
    while (started.length < count) started.push(startWorker());
  } catch {
    started.forEach((worker) => worker.terminate());
    return (workers = null);
  }
  workers = started;
  if (stoppedIdle) void warmUpTextures();
  return workers;
}

function computeBand(
  worker: Worker,
  surface: PaperSurface,
  size: [number, number],
  scale: number,
  rows: PixelRows,
): Promise<PixelImage | undefined> {
  const [width] = pixelSize(...size, scale);
  const memory = lendPixelMemory(width * (rows.to - rows.from) * 4);
  clearTimeout(idleStop);
  idleStop = undefined;
  return new Promise((answer) => {
    const id = nextId++;
    waiting.set(id, answer);
    worker.postMessage({ id, surface, size, scale, rows, memory } satisfies BandRequest, [memory]);
  });
}

/**
 * The texture of a sheet `size` units large at `scale`, as bands from top to bottom, each coming
 * when computed (undefined where it could not be); undefined where the page has no workers.
 */
export function textureInWorkers(
  surface: PaperSurface,
  size: [number, number],
  scale: number,
): Promise<PixelImage | undefined>[] | undefined {
  const pool = textureWorkers();
  if (!pool) return undefined;
  const [width, height] = pixelSize(...size, scale);
  const cuts =
    pool.length > 1 && width * height >= sharedTexturePixels
      ? [0, Math.ceil(height / 2), height]
      : [0, height];
  const first = nextWorker++;
  return cuts
    .slice(1)
    .map((to, i) =>
      computeBand(pool[(first + i) % pool.length]!, surface, size, scale, { from: cuts[i]!, to }),
    );
}

/** A full-size sheet with every effect, so that the warm-up runs all of the texture code. */
const warmUpSheet: { surface: PaperSurface; size: [number, number] } = {
  surface: {
    ...squaredPaper(1, 1000),
    vignette: 0.2,
    sheen: 10,
    scorch: { x: 500, y: 750, rx: 300, ry: 200, strength: [0.05, 0.12, 0.24] },
    folds: [foldAcross, foldDown],
  },
  size: [1000, 1500],
};
/** Fewer rounds leave the first document noticeably slower (measured with `npm run bench:paper`). */
const warmUpRounds = 3;
let warmUp: Promise<void> | undefined;

async function computeWarmUp(): Promise<void> {
  await new Promise<void>((idle) => {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => idle(), { timeout: 3000 });
    else setTimeout(idle, 1000);
  });
  for (let round = 0; round < warmUpRounds; round++) {
    const bands = await Promise.all(textureInWorkers(warmUpSheet.surface, warmUpSheet.size, 1) ?? []);
    bands.forEach((band) => band && returnPixelMemory(band.data.buffer));
  }
}

/**
 * Once the page is idle, has the workers compute a few textures nobody sees: the script engine
 * optimizes its code only after running it a while, and cold, the first note opened would take
 * three times as long. Asked again, it gives the same warm-up.
 */
export function warmUpTextures(): Promise<void> {
  warmUp ??= computeWarmUp();
  return warmUp;
}
