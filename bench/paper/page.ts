// Runs in Chromium: renders every bench sheet at each scale, cold, and publishes the timings. On
// the page (`?on=page`) each sheet is drawn in one task; through the worker (`?on=worker`) the time
// runs until the sheet's pixels are on a visible canvas, and the page's longest stall meanwhile is
// the longest gap between ticks of a task loop that runs beside it.
import type { SheetCanvas } from '../../player/puzzles/documents/canvas';
import { documentCanvas, loadDocumentCanvas } from '../../player/puzzles/documents/documentCanvas';
import { benchScales, benchSheets } from './sheets';

export interface Timing {
  id: string;
  scale: number;
  ms: number;
  /** The longest time the page could not run anything else, while the sheet was drawn. */
  stall: number;
}

declare global {
  interface Window {
    paperTimings?: Timing[];
  }
}

/** Ticks a task loop until stopped; resolves with the longest gap between two ticks. */
function watchStalls(): { stop(): Promise<number> } {
  const channel = new MessageChannel();
  let last = performance.now();
  let longest = 0;
  let running = true;
  let done: (longest: number) => void = () => {};
  channel.port1.onmessage = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last);
    last = now;
    if (running) channel.port2.postMessage(null);
    else done(longest);
  };
  channel.port2.postMessage(null);
  return {
    stop: () =>
      new Promise((resolve) => {
        done = resolve;
        running = false;
      }),
  };
}

/** What the paper view does with a sheet: copy it to its visible canvas, then read a pixel back. */
function show(sheet: SheetCanvas): void {
  const visible = document.createElement('canvas');
  visible.width = sheet.width;
  visible.height = sheet.height;
  const context = visible.getContext('2d')!;
  context.drawImage(sheet, 0, 0);
  context.getImageData(0, 0, 1, 1);
}

const throughWorker = new URLSearchParams(location.search).get('on') === 'worker';
const timings: Timing[] = [];
for (const scale of benchScales) {
  for (const [id, sheet] of Object.entries(benchSheets)) {
    if (sheet.photo) continue;
    const stalls = watchStalls();
    const start = performance.now();
    show(
      throughWorker
        ? await loadDocumentCanvas(id, benchSheets, scale)
        : documentCanvas(id, benchSheets, scale),
    );
    const ms = performance.now() - start;
    timings.push({ id, scale, ms, stall: await stalls.stop() });
  }
}
window.paperTimings = timings;
