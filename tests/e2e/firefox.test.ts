// The web player in a third engine, Debian's Firefox ESR, one browser for the whole file: the fixture
// game through a film to another scene; Wendelmoor as it ships played from the title to the outro by
// clicks, switched to German and Russian with every text in the language, and every document of it
// drawn as paper. No console error anywhere. Screenshots land in build/test-reports/firefox.
import { join, resolve } from 'node:path';
import type { Page } from 'puppeteer-core';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import type { Automation } from 'lumo/runtime/dev';
import { serveAssets, type AssetServer } from './support/assetServer';
import { releaseExecutable } from './support/desktop';
import { drive, screenshotTo } from './support/driver';
import { openFirefox, type Firefox, type Tab } from './support/firefox';
import { strayTexts } from './support/locale';
import { hostStatically, type StaticHost } from './support/staticHost';
import { playToTheOutro } from './support/walkthrough';
import {
  lumoGame,
  settled,
  showScenario,
  startNewGame,
  switchLanguage,
  waitForScene,
  walkTo,
} from './support/wendelmoor';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/firefox');

let firefox: Firefox;
beforeAll(async () => {
  firefox = await openFirefox();
});
afterAll(async () => {
  await firefox?.close();
});

// Each test in a tab of its own, closed after it.
let opened: Tab | undefined;
afterEach(async () => {
  await opened?.page.close();
  opened = undefined;
});

async function openTab(width: number, height: number): Promise<Tab> {
  opened = await firefox.openTab(width, height);
  return opened;
}

async function openTitle(page: Page, origin: string): Promise<void> {
  await page.goto(`${origin}/game/index.html`);
  await drive(page).waitFor('.lumo-root[data-screen="title"]');
}

describe('the fixture game in Firefox ESR', () => {
  let host: StaticHost;
  beforeAll(async () => {
    host = await hostStatically('firefox');
  });
  afterAll(async () => {
    await host?.stop();
  });

  test('plays into a second scene through its film and switches language', { timeout: 120_000 }, async () => {
    const { page, problems } = await openTab(1280, 800);
    await page.goto(`${host.origin}/game/`);
    await startNewGame(page);
    // The way out through the front door is the one with a film.
    await page.evaluate(async () => {
      const lumo = window.lumo as Automation;
      const now = lumo.state();
      await lumo.show({ state: { ...now, flags: [...now.flags, 'door_unlocked'] } });
    });
    await waitForScene(page, (await lumoGame(page)).start.scene);
    const played: string[] = [];
    await page.exposeFunction('filmPlayed', (src: string) => played.push(src));
    await page.evaluate(() =>
      document.addEventListener(
        'playing',
        (event) =>
          (window as unknown as { filmPlayed(src: string): void }).filmPlayed(
            (event.target as HTMLVideoElement).currentSrc,
          ),
        true,
      ),
    );
    await walkTo(page, 'landing');
    expect(played.some((src) => src.includes('/assets/hall-landing-'))).toBe(true);
    await screenshotTo(page, join(screenshots, 'landing.png'));

    await switchLanguage(page, 'de-DE');
    await page.waitForFunction(() => document.querySelector('.lumo-root')?.getAttribute('lang') === 'de-DE');
    await screenshotTo(page, join(screenshots, 'pause-in-german.png'));
    expect(await page.evaluate(() => (window.lumo as Automation).missing())).toEqual([]);
    expect(problems).toEqual([]);
  });
});

describe('Wendelmoor in Firefox ESR', () => {
  let server: AssetServer;
  beforeAll(async () => {
    server = await serveAssets(releaseExecutable);
  });
  afterAll(async () => {
    await server?.stop();
  });

  test('is played from the title to the outro by clicks alone', { timeout: 900_000 }, async () => {
    const { page, problems } = await openTab(1600, 900);
    await openTitle(page, server.origin);
    await playToTheOutro(page, screenshots);
    expect(problems).toEqual([]);
  });

  test('reads in German and then Russian once switched in the settings', { timeout: 120_000 }, async () => {
    const { page, problems } = await openTab(1280, 800);
    await openTitle(page, server.origin);
    await startNewGame(page);
    for (const locale of ['de-DE', 'ru-RU']) {
      await switchLanguage(page, locale);
      expect(await page.evaluate(() => document.querySelector('.lumo-root')?.getAttribute('lang'))).toBe(
        locale,
      );
      expect(await strayTexts(page, locale), `pause menu in ${locale}`).toEqual([]);
      await drive(page).click('[data-action="resume"]');
      await drive(page).waitFor('[data-modal="pause"]', { state: 'detached' });
      await settled(page);
      expect(await strayTexts(page, locale), `play in ${locale}`).toEqual([]);
      await screenshotTo(page, join(screenshots, `play-${locale}.png`));
    }
    expect(await page.evaluate(() => (window.lumo as Automation).missing())).toEqual([]);
    expect(problems).toEqual([]);
  });

  test('draws every paper document, the same pixels each time', { timeout: 300_000 }, async () => {
    const { page, problems } = await openTab(1600, 900);
    await openTitle(page, server.origin);
    const game = await lumoGame(page);
    // Photos with text laid over them are pictures, not paper.
    const ids = Object.entries(game.documents)
      .filter(([, document]) => document.photo === undefined)
      .map(([id]) => id);
    expect(ids.length).toBeGreaterThan(0);
    // Headed by the name of the item that carries the sheet, as examining it would show it.
    const carrier = (id: string) =>
      Object.values(game.items).find((item) => JSON.stringify(item).includes(`"doc:${id}"`));
    const showDocument = (id: string) =>
      showScenario(page, {
        modals: [{ type: 'doc', title: carrier(id)?.name ?? '', pages: [`doc:${id}`], caption: '' }],
      });
    /** The drawn sheet's size and a digest of its pixels. */
    const sheet = (id: string) =>
      page.evaluate(async (doc) => {
        const canvas = document.querySelector<HTMLCanvasElement>(`.paper[data-doc="${doc}"] canvas`);
        if (canvas === null) return undefined;
        const data = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height).data;
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', data));
        const inked = data.some((value, index) => index % 4 === 3 && value > 0);
        return { size: [canvas.width, canvas.height], inked, digest: Array.from(digest).join('.') };
      }, id);
    for (const id of ids) {
      await showDocument(id);
      await settled(page);
      const first = await sheet(id);
      expect(first, id).toMatchObject({ inked: true });
      expect(await page.$$eval('[data-pending]', (pending) => pending.length), id).toBe(0);
      await screenshotTo(page, join(screenshots, 'paper', `${id}.png`));
      await showScenario(page, {});
      await showDocument(id);
      await settled(page);
      expect(await sheet(id), id).toEqual(first);
    }
    expect(await page.evaluate(() => (window.lumo as Automation).missing())).toEqual([]);
    expect(problems).toEqual([]);
  });
});
