// Documents drawn as paper in Chromium: reproducible pixels, crops, the viewer's pager and keys,
// and a screenshot of every fixture document at two window sizes (build/test-reports/paper).
import { createHash } from 'node:crypto';
import { mkdir } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { ModalRequest } from 'lumo/runtime';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { fixtureDocuments } from '../fixtures/documents';
import { serveAssets, type AssetServer } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/paper');
const sizes = [
  { width: 1600, height: 900 },
  { width: 900, height: 1200 },
];

let server: AssetServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveAssets();
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await server?.stop();
});

// A fresh profile each time, so no saved game carries over.
beforeEach(async () => {
  browser = await openBrowser();
  page = browser.page;
});

afterEach(async () => {
  await browser?.close();
});

async function openPlayer(size = sizes[0]!): Promise<void> {
  await page.setViewportSize(size);
  await page.goto(`${server.origin}/game/index.html`);
  await page.waitForFunction(() => window.lumo !== undefined);
}

const show = (scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);
const rendered = () => page.evaluate(() => (window.lumo as Automation).rendered());

/** Plays with the given items in the bag, optionally examining one. */
const withItems = (items: string[], examine?: string) =>
  page.evaluate(
    async ({ items, examine }) => {
      const lumo = window.lumo as Automation;
      const state = lumo.state();
      const scenario = { state: { ...state, inventory: [...state.inventory, ...items] }, examine };
      await lumo.show({ ...scenario, screen: 'loading' });
    },
    { items, examine },
  );

const docModal = (pages: string[]): ModalRequest => ({
  type: 'doc',
  title: 'item.papers.name',
  pages: pages.map((id) => `doc:${id}`),
  caption: '',
});

/** The drawn canvas of a shown document, as a digest of its pixels and its size. */
const canvasDigest = async (id: string) => {
  const pixels = await page.evaluate((doc) => {
    const canvas = document.querySelector<HTMLCanvasElement>(`.paper[data-doc="${doc}"] canvas`)!;
    const data = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, data: Array.from(data) };
  }, id);
  return {
    size: [pixels.width, pixels.height],
    digest: createHash('sha256').update(Uint8Array.from(pixels.data)).digest('hex'),
  };
};

/** The RGBA of a shown document's canvas at a point in its units. */
const pixelAt = (id: string, x: number, y: number) =>
  page.evaluate(
    ({ doc, x, y }) => {
      const canvas = document.querySelector<HTMLCanvasElement>(`.paper[data-doc="${doc}"] canvas`)!;
      const size = (window.lumo as Automation).game().documents[doc]!.size!;
      const scale = canvas.width / size[0];
      return Array.from(canvas.getContext('2d')!.getImageData(x * scale, y * scale, 1, 1).data);
    },
    { doc: id, x, y },
  );

