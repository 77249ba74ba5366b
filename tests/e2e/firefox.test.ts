// The web player in a third engine, Debian's Firefox ESR: from the title into play, through a film to
// another scene by clicks at computed points, and the language switched, with no console error.
import { join, resolve } from 'node:path';
import type { Page } from 'puppeteer-core';
import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import {
  exitZones,
  findRoute,
  hotspotAnchor,
  type ExitDir,
  type GameDefinition,
  type Point,
} from 'lumo/engine';
import type { Automation } from 'lumo/runtime/dev';
import { openFirefox, type Firefox } from './support/firefox';
import { hostStatically, type StaticHost } from './support/staticHost';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/firefox');

const game = (page: Page) => page.evaluate(() => (window.lumo as Automation).game());
const state = (page: Page) => page.evaluate(() => (window.lumo as Automation).state());

async function waitForScene(page: Page, scene: string): Promise<void> {
  await page.waitForSelector(`.stage[data-scene="${scene}"]:not([data-pending])`, { timeout: 20_000 });
  await page.waitForFunction(() => document.querySelector('[data-transition]') === null, { timeout: 20_000 });
}

async function clickPhoto(page: Page, [u, v]: Point): Promise<void> {
  const box = await (await page.$('.stage'))?.boundingBox();
  if (box === undefined || box === null) throw new Error('no photo on the page');
  await page.mouse.click(box.x + u * box.width, box.y + v * box.height);
}

/** The shortest way through exits and doorways, each clicked where a player would. */
async function walkTo(page: Page, definition: GameDefinition, scene: string): Promise<void> {
  const route = findRoute(definition, await state(page), scene);
  if (route === undefined) throw new Error(`no way to ${scene}`);
  for (const step of route) {
    if (step.kind === 'exit') {
      const zone = exitZones[step.id as ExitDir];
      await clickPhoto(page, [(zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2]);
    } else {
      const anchor = hotspotAnchor(definition, await state(page), step.id);
      if (anchor === undefined) throw new Error(`${step.id} cannot be clicked`);
      await clickPhoto(page, anchor);
    }
    await waitForScene(page, step.to);
  }
}

describe('the web player in Firefox ESR', () => {
  let host: StaticHost;
  let firefox: Firefox;
  beforeAll(async () => {
    host = await hostStatically('firefox');
    firefox = await openFirefox();
  });
  afterAll(async () => {
    await firefox?.close();
    await host?.stop();
  });

  test('plays into a second scene through its film and switches language', { timeout: 120_000 }, async () => {
    const { page } = firefox;
    await page.goto(`${host.origin}/game/`);
    await page.locator('[data-action="new-game"]').click();
    await page.waitForSelector('.lumo-root[data-screen="intro"]');
    while ((await page.$('.lumo-root[data-screen="play"]')) === null) {
      await page.locator('[data-action="story-next"]').click();
      await new Promise((done) => setTimeout(done, 300));
    }
    const definition = await game(page);
    await waitForScene(page, definition.start.scene);
    // The way out through the front door is the one with a film.
    await page.evaluate(async () => {
      const lumo = window.lumo as Automation;
      const now = lumo.state();
      await lumo.show({ state: { ...now, flags: [...now.flags, 'door_unlocked'] } });
    });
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
    await walkTo(page, definition, 'landing');
    expect(played.some((src) => src.includes('/assets/hall-landing-'))).toBe(true);
    await page.screenshot({ path: join(screenshots, 'landing.png') });

    await page.keyboard.press('Escape');
    await page.locator('[data-modal="pause"] [data-action="settings"]').click();
    await page.locator('[data-language]').click();
    await page.locator('[data-language-option="de-DE"]').click();
    await page.locator('[data-action="save-settings"]').click();
    await page.waitForFunction(() => document.querySelector('.lumo-root')?.getAttribute('lang') === 'de-DE');
    await page.screenshot({ path: join(screenshots, 'pause-in-german.png') });
    expect(firefox.problems).toEqual([]);
  });
});
