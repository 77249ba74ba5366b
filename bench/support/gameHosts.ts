// The shipped game in each host a benchmark measures: Chromium through Playwright and the desktop
// window through its WebDriver, behind one small interface, with the helpers every such benchmark
// shares. Times are taken inside the page with requestAnimationFrame, never with the driver's clock.
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { serveAssets } from '../../tests/e2e/support/assetServer';
import { openBrowser } from '../../tests/e2e/support/browser';
import { launchDesktopShell, releaseExecutable, type DesktopShell } from '../../tests/e2e/support/desktop';

export type PixelPoint = [x: number, y: number];

/** A page to run script expressions in and give input to, whichever host shows it. */
export interface Host {
  name: 'Chromium' | 'desktop';
  run<T>(expression: string): Promise<T>;
  click(x: number, y: number): Promise<void>;
  /** A mouse drag along the points, a move every `stepMs`; the host paces the moves itself. */
  drag(points: PixelPoint[], stepMs: number): Promise<void>;
  /** The viewport as a PNG picture. */
  screenshot(): Promise<Buffer>;
}

export const view = { width: 1280, height: 800 };

/** Polls the expression until it is truthy; a page that is navigating meanwhile is asked again. */
export async function until<T>(host: Host, expression: string, what: string, timeoutMs = 30_000): Promise<T> {
  const start = Date.now();
  for (;;) {
    let value: T | undefined;
    let failure: unknown;
    try {
      value = await host.run<T>(expression);
    } catch (error) {
      failure = error;
    }
    if (value !== null && value !== false && value !== undefined) return value;
    if (Date.now() - start > timeoutMs)
      throw new Error(`${host.name}: waited in vain for ${what}`, { cause: failure });
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** The scene shown, its film over, the page settled and the first-use tips out of the way. */
export async function settle(host: Host, scene: string): Promise<void> {
  await until(
    host,
    `document.querySelector('.stage[data-scene="${scene}"]:not([data-pending])') !== null &&
     document.querySelector('[data-transition]') === null`,
    `scene ${scene}`,
  );
  await host.run('lumo.rendered().catch(() => {})');
  // Tips over the photo would take the clicks.
  await host.run(`document.querySelectorAll('[data-tip] [data-action="tip-ok"]').forEach((b) => b.click())`);
  // Time for the preloader to fetch and decode the neighbours, as a player looks around first.
  await pause(1500);
}

/** Puts the game into play at the scene, everything settled and the neighbours' pictures fetched. */
export async function playAt(host: Host, scene: string): Promise<void> {
  // Under load the page may take longer to settle than show waits for; settle waits on.
  await host.run(`lumo.show({ state: { ...lumo.state(), scene: ${JSON.stringify(scene)},
    visited: [...new Set([...lumo.state().visited, ${JSON.stringify(scene)}])] } }).catch(() => {})`);
  await settle(host, scene);
}

/** A point of the photo, given in fractions, in viewport pixels. */
export async function stagePoint(host: Host, [u, v]: readonly [number, number]): Promise<PixelPoint> {
  const box = await host.run<{ x: number; y: number; width: number; height: number }>(
    `(() => { const b = document.querySelector('.stage').getBoundingClientRect();
      return { x: b.x, y: b.y, width: b.width, height: b.height }; })()`,
  );
  return [box.x + u * box.width, box.y + v * box.height];
}

export function p95(values: number[]): number {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(0.95 * sorted.length) - 1)] ?? NaN;
}

export function median(values: number[]): number {
  const sorted = values.filter(Number.isFinite).sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)] ?? NaN;
}

async function mouseDrag(page: Page, points: PixelPoint[], stepMs: number): Promise<void> {
  const [first, ...rest] = points;
  if (first === undefined) return;
  await page.mouse.move(...first);
  await page.mouse.down();
  for (const point of rest) {
    await page.mouse.move(...point);
    await pause(stepMs);
  }
  await page.mouse.up();
}

/** The shipped game in Chromium, served by the release executable; `page` for what only it can do. */
export async function inChromium(measure: (host: Host, page: Page) => Promise<void>): Promise<void> {
  const server = await serveAssets(releaseExecutable);
  const browser = await openBrowser();
  try {
    const { page } = browser;
    await page.setViewportSize(view);
    await page.goto(`${server.origin}/game/index.html`);
    const host: Host = {
      name: 'Chromium',
      run: (expression) => page.evaluate(expression),
      click: (x, y) => page.mouse.click(x, y),
      drag: (points, stepMs) => mouseDrag(page, points, stepMs),
      screenshot: () => page.screenshot(),
    };
    await until(host, 'window.lumo !== undefined', 'the player');
    await measure(host, page);
  } finally {
    await browser.close();
    await server.stop();
  }
}

/** WebDriver's move to a viewport point, taking `duration` ms. */
export const pointerMove = ([x, y]: PixelPoint, duration = 0) => ({
  type: 'pointerMove',
  x: Math.round(x),
  y: Math.round(y),
  origin: 'viewport',
  duration,
});

export const pointerSource = (id: string, pointerType: string, actions: object[]) => ({
  type: 'pointer',
  id,
  parameters: { pointerType },
  actions,
});

function dragActions([first, ...rest]: PixelPoint[], stepMs: number): object[] {
  if (first === undefined) return [];
  return [
    pointerMove(first),
    { type: 'pointerDown', button: 0 },
    ...rest.map((point) => pointerMove(point, stepMs)),
    { type: 'pointerUp', button: 0 },
  ];
}

/** The shipped game in the desktop window, driven through its WebDriver. */
export async function inDesktopWindow(
  measure: (host: Host, shell: DesktopShell) => Promise<void>,
): Promise<void> {
  const shell = await launchDesktopShell({ binary: releaseExecutable });
  try {
    await shell.session.setWindowRect(view);
    const host: Host = {
      name: 'desktop',
      run: (expression) => shell.session.execute(`return (${expression});`),
      click: (x, y) => shell.session.click(x, y),
      drag: (points, stepMs) =>
        shell.session.perform([pointerSource('mouse', 'mouse', dragActions(points, stepMs))]),
      screenshot: () => shell.screenshot(),
    };
    await until(host, 'window.lumo !== undefined', 'the player');
    await measure(host, shell);
  } finally {
    await shell.stop();
  }
}

/** With SHOTS=folder, a benchmark keeps a picture of what it measures, named `<host>-<what>.png`. */
export async function keepShot(host: Host, what: string): Promise<void> {
  const folder = process.env.SHOTS;
  if (folder === undefined) return;
  await mkdir(folder, { recursive: true });
  // The window's driver shows the last painted frame: a change just made may not be in it yet.
  await pause(500);
  await writeFile(join(folder, `${host.name}-${what}.png`), await host.screenshot());
}

/** HOSTS=desktop (or chromium) measures one host only. */
export const hostsWanted = (process.env.HOSTS ?? 'chromium,desktop').split(',');
