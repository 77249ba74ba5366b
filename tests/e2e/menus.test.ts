// The menus, settings and case file in Chromium: a keyboard-only round through them, an
// accessibility scan of every dialog in both themes, and screenshots at desktop and phone size
// (build/test-reports/menus) for a look by eye.
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { ModalRequest } from 'lumo/runtime';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { fixtureWalkthrough } from '../fixtures/walkthrough';
import { seriousViolations } from './support/axe';
import { animationsEnded } from './support/player';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/menus');
const desktop = { width: 1600, height: 900 };
const phone = { width: 390, height: 844 };
const themes = ['dark', 'light'] as const;
type Theme = (typeof themes)[number];

const session = usePlayerSession({ screenshots });
let page: Page;

beforeEach(() => {
  page = session.page;
});

const root = (screen: string) => page.locator(`.lumo-root[data-screen="${screen}"]`);
const modal = (type: string) => page.locator(`[data-modal="${type}"]`);
const rootClasses = () => page.evaluate(() => document.documentElement.className);
const focused = () =>
  page.evaluate(() => {
    const active = document.activeElement as HTMLElement | null;
    return {
      action: active?.dataset.action ?? '',
      tab: active?.dataset.tab ?? '',
      text: active?.textContent?.trim() ?? '',
      role: active?.getAttribute('role') ?? '',
    };
  });

/** Opens the player with the theme stored in its settings, and waits for the title. */
async function openPlayer(size: { width: number; height: number }, theme: Theme = 'dark'): Promise<void> {
  await page.setViewportSize(size);
  await page.goto(`${session.server.origin}/game/index.html`);
  await root('title').waitFor();
  if (theme === 'dark') return;
  await page.evaluate(
    (settings) => localStorage.setItem('fixture.settings', settings),
    JSON.stringify({ locale: 'en-US', theme, voiceVolume: 1, effectsVolume: 0.5 }),
  );
  await page.reload();
  await root('title').waitFor();
}

