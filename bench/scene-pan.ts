// Frame timing while a finger pans a zoomed photo, in Chromium with touch emulation.
// Run with `npx tsx bench/scene-pan.ts [origin]`: without an origin it serves the packed player
// with `wendelmoor --serve` (build it first with scripts/build-web and scripts/build-native).
import type { Automation } from 'lumo/runtime/dev';
import { serveAssets, type AssetServer } from '../tests/e2e/support/assetServer';
import { openBrowser } from '../tests/e2e/support/browser';
import { panFrameRecorder } from './support/panFrames';

const panMs = 4000;
const moveEveryMs = 8;

const given = process.argv[2];
const server: AssetServer = given
  ? { origin: given.replace(/\/$/, ''), stop: async () => {} }
  : await serveAssets();
const browser = await openBrowser();
try {
  const { page, context } = browser;
  await page.setViewportSize({ width: 1600, height: 900 });
  const devtools = await context.newCDPSession(page);
  await devtools.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.goto(`${server.origin}/game/index.html`);
  await page.waitForFunction(() => window.lumo !== undefined);
  await page.evaluate(async () => {
    const lumo = window.lumo as Automation;
    await lumo.show({ state: { ...lumo.state(), scene: 'hall', visited: ['hall'] } });
  });

  const box = await page.locator('.stage').boundingBox();
  if (box === null) throw new Error('no stage on the page');
  const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const touch = (type: 'touchStart' | 'touchMove' | 'touchEnd', points: { x: number; y: number }[]) =>
    devtools.send('Input.dispatchTouchEvent', { type, touchPoints: points });

  // A double tap on the empty top of the photo zooms in.
  const empty = { x: centre.x, y: box.y + box.height * 0.1 };
  for (let i = 0; i < 2; i++) {
    await touch('touchStart', [empty]);
    await touch('touchEnd', []);
  }
  await page.waitForFunction(() =>
    document.querySelector<HTMLElement>('.stage')?.style.transform.includes('scale(2)'),
  );

  // Every animation frame's time, and the stage's transform at each, while the finger moves.
  await page.evaluate(panFrameRecorder);

  await touch('touchStart', [centre]);
  const start = performance.now();
  for (let elapsed = 0; elapsed < panMs; elapsed = performance.now() - start) {
    const phase = (elapsed / 1000) * Math.PI;
    await touch('touchMove', [
      { x: centre.x + 140 * Math.sin(phase), y: centre.y + 90 * Math.sin(phase * 0.7) },
    ]);
    await new Promise((resolve) => setTimeout(resolve, moveEveryMs));
  }
  await touch('touchEnd', []);

  const { frames, transforms } = await page.evaluate(() => {
    const record = (
      window as unknown as { panRecord: { frames: number[]; transforms: Set<string>; running: boolean } }
    ).panRecord;
    record.running = false;
    return { frames: record.frames, transforms: record.transforms.size };
  });
  const intervals = frames.slice(1).map((time, i) => time - frames[i]!);
  const sorted = [...intervals].sort((a, b) => a - b);
  const at = (share: number) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))]!;
  const seconds = (frames.at(-1)! - frames[0]!) / 1000;
  console.log(
    `panning a photo zoomed 2× for ${seconds.toFixed(1)} s (${transforms} distinct stage transforms):`,
  );
  console.log(`  ${(intervals.length / seconds).toFixed(1)} frames per second`);
  console.log(
    `  frame time median ${at(0.5).toFixed(1)} ms, 95th percentile ${at(0.95).toFixed(1)} ms, ` +
      `longest ${sorted.at(-1)!.toFixed(1)} ms; ${intervals.filter((ms) => ms > 25).length} frames over 25 ms`,
  );
} finally {
  await browser.close();
  await server.stop();
}
