// Documents drawn as paper in Chromium: reproducible pixels, the same with the texture computed in
// the workers as on the page, a page that keeps running while a sheet is drawn, crops, the
// viewer's pager and keys, and a screenshot of every fixture document at two window sizes
// (build/test-reports/paper).
import { createHash } from 'node:crypto';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { ModalRequest } from 'lumo/runtime';
import { paperPixels } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { fixtureDocuments } from '../fixtures/documents';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/paper');
const sizes = [
  { width: 1600, height: 900 },
  { width: 900, height: 1200 },
];

const session = usePlayerSession({ screenshots });
let page: Page;
beforeEach(() => {
  page = session.page;
});

async function openPlayer(size = sizes[0]!): Promise<void> {
  await page.setViewportSize(size);
  await page.goto(`${session.server.origin}/game/index.html`);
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

/** The drawn canvas of a shown document, as a SHA-256 digest of its pixels and its size. */
const canvasDigest = (id: string, region?: { x: number; y: number; w: number; h: number }) =>
  page.evaluate(
    async ({ doc, region }) => {
      const canvas = document.querySelector<HTMLCanvasElement>(`.paper[data-doc="${doc}"] canvas`)!;
      const { x, y, w, h } = region ?? { x: 0, y: 0, w: canvas.width, h: canvas.height };
      const data = canvas.getContext('2d')!.getImageData(x, y, w, h).data;
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', data));
      return {
        size: [canvas.width, canvas.height],
        digest: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join(''),
      };
    },
    { doc: id, region },
  );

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

/** The texture workers, once the page has started them. */
const textureWorkers = () => page.workers().filter((worker) => /texture\.worker/.test(worker.url()));
/** One texture worker per core, up to two. */
const workersPerPage = () => page.evaluate(() => Math.min(2, navigator.hardwareConcurrency || 1));

/** Window size and device pixel ratio together, as a display with that ratio would report them. */
async function emulateDisplay(width: number, height: number, deviceScaleFactor: number): Promise<void> {
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setDeviceMetricsOverride', {
    width,
    height,
    deviceScaleFactor,
    mobile: false,
  });
}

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

  it('draws sheets over textures from the workers with the pixels of the page alone, and of Node', async () => {
    const ids = ['pad_note', 'stamp_card', 'stamp_piece', 'till_receipt'];
    const digests = async () => {
      const all: Record<string, Awaited<ReturnType<typeof canvasDigest>>> = {};
      for (const id of ids) {
        await show({ modals: [docModal([id])] });
        all[id] = await canvasDigest(id);
      }
      return all;
    };
    await openPlayer();
    const inWorker = await digests();
    // Large enough that the two workers share out its texture.
    expect(inWorker.pad_note!.size[0]! * inWorker.pad_note!.size[1]!).toBeGreaterThanOrEqual(250_000);
    expect(textureWorkers()).toHaveLength(await workersPerPage());

    // Away from its jagged ends the receipt is texture alone: the bytes Node computes for it.
    const receipt = fixtureDocuments.till_receipt!;
    const [w, h] = receipt.size!;
    const scale = inWorker.till_receipt!.size[0]! / w;
    const box = {
      x: Math.round(100 * scale),
      y: Math.round(200 * scale),
      w: Math.round(400 * scale),
      h: Math.round(300 * scale),
    };
    const texture = paperPixels(receipt.surface!, w, h, scale);
    const rows = Array.from({ length: box.h }, (_, row) => {
      const start = ((box.y + row) * texture.width + box.x) * 4;
      return texture.data.subarray(start, start + box.w * 4);
    });
    const expected = createHash('sha256');
    rows.forEach((row) => expected.update(row));
    await show({ modals: [docModal(['till_receipt'])] });
    expect((await canvasDigest('till_receipt', box)).digest).toBe(expected.digest('hex'));

    // A browser without workers: the page draws the same sheets itself.
    await page.addInitScript(() => Reflect.deleteProperty(window, 'Worker'));
    await openPlayer();
    expect(await digests()).toEqual(inWorker);
    expect(textureWorkers()).toEqual([]);
  }, 240_000);

  it('starts the texture workers in play, before any document is opened', async () => {
    await openPlayer();
    await show({});
    // The warm-up waits for the page to be idle: a few seconds at most.
    await expect.poll(() => textureWorkers().length, { timeout: 10_000 }).toBe(await workersPerPage());
    await expect(page.locator('.paper').count()).resolves.toBe(0);
  });

  it('keeps the page running while a sheet is drawn at scale 2', async () => {
    await openPlayer();
    await emulateDisplay(900, 700, 1);
    await show({ modals: [docModal(['pad_note'])] });
    const sheetWidth = () =>
      page.evaluate(
        () => document.querySelector<HTMLCanvasElement>('.paper[data-doc="pad_note"] canvas')!.width,
      );
    expect(await sheetWidth()).toBeLessThanOrEqual(1000);

    // A chain of timers beside the drawing, counting the turns in which the sheet was still on its way.
    await page.evaluate(() => {
      const record = { pendingTurns: 0, running: true };
      Object.assign(window, { turnRecord: record });
      const turn = () => {
        if (document.querySelector('.paper[data-doc="pad_note"][data-pending]')) record.pendingTurns++;
        if (record.running) setTimeout(turn, 0);
      };
      turn();
    });
    await emulateDisplay(1800, 1700, 2);
    await rendered();
    const record = await page.evaluate(() => {
      const turns = (window as unknown as { turnRecord: { pendingTurns: number; running: boolean } })
        .turnRecord;
      turns.running = false;
      return turns;
    });
    expect(await sheetWidth()).toBe(2000);
    // Drawn on the page, the sheet would take one long task and no turn would see it pending.
    expect(record.pendingTurns).toBeGreaterThanOrEqual(3);
    expect(textureWorkers()).toHaveLength(await workersPerPage());
  }, 120_000);

  it('keeps the text hidden until its paper is drawn under it', async () => {
    await openPlayer();
    // A chain of timers from before the document opens, noting each turn in which its view was up
    // without a sheet in it, and whether the text could be seen then.
    await page.evaluate(() => {
      const record = { undrawnTurns: 0, textSeen: 0, running: true };
      Object.assign(window, { sheetRecord: record });
      const turn = () => {
        const view = document.querySelector('.paper[data-doc="pad_note"]');
        if (view && !view.querySelector('canvas')) {
          record.undrawnTurns++;
          const text = view.querySelector('.block')!;
          if (text.checkVisibility({ visibilityProperty: true })) record.textSeen++;
        }
        if (record.running) setTimeout(turn, 0);
      };
      turn();
    });
    await show({ modals: [docModal(['pad_note'])] });
    const record = await page.evaluate(() => {
      const turns = (
        window as unknown as { sheetRecord: { undrawnTurns: number; textSeen: number; running: boolean } }
      ).sheetRecord;
      turns.running = false;
      return turns;
    });
    expect(record.undrawnTurns).toBeGreaterThan(0);
    expect(record.textSeen).toBe(0);
    await expect(page.locator('.paper[data-doc="pad_note"] .block').first().isVisible()).resolves.toBe(true);
  }, 120_000);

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
    // The next page is drawn out of sight before it is turned to.
    await rendered();
    const upcoming = viewer.locator('.paper[data-doc="till_receipt"][aria-hidden="true"]');
    await expect(upcoming.locator('canvas').count()).resolves.toBe(1);
    await expect(upcoming.locator('.page.waiting').count()).resolves.toBe(0);
    await page.keyboard.press('ArrowRight');
    await expect(number.textContent()).resolves.toBe('2 / 3');
    await expect(viewer.locator('.paper:not([aria-hidden])').getAttribute('data-doc')).resolves.toBe(
      'till_receipt',
    );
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
        await expect(
          page.locator('.viewer .paper:not([aria-hidden])').getAttribute('data-doc'),
        ).resolves.toBe(id);
        await page.screenshot({
          path: join(screenshots, `${size.width}x${size.height}-${index + 1}-${id}.png`),
        });
        await page.keyboard.press('ArrowRight');
      }
    }
    expect(session.browser.problems).toEqual([]);
  }, 300_000);
});
