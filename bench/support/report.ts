// Figures for the table that `npm run bench` prints. A benchmark started by the table runner gets the
// file to append to in LUMO_BENCH_REPORT; run on its own it only prints its usual lines.
import { appendFileSync } from 'node:fs';

export interface Figure {
  /** What is measured, e.g. "start-up to first paint". */
  figure: string;
  unit: string;
  value: number;
  /** What the value is held against, e.g. "bare WebKitGTK window" or "60 Hz frame". */
  anchor: string;
  anchorValue: number;
}

/** Work done per frame or per input must fit into one frame at 60 Hz. */
export const frameBudgetUs = 1e6 / 60;

export function report(...figures: Figure[]): void {
  const file = process.env.LUMO_BENCH_REPORT;
  if (file) appendFileSync(file, figures.map((f) => JSON.stringify(f) + '\n').join(''));
}
