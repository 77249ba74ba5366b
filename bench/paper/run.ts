// Paper rendering times: every fixture document (and a 1000 × 1500 note) drawn at scales 1 and 2
// in Chromium, then the same sheets' texture computed in Node. Run with `npm run bench:paper`.
import { resolve } from 'node:path';
import { createServer } from 'vite';
import { paperPixels } from '../../player/engine';
import { openBrowser } from '../../tests/e2e/support/browser';
import type { Timing } from './page';
import { benchScales, benchSheets } from './sheets';
import { report } from '../support/report';

const repo = resolve(import.meta.dirname, '../..');

const totalMs = (timings: Timing[]) => timings.reduce((sum, { ms }) => sum + ms, 0);

function print(title: string, timings: Timing[]): void {
  console.log(title);
  for (const { id, scale, ms } of timings)
    console.log(`  ${id.padEnd(18)} scale ${scale}  ${ms.toFixed(1).padStart(8)} ms`);
  console.log(`  ${'total'.padEnd(26)} ${totalMs(timings).toFixed(1).padStart(8)} ms`);
}

const server = await createServer({
  configFile: false,
  root: repo,
  logLevel: 'error',
  server: { host: '127.0.0.1', port: 0 },
});
await server.listen();
const browser = await openBrowser();
let chromium: Timing[] = [];
try {
  const { page } = browser;
  const address = server.resolvedUrls?.local[0] ?? '';
  await page.goto(`${address}bench/paper/index.html`, { waitUntil: 'commit' });
  const timings = await page.waitForFunction(() => window.paperTimings, null, { timeout: 120_000 });
  chromium = (await timings.jsonValue()) as Timing[];
  print('Chromium, renderDocument (texture, lines, marks, holes), cold:', chromium);
  if (browser.problems.length > 0) console.log(browser.problems.join('\n'));
} finally {
  await browser.close();
  await server.close();
}

const node: Timing[] = [];
for (const scale of benchScales) {
  for (const [id, sheet] of Object.entries(benchSheets)) {
    if (!sheet.surface || !sheet.size) continue;
    const start = performance.now();
    paperPixels(sheet.surface, sheet.size[0], sheet.size[1], scale);
    node.push({ id, scale, ms: performance.now() - start });
  }
}
print('Node, paperPixels (texture only):', node);

report({
  figure: `paper: ${chromium.length} sheets drawn in Chromium, cold`,
  unit: 'ms',
  value: totalMs(chromium),
  anchor: 'texture alone (paperPixels), in Node',
  anchorValue: totalMs(node),
});
