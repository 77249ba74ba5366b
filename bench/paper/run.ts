// Paper rendering times: every fixture document (and a 1000 × 1500 note) drawn at scales 1 and 2
// in Chromium, on the page and over textures from the workers, then the same sheets' texture
// computed in Node. Run with `npm run bench:paper`; the machine's load average is printed with the
// figures.
import { loadavg } from 'node:os';
import { resolve } from 'node:path';
import { createServer } from 'vite';
import { paperPixels } from '../../player/engine';
import { openBrowser } from '../../tests/e2e/support/browser';
import type { Timing } from './page';
import { benchScales, benchSheets } from './sheets';
import { report } from '../support/report';

const repo = resolve(import.meta.dirname, '../..');
const ms = (value: number) => `${value.toFixed(1).padStart(8)} ms`;

const totalMs = (timings: Pick<Timing, 'ms'>[]) => timings.reduce((sum, { ms: time }) => sum + time, 0);

function print(title: string, timings: Omit<Timing, 'stall' | 'warm'>[], stalls?: Timing[]): void {
  console.log(title);
  timings.forEach(({ id, scale, ms: time }, i) =>
    console.log(
      `  ${id.padEnd(18)} scale ${scale}  ${ms(time)}${stalls ? `   longest stall ${ms(stalls[i]!.stall)}` : ''}`,
    ),
  );
  console.log(`  ${'total'.padEnd(26)} ${ms(totalMs(timings))}`);
}

const server = await createServer({
  configFile: false,
  root: repo,
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0 },
  worker: { format: 'es' },
});
await server.listen();
console.log(
  `load average ${loadavg()
    .map((load) => load.toFixed(2))
    .join(' ')}`,
);
const paths = {
  page: 'drawn on the page (texture, lines, marks, holes), until the pixels are on a visible canvas',
  workers: 'texture from the workers, until the pixels are on a visible canvas',
  'warmed-workers': 'texture from the workers after the warm-up the game runs at its start',
};
type Path = keyof typeof paths;
const chromium: Record<Path, Timing[]> = { page: [], workers: [], 'warmed-workers': [] };
try {
  for (const on of Object.keys(paths) as Path[]) {
    // A fresh browser each time, so neither path finds the other's sheets cached or its code warm.
    const browser = await openBrowser();
    try {
      const { page } = browser;
      const address = server.resolvedUrls?.local[0] ?? '';
      await page.goto(`${address}bench/paper/index.html?on=${on}`, { waitUntil: 'commit' });
      const result = await page.waitForFunction(() => window.paperTimings, null, { timeout: 300_000 });
      const timings = (await result.jsonValue()) as Timing[];
      chromium[on] = timings.filter(({ warm }) => !warm);
      for (const warm of [false, true]) {
        const pass = timings.filter((timing) => timing.warm === warm);
        const when = warm ? 'again, with the code warm' : 'first';
        print(`Chromium, ${paths[on]}, ${when}:`, pass, pass);
      }
      if (browser.problems.length > 0) console.log(browser.problems.join('\n'));
    } finally {
      await browser.close();
    }
  }
} finally {
  await server.close();
}

const node: Omit<Timing, 'stall' | 'warm'>[] = [];
for (const scale of benchScales) {
  for (const [id, sheet] of Object.entries(benchSheets)) {
    if (!sheet.surface || !sheet.size) continue;
    const start = performance.now();
    paperPixels(sheet.surface, sheet.size[0], sheet.size[1], scale);
    node.push({ id, scale, ms: performance.now() - start });
  }
}
print('Node, paperPixels (texture only):', node);
console.log(
  `load average ${loadavg()
    .map((load) => load.toFixed(2))
    .join(' ')}`,
);

const anchor = { anchor: 'texture alone (paperPixels), in Node', anchorValue: totalMs(node), unit: 'ms' };
report(
  {
    figure: `paper: ${chromium.page.length} sheets drawn on the page in Chromium, cold`,
    value: totalMs(chromium.page),
    ...anchor,
  },
  {
    figure: `paper: ${chromium.workers.length} sheets drawn over the workers' textures in Chromium, cold`,
    value: totalMs(chromium.workers),
    ...anchor,
  },
  {
    figure: `paper: the same after the start-up warm-up`,
    value: totalMs(chromium['warmed-workers']),
    ...anchor,
  },
);