describe('paper in Chromium', () => {
  it('draws the same pixels for the same document and scale, again after a reload', async () => {
    await openPlayer();
    await show({ modals: [docModal(['pad_note'])] });
    const first = await canvasDigest('pad_note');
    expect(first.size[0]).toBeGreaterThan(0);
    await openPlayer();
    await show({ modals: [docModal(['pad_note'])] });
    expect(await canvasDigest('pad_note')).toEqual(first);
  }, 180_000);

  it('shows a crop with the source text clipped to the piece and without the overlay', async () => {
    await openPlayer();
    await show({ modals: [docModal(['stamp_card'])] });
    // The blue tape lies over the stamp, at (1000, 730) of the card.
    const [r, , b] = await pixelAt('stamp_card', 1000, 730);
    expect(b).toBeGreaterThan(r! + 60);

    await show({ modals: [docModal(['stamp_piece'])] });
    const piece = page.locator('.paper[data-doc="stamp_piece"]');
    await expect(piece.locator('[data-block="stamp"]').textContent()).resolves.toBe('PAID');
    await expect(
      piece.locator('.text').evaluate((layer) => getComputedStyle(layer).clipPath),
    ).resolves.toMatch(/^polygon\(/);
    const { x0, y0 } = await page.evaluate(() => {
      const outline = (window.lumo as Automation).game().documents.stamp_piece!.crop!.outline;
      return { x0: Math.min(...outline.map(([x]) => x)), y0: Math.min(...outline.map(([, y]) => y)) };
    });
    const [pr, , pb] = await pixelAt('stamp_piece', 1000 - x0, 730 - y0);
    expect(pb).toBeLessThan(pr!);
  });

  it('shrinks text that does not fit its box and clears the pending mark', async () => {
    await openPlayer();
    await show({ modals: [docModal(['pad_note'])] });
    const body = page.locator('.paper[data-doc="pad_note"] [data-block="body"]');
    const fitted = await body.evaluate((block) => ({
      size: parseFloat(block.style.fontSize),
      overhang: block.scrollHeight - block.clientHeight,
    }));
    expect(fitted.size).toBeLessThan(50);
    expect(fitted.size).toBeGreaterThanOrEqual(10);
    expect(fitted.size % 2).toBe(0);
    expect(fitted.overhang).toBeLessThanOrEqual(2);
    await expect(page.locator('[data-pending]').count()).resolves.toBe(0);
  });

  it('pages with the pager and the arrow keys, clamped at both ends', async () => {
    await openPlayer();
    await show({ modals: [docModal(['pad_note', 'till_receipt', 'foil'])] });
    const viewer = page.locator('.viewer[data-modal="doc"]');
    const number = viewer.locator('[data-page]');
    const previous = viewer.locator('[data-action="previous-page"]');
    const next = viewer.locator('[data-action="next-page"]');
    await expect(number.textContent()).resolves.toBe('1 / 3');
    await expect(previous.isDisabled()).resolves.toBe(true);
    await page.keyboard.press('ArrowRight');
    await expect(number.textContent()).resolves.toBe('2 / 3');
    await expect(viewer.locator('.paper').getAttribute('data-doc')).resolves.toBe('till_receipt');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await expect(number.textContent()).resolves.toBe('3 / 3');
    await expect(next.isDisabled()).resolves.toBe(true);
    await previous.click();
    await expect(number.textContent()).resolves.toBe('2 / 3');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await expect(number.textContent()).resolves.toBe('1 / 3');
  });

  it.each(['Escape', 'Enter', ' '])('closes on %j', async (key) => {
    await openPlayer();
    await show({ modals: [docModal(['pad_note', 'foil'])] });
    await page.keyboard.press(key);
    await page.locator('.viewer').waitFor({ state: 'detached' });
  });

  it('shows an item without pages by its icon as a photo, without a pager', async () => {
    await openPlayer();
    await withItems(['towel'], 'towel');
    const viewer = page.locator('.viewer[data-modal="doc"]');
    const icon = await page.evaluate(() => (window.lumo as Automation).game().items.towel!.icon);
    await expect(viewer.locator('.photo-box img.photo').getAttribute('src')).resolves.toBe(icon);
    await expect(viewer.locator('.pager').count()).resolves.toBe(0);
    await expect(viewer.locator('.paper').count()).resolves.toBe(0);
  });

  it('draws every fixture document without a problem, shown for a look at two window sizes', async () => {
    const ids = Object.keys(fixtureDocuments);
    for (const size of sizes) {
      await openPlayer(size);
      await withItems(['papers'], 'papers');
      for (const [index, id] of ids.entries()) {
        await rendered();
        await expect(page.locator('.viewer .paper').getAttribute('data-doc')).resolves.toBe(id);
        await page.screenshot({
          path: join(screenshots, `${size.width}x${size.height}-${index + 1}-${id}.png`),
        });
        await page.keyboard.press('ArrowRight');
      }
    }
    expect(browser.problems).toEqual([]);
  }, 300_000);
});
