// Runs in Chromium: renders every bench sheet at each scale, cold and then warm, and publishes the
// timings. On the page (`?on=page`) each sheet is drawn in one task; with the texture workers
// (`?on=workers`, or `?on=warmed-workers` after the warm-up the game runs at its start) the time
// runs until the sheet's pixels are on a visible canvas, and the page's longest stall meanwhile is
// the longest gap in a chain of timers that runs beside it.
import type { SheetCanvas } from '../../player/puzzles/documents/canvas';
import { documentCanvas } from '../../player/puzzles/documents/documentCanvas';
import { loadDocumentCanvas } from '../../player/puzzles/documents/sheetLoader';
import { warmUpTextures } from '../../player/puzzles/documents/workerTextures';
import { benchScales, benchSheets } from './sheets';

export interface Timing {
  id: string;
  scale: number;
  /** Drawn again with the code already run once. */
  warm: boolean;
  ms: number;
  /** The longest time the page could not run anything else, while the sheet was drawn. */
  stall: number;
}

declare global {
  interface Window {
    paperTimings?: Timing[];
  }
}

/**
 * Runs a chain of timers until stopped; resolves with the longest gap between two of them. Timers
 * fire at most every few milliseconds, so the watch itself takes next to no time from the drawing.
 */
function watchStalls(): { stop(): Promise<number> } {
  let last = performance.now();
  let longest = 0;
  let timer = 0;
  const tick = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    timer = window.setTimeout(tick, 0);
  };
  timer = window.setTimeout(tick, 0);
  return {
    stop: () =>
      new Promise((resolve) => {
        // One more turn, so a stall that ends with the drawing is counted.
        window.setTimeout(() => {
          window.clearTimeout(timer);
          resolve(Math.max(longest, performance.now() - last));
        }, 0);
      }),
  };
}

/**
 * What the paper view does with a sheet: put the canvas itself on the page. Reading a pixel back
 * makes the canvas finish any drawing it has put off.
 */
function show(sheet: SheetCanvas): void {
  document.body.replaceChildren(sheet);
  sheet.getContext('2d')!.getImageData(0, 0, 1, 1);
}

const on = new URLSearchParams(location.search).get('on');
const throughWorker = on !== 'page';
// The workers start and load their code before the first timing, as the page's code is loaded too.
if (throughWorker) await loadDocumentCanvas('till_receipt', benchSheets, 0.125);
// As the game does once the story or the first scene is up.
if (on === 'warmed-workers') await warmUpTextures();
const timings: Timing[] = [];
// Twice: cold, then the same sheets under new names (so nothing is cached) once the code is warm.
for (const warm of [false, true]) {
  const sheets = Object.fromEntries(
    Object.entries(benchSheets).map(([id, sheet]) => [warm ? `${id} again` : id, sheet]),
  );
  for (const scale of benchScales) {
    for (const [id, sheet] of Object.entries(sheets)) {
      if (sheet.photo) continue;
      const stalls = watchStalls();
      const start = performance.now();
      show(throughWorker ? await loadDocumentCanvas(id, sheets, scale) : documentCanvas(id, sheets, scale));
      const ms = performance.now() - start;
      timings.push({ id: id.replace(/ again$/, ''), scale, warm, ms, stall: await stalls.stop() });
    }
  }
}
window.paperTimings = timings;
