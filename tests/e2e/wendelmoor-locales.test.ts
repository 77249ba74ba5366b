// Wendelmoor as it ships, in German and Russian, in Chromium: the language switched through the
// pause menu's settings changes every text on the screen at once, every screen reads in the new
// language at desktop and phone sizes without a control overflowing or a glyph from a system face,
// journal lines are voiced in the language, and the address can hand a language over.
// Screenshots land in build/test-reports/locales for a look by eye.
import { mkdir } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { beforeTheCall } from '../../games/wendel/src/testing/walkthrough';
import { serveAssets, type AssetServer } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';
import { releaseExecutable } from './support/desktop';
import { overflowingControls, strayTexts, systemFaceTexts } from './support/locale';
import { desktopSize, openPlayerPage, phoneSize, type ViewSize } from './support/player';
import { settled, switchLanguage } from './support/wendelmoor';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/locales');
const sizes: [string, ViewSize][] = [
  ['desktop', desktopSize],
  ['wide', { width: 1600, height: 900 }],
  ['phone', phoneSize],
];
let server: AssetServer;

beforeAll(async () => {
  server = await serveAssets(releaseExecutable);
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await server?.stop();
});

const root = (page: Page, screen: string) => page.locator(`.lumo-root[data-screen="${screen}"]`);
const action = (page: Page, name: string) => page.locator(`[data-action="${name}"]`);