/** Presses Tab until the focused element matches, failing after a full round of the page. */
async function tabTo(selector: string, shift = false): Promise<void> {
  for (let presses = 0; presses < 30; presses++) {
    if (await page.evaluate((wanted) => document.activeElement?.matches(wanted) ?? false, selector)) return;
    await page.keyboard.press(shift ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reached ${selector}; focus is on ${JSON.stringify(await focused())}`);
}

/** Waits until every finite animation has ended, so a dialog is looked at fully faded in. */
async function settled(): Promise<void> {
  await animationsEnded(page);
}

async function shoot(name: string): Promise<void> {
  await settled();
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

const show = (scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);

describe('the menus by keyboard alone', () => {
  it('opens the menu, changes language and theme, reads the case file and starts over', async () => {
    await openPlayer(desktop);
    // Any pointer press on the way would show here.
    await page.evaluate(() => {
      (window as unknown as { pointerPresses: number }).pointerPresses = 0;
      window.addEventListener(
        'pointerdown',
        () => (window as unknown as { pointerPresses: number }).pointerPresses++,
        true,
      );
    });

    await tabTo('[data-action="new-game"]');
    await page.keyboard.press('Enter');
    await root('intro').waitFor();
    while (!(await root('play').isVisible())) {
      await page.keyboard.press('Enter');
      await page.waitForTimeout(700);
    }

    // The pause menu takes focus on its first button.
    await page.keyboard.press('Escape');
    await modal('pause').waitFor();
    expect(await focused()).toMatchObject({ action: 'resume' });
    await expect(page.locator('[role="dialog"]').getAttribute('aria-labelledby')).resolves.toBeTruthy();

    // Settings: the language list by arrows, the light theme, Save.
    await tabTo('[data-modal="pause"] [data-action="settings"]');
    await page.keyboard.press('Enter');
    await modal('settings').waitFor();
    expect(await focused()).toMatchObject({ text: 'English' });
    await page.keyboard.press('ArrowDown');
    await page.locator('[role="listbox"]').waitFor();
    expect(await focused()).toMatchObject({ role: 'listbox' });
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await expect(page.locator('[role="listbox"]').count()).resolves.toBe(0);
    expect(await focused()).toMatchObject({ text: 'Deutsch' });
    await tabTo('[data-theme-option="light"]');
    await page.keyboard.press('Enter');
    // Nothing changes before Save.
    expect(await rootClasses()).not.toContain('lumo-theme-light');
    await tabTo('[data-action="save-settings"]');
    await page.keyboard.press('Enter');
    await expect(modal('settings').count()).resolves.toBe(0);
    await expect(modal('pause').locator('.lumo-title').textContent()).resolves.toBe('Pause');
    await expect(page.locator('.lumo-root').getAttribute('lang')).resolves.toBe('de-DE');
    expect(await rootClasses()).toContain('lumo-theme-light');
    // Focus came back to the button that opened the settings.
    expect(await focused()).toMatchObject({ action: 'settings' });

    // The case file: its tab list by arrows.
    await tabTo('[data-modal="pause"] [data-action="case-file"]', true);
    await page.keyboard.press('Enter');
    await modal('casefile').waitFor();
    expect(await focused()).toMatchObject({ tab: 'journal', role: 'tab' });
    await expect(page.locator('.journal .entry').count()).resolves.toBeGreaterThan(0);
    await page.keyboard.press('ArrowRight');
    expect(await focused()).toMatchObject({ tab: 'evidence' });
    await expect(page.locator('.count').textContent()).resolves.toBe('0 von 2 Beweisstücken gefunden.');
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('.people .card-name').first().textContent()).resolves.toBe('Frau Pratt');
    await page.keyboard.press('ArrowRight');
    await expect(page.locator('.notebook').textContent()).resolves.toContain('Löffel');
    await page.keyboard.press('ArrowRight');
    expect(await focused()).toMatchObject({ tab: 'journal' });
    // Tab stays inside the dialog.
    for (let presses = 0; presses < 6; presses++) {
      await page.keyboard.press('Tab');
      const inside = await page.evaluate(() => Boolean(document.activeElement?.closest('[role="dialog"]')));
      expect(inside).toBe(true);
    }
    await page.keyboard.press('Escape');
    await expect(modal('casefile').count()).resolves.toBe(0);

    // Start over through the confirmation.
    await page.keyboard.press('Escape');
    await modal('pause').waitFor();
    await tabTo('[data-modal="pause"] [data-action="restart"]');
    await page.keyboard.press('Enter');
    await modal('restart').waitFor();
    expect(await focused()).toMatchObject({ action: 'confirm-restart' });
    await page.keyboard.press('Enter');
    await root('intro').waitFor();
    await expect(page.locator('[role="dialog"]').count()).resolves.toBe(0);

    expect(await page.evaluate(() => (window as unknown as { pointerPresses: number }).pointerPresses)).toBe(
      0,
    );
    expect(session.browser.problems).toEqual([]);
  });
});

/** The dialogs to look at, each as the modal stack that shows it and an optional last step. */
const dialogs: { name: string; modals: ModalRequest[]; then?: () => Promise<unknown> }[] = [
  { name: 'pause', modals: [{ type: 'pause' }] },
  { name: 'settings', modals: [{ type: 'pause' }, { type: 'settings' }] },
  {
    name: 'settings-languages',
    modals: [{ type: 'pause' }, { type: 'settings' }],
    then: () => page.locator('[data-language]').click(),
  },
  { name: 'help', modals: [{ type: 'pause' }, { type: 'help' }] },
  { name: 'restart', modals: [{ type: 'pause' }, { type: 'restart' }] },
  { name: 'quit', modals: [{ type: 'quit' }] },
  ...(['journal', 'evidence', 'people', 'notebook'] as const).map((tab) => ({
    name: `casefile-${tab}`,
    modals: [{ type: 'casefile' as const }],
    then: () => page.locator(`[data-tab="${tab}"]`).click(),
  })),
  {
    name: 'document',
    modals: [
      {
        type: 'doc',
        title: 'item.papers.name',
        pages: ['doc:letter', 'doc:pad_note'],
        caption: 'scene.desk.letter.click.b0.doc.caption',
      },
    ],
  },
  ...(['safe', 'strongbox', 'jones', 'report'] as const).map((id) => ({
    name: `puzzle-${id}`,
    modals: [{ type: 'puzzle' as const, id }],
  })),
];

/** Puts the player in play after a few moves (journal entries, one piece of evidence) with the dialogs open. */
async function showDialog(dialog: (typeof dialogs)[number]): Promise<void> {
  await show({
    steps: fixtureWalkthrough.slice(0, 5),
    modals: dialog.modals,
  });
  await dialog.then?.();
  await page.locator('[role="dialog"]').last().waitFor();
}

/** Runs axe over the settled page; answers the serious and critical violations, printing every one. */
async function scan(name: string): Promise<string[]> {
  await settled();
  return seriousViolations(page, name);
}

describe('the document viewer and the puzzle dialogs', () => {
  it('take focus, keep Tab inside, are modal and named by their heading', async () => {
    await openPlayer(desktop);
    for (const dialog of dialogs.filter(({ name }) => name === 'document' || name.startsWith('puzzle-'))) {
      await showDialog(dialog);
      const card = page.locator('[role="dialog"]').last();
      await expect(card.getAttribute('aria-modal'), dialog.name).resolves.toBe('true');
      const heading = await card.getAttribute('aria-labelledby');
      await expect(page.locator(`[id="${heading}"]`).textContent(), dialog.name).resolves.toMatch(/\S/);
      for (let presses = 0; presses <= 6; presses++) {
        const inside = await page.evaluate(() => Boolean(document.activeElement?.closest('[role="dialog"]')));
        expect(inside, `${dialog.name} after ${presses} Tab presses`).toBe(true);
        await page.keyboard.press('Tab');
      }
    }
    expect(session.browser.problems).toEqual([]);
  });
});

describe.each(themes)('the %s theme', (theme) => {
  it('has no serious or critical accessibility violation on the title, in play or in any dialog', async () => {
    await openPlayer(desktop, theme);
    const found: string[] = [];
    await shoot(`${theme}-title`);
    found.push(...(await scan(`${theme} title`)));
    await show({ steps: fixtureWalkthrough.slice(0, 1) });
    await root('play').waitFor();
    found.push(...(await scan(`${theme} play`)));
    for (const dialog of dialogs) {
      await showDialog(dialog);
      found.push(...(await scan(`${theme} ${dialog.name}`)));
    }
    expect(found).toEqual([]);
  });

  it.each([
    ['desktop', desktop],
    ['phone', phone],
  ] as const)('shows every dialog at %s size', async (sizeName, size) => {
    await openPlayer(size, theme);
    for (const dialog of dialogs) {
      await showDialog(dialog);
      await shoot(`${theme}-${sizeName}-${dialog.name}`);
    }
    expect(session.browser.problems).toEqual([]);
  });
});
