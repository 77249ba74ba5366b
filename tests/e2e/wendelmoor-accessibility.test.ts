// Wendelmoor as it ships, scanned with axe on every screen and dialog, in both themes, at desktop and
// phone size: no serious or critical violation. Then the keyboard paths a screen reader user takes
// through the locks and the document viewer, in the real browser where buttons press themselves.
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { ModalRequest } from 'lumo/runtime';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { beforeTheCall, walkthrough } from '../../games/wendel/src/testing/walkthrough';
import { seriousViolations } from './support/axe';
import { releaseExecutable } from './support/desktop';
import { openPlayerPage, phoneSize, type ViewSize } from './support/player';
import { usePlayerSession } from './support/session';
import { clickHotspot, lumoGame, lumoState, settled, shoot, showScenario } from './support/wendelmoor';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/wendelmoor-accessibility');
const desktop: ViewSize = { width: 1600, height: 900 };
const themes = ['dark', 'light'] as const;

const session = usePlayerSession({ executable: releaseExecutable });
let page: Page;
beforeEach(() => {
  page = session.page;
});

interface View {
  name: string;
  scenario: Scenario;
  /** A last step after the scenario, such as opening a list. */
  then?: () => Promise<unknown>;
}

const inPlay = (modals: ModalRequest[] = []): Scenario => ({ steps: beforeTheCall, modals });

const views: View[] = [
  { name: 'intro', scenario: { screen: 'intro' } },
  { name: 'play', scenario: inPlay() },
  { name: 'play-held', scenario: { steps: beforeTheCall, held: 'earring' } },
  { name: 'pause', scenario: inPlay([{ type: 'pause' }]) },
  { name: 'settings', scenario: inPlay([{ type: 'pause' }, { type: 'settings' }]) },
  {
    name: 'settings-languages',
    scenario: inPlay([{ type: 'pause' }, { type: 'settings' }]),
    then: () => page.locator('[data-language]').click(),
  },
  { name: 'help', scenario: inPlay([{ type: 'pause' }, { type: 'help' }]) },
  { name: 'restart', scenario: inPlay([{ type: 'pause' }, { type: 'restart' }]) },
  { name: 'quit', scenario: inPlay([{ type: 'quit' }]) },
  ...(['journal', 'evidence', 'people', 'notebook'] as const).map((tab) => ({
    name: `casefile-${tab}`,
    scenario: inPlay([{ type: 'casefile' }]),
    then: () => page.locator(`[data-tab="${tab}"]`).click(),
  })),
  { name: 'document', scenario: { steps: beforeTheCall, examine: 'betting_slip' } },
  { name: 'document-photo', scenario: { steps: beforeTheCall, examine: 'earring' } },
  ...['backpack', 'diary', 'daughter_phone', 'final_call'].map((id) => ({
    name: `puzzle-${id}`,
    scenario: inPlay([{ type: 'puzzle', id }]),
  })),
  { name: 'ending', scenario: { steps: walkthrough, screen: 'ending' } },
];

/** Opens the page with the theme stored in the game's settings. */
async function openIn(size: ViewSize, theme: (typeof themes)[number]): Promise<void> {
  await openPlayerPage(page, session.server.origin, size);
  await page.evaluate(
    (settings) => localStorage.setItem('wendel.settings', settings),
    JSON.stringify({ locale: 'en-US', theme, voiceVolume: 1, effectsVolume: 0.5 }),
  );
  await page.reload();
  await page.locator('.lumo-root[data-screen="title"]').waitFor();
}

describe.each(themes)('Wendelmoor in the %s theme', (theme) => {
  it.each([
    ['desktop', desktop],
    ['phone', phoneSize],
  ] as const)(
    'has no serious or critical accessibility violation on any screen or dialog at %s size',
    async (sizeName, size) => {
      await openIn(size, theme);
      const found: string[] = [];
      const look = async (name: string) => {
        await shoot(page, resolve(screenshots, `${theme}-${sizeName}-${name}.png`));
        found.push(...(await seriousViolations(page, `${theme} ${sizeName} ${name}`)));
      };
      await look('title');
      for (const view of views) {
        await showScenario(page, view.scenario);
        await view.then?.();
        await look(view.name);
      }
      expect(found).toEqual([]);
      expect(session.browser.problems).toEqual([]);
    },
    300_000,
  );
});

describe('Wendelmoor by keyboard', () => {
  const ticks = () => page.evaluate(() => (window.lumo as Automation).state().ticks);

  it('turns a wheel with the arrows, steps back with Enter, and pages a document with Enter', async () => {
    await openPlayerPage(page, session.server.origin, desktop);
    await showScenario(page, inPlay([{ type: 'puzzle', id: 'backpack' }]));
    const lock = page.locator('[data-modal="lock"]');
    const before = await ticks();
    const wheel = lock.locator('[data-wheel="0"] [role="spinbutton"]');
    await wheel.focus();
    await page.keyboard.press('ArrowDown');
    await expect.poll(() => wheel.getAttribute('aria-valuenow')).toBe('9');
    await lock.locator('[data-action="step-back"]').focus();
    await page.keyboard.press('Enter');
    await expect.poll(() => lock.count()).toBe(0);
    // Stepping back is no attempt: the clock has not moved.
    expect(await ticks()).toBe(before);

    await showScenario(page, { steps: beforeTheCall, examine: 'betting_slip' });
    await page.locator('[data-action="next-page"]').focus();
    await page.keyboard.press('Enter');
    await expect.poll(() => page.locator('[data-page]').textContent()).toBe('2 / 2');
    await page.locator('[data-action="previous-page"]').focus();
    await page.keyboard.press('Space');
    await expect.poll(() => page.locator('[data-page]').textContent()).toBe('1 / 2');
    await expect(page.locator('[data-modal="doc"]').count()).resolves.toBe(1);
    await settled(page);
    expect(session.browser.problems).toEqual([]);
  });

  it('fades an older hint line like any other older line', async () => {
    await openPlayerPage(page, session.server.origin, desktop);
    await showScenario(page, { steps: beforeTheCall.slice(0, 6) });
    await page.keyboard.press('h');
    await page.locator('.log .line.hint:not(.faded)').waitFor();
    // Any look in the room writes the next line under the hint.
    const [game, state] = await Promise.all([lumoGame(page), lumoState(page)]);
    const looks = game.scenes[state.scene]!.hotspots.map((hotspot) => hotspot.id);
    for (const hotspot of looks) {
      if (
        await clickHotspot(page, hotspot).then(
          () => true,
          () => false,
        )
      )
        break;
    }
    await page.locator('.log .line.hint.faded').waitFor();
    await settled(page);
    const colours = await page.evaluate(() =>
      [...document.querySelectorAll('.log .line.faded')].map((line) => getComputedStyle(line).color),
    );
    expect(new Set(colours).size).toBe(1);
    expect(session.browser.problems).toEqual([]);
  });
});
