// Runs in Chromium: renders every bench sheet at each scale, cold, and publishes the timings.
import { documentCanvas } from '../../player/puzzles/documents/documentCanvas';
import { benchScales, benchSheets } from './sheets';

export interface Timing {
  id: string;
  scale: number;
  ms: number;
}

declare global {
  interface Window {
    paperTimings?: Timing[];
  }
}

const timings: Timing[] = [];
for (const scale of benchScales) {
  for (const [id, sheet] of Object.entries(benchSheets)) {
    if (sheet.photo) continue;
    const start = performance.now();
    const canvas = documentCanvas(id, benchSheets, scale);
    // Reading one pixel back waits for the drawing to finish.
    canvas.getContext('2d')!.getImageData(0, 0, 1, 1);
    timings.push({ id, scale, ms: performance.now() - start });
  }
}
window.paperTimings = timings;