/** Waits for the player to settle and every finite animation to end, then takes the picture. */
async function shoot(page: Page, name: string): Promise<void> {
  await settled(page);
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

const show = (page: Page, scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);

/** From the title through the story pages into play, by presses. */
async function playNewGame(page: Page): Promise<void> {
  await action(page, 'new-game').click();
  await root(page, 'intro').waitFor();
  while (!(await root(page, 'play').isVisible())) {
    await action(page, 'story-next').click();
    await page.waitForTimeout(300);
  }
}

/** A state well into the case: items in the bag, journal entries, evidence, people met. */
const midCase = beforeTheCall.slice(0, 16);

/** Lena's phone picked up once it has charge, as the desk's phone does. */
const onThePhone: Scenario = {
  steps: beforeTheCall,
  commands: [
    { type: 'goto', scene: 'bedroom_desk' },
    { type: 'click', hotspot: 'phone' },
  ],
};

/** Unlocks the phone, opens the dialler and calls the number. */
async function dial(page: Page, number: string): Promise<void> {
  await page.keyboard.type('2709');
  await page.locator('[data-action="open-dialer"]').click();
  await page.keyboard.type(number);
  await page.locator('[data-modal="phone"] [data-action="call"]').click();
}

/** The screens to read in each language, each reached by a scenario and optional presses. */
const screens: { name: string; scenario: Scenario; then?: (page: Page) => Promise<unknown> }[] = [
  { name: 'title', scenario: { steps: midCase, screen: 'title' } },
  { name: 'play', scenario: { steps: midCase } },
  { name: 'document-handwritten', scenario: { steps: midCase, examine: 'brother_list' } },
  { name: 'document-printed', scenario: { steps: midCase, examine: 'receipt' } },
  ...(['journal', 'evidence', 'people', 'notebook'] as const).map((tab) => ({
    name: `casefile-${tab}`,
    scenario: { steps: midCase, modals: [{ type: 'casefile' as const }] },
    then: (page: Page) => page.locator(`[data-tab="${tab}"]`).click(),
  })),
  { name: 'phone-locked', scenario: onThePhone, then: (page) => page.keyboard.type('1111') },
  { name: 'phone-dialler', scenario: onThePhone, then: (page) => dial(page, '030123') },
  {
    name: 'call',
    scenario: onThePhone,
    then: async (page) => {
      await dial(page, '017643029815');
      await page.locator('[data-modal="phone"]').waitFor({ state: 'detached' });
      await page.locator('[data-modal="conversation"], [data-modal="dialogue"]').first().waitFor();
    },
  },
];

/** The addresses of the voice recordings the page has asked for, in order. */
function watchRecordings(page: Page): string[] {
  const asked: string[] = [];
  page.on('request', (request) => {
    if (request.url().endsWith('.mp3')) asked.push(new URL(request.url()).pathname);
  });
  return asked;
}

describe('switching the language in the settings', () => {
  let browser: Browser;
  let page: Page;
  let recordings: string[];

  beforeAll(async () => {
    browser = await openBrowser();
    page = browser.page;
    recordings = watchRecordings(page);
    await openPlayerPage(page, server.origin, desktopSize);
    expect(await strayTexts(page, 'en-US')).toEqual([]);
    await playNewGame(page);
  });

  afterAll(async () => {
    await browser?.close();
  });

  // German first, then Russian from German: one player, as someone trying the languages would.
  describe.each(['de-DE', 'ru-RU'])('to %s', (locale) => {
    it('changes every text of the pause menu and the play screen at once', async () => {
      await page.setViewportSize(desktopSize);
      await show(page, { steps: midCase });
      const before = await page.locator('.lumo-root').getAttribute('lang');
      expect(before).not.toBe(locale);
      expect(await strayTexts(page, before!)).toEqual([]);

      await switchLanguage(page, locale);
      await expect(page.locator('.lumo-root').getAttribute('lang')).resolves.toBe(locale);
      expect(await strayTexts(page, locale)).toEqual([]);
      await action(page, 'resume').click();
      await page.locator('[data-modal="pause"]').waitFor({ state: 'detached' });
      expect(await strayTexts(page, locale)).toEqual([]);
      expect(await page.evaluate(() => (window.lumo as Automation).missing())).toEqual([]);
      expect(browser.problems).toEqual([]);
    });

    it('voices the next journal line in the language', async () => {
      const asked = recordings.length;
      // Reading the pawn ticket through the glasses: a journal line with a recording.
      await show(page, {
        steps: midCase,
        commands: [
          { type: 'goto', scene: 'hall_sideboard' },
          { type: 'use', item: 'pawn_ticket', hotspot: 'glasses' },
        ],
      });
      const line = new RegExp(
        `^/assets/voice/${locale}/scene\\.hall_sideboard\\.glasses\\.use\\.pawn_ticket\\.b0\\.journal-[\\w-]+\\.mp3$`,
      );
      await expect
        .poll(() => recordings.slice(asked), { timeout: 10_000 })
        .toContainEqual(expect.stringMatching(line));
      expect(
        recordings.slice(asked).filter((address) => !address.startsWith(`/assets/voice/${locale}/`)),
      ).toEqual([]);
    });

    it.each(sizes)(
      'reads on every screen at %s size, nothing spilling, no glyph from a system face',
      async (sizeName, size) => {
        await page.setViewportSize(size);
        const spilling: string[] = [];
        const systemFaces: string[] = [];
        for (const screen of screens) {
          await show(page, screen.scenario);
          await screen.then?.(page);
          await shoot(page, `${locale}-${sizeName}-${screen.name}`);
          expect(await strayTexts(page, locale), screen.name).toEqual([]);
          if (sizeName === 'phone') {
            spilling.push(...(await overflowingControls(page)).map((found) => `${screen.name}: ${found}`));
          }
          if (sizeName === 'desktop') {
            systemFaces.push(...(await systemFaceTexts(page)).map((found) => `${screen.name}: ${found}`));
          }
        }
        expect(spilling).toEqual([]);
        expect(systemFaces).toEqual([]);
        expect(browser.problems).toEqual([]);
      },
      240_000,
    );
  });
});

describe('the address parameter locale', () => {
  let browser: Browser;

  beforeAll(async () => {
    browser = await openBrowser();
  });

  afterAll(async () => {
    await browser?.close();
  });

  it('starts a first visit in Russian and keeps Russian on the next visit without it', async () => {
    const { page } = browser;
    await openPlayerPage(page, server.origin, desktopSize, '?locale=ru-RU');
    await expect(page.locator('.lumo-root').getAttribute('lang')).resolves.toBe('ru-RU');
    expect(await strayTexts(page, 'ru-RU')).toEqual([]);
    await playNewGame(page);
    expect(await strayTexts(page, 'ru-RU')).toEqual([]);
    const stored = await page.evaluate(() => localStorage.getItem('wendel.settings'));
    expect(JSON.parse(stored ?? '{}')).toMatchObject({ locale: 'ru-RU' });

    await openPlayerPage(page, server.origin, desktopSize);
    await expect(page.locator('.lumo-root').getAttribute('lang')).resolves.toBe('ru-RU');
    expect(await strayTexts(page, 'ru-RU')).toEqual([]);
    expect(browser.problems).toEqual([]);
  });
});
