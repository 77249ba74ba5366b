// The player's screens in Chromium: the packed web player (the fixture game) served by
// `wendelmoor --serve`. Screenshots land in build/test-reports/screens for a look by eye.
import { join, resolve } from 'node:path';
import type { CDPSession, Locator, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { animationsEnded } from './support/player';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/screens');
const columns = { width: 1600, height: 900 };
const stack = { width: 900, height: 1200 };

const session = usePlayerSession({ screenshots });
let page: Page;
/** Set while the page emulates a touch screen. */
let touchScreen: CDPSession | undefined;

beforeEach(() => {
  page = session.page;
  touchScreen = undefined;
});

/** Opens the player at a window size, optionally as a touch device, and waits for the title. */
async function openPlayer(size: { width: number; height: number }, touch = false): Promise<void> {
  await page.setViewportSize(size);
  if (touch) {
    touchScreen = await session.browser.context.newCDPSession(page);
    await touchScreen.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }
  await page.goto(`${session.server.origin}/game/index.html`);
  await root('title').waitFor();
}

const root = (screen: string) => page.locator(`.lumo-root[data-screen="${screen}"]`);
const action = (name: string) => page.locator(`[data-action="${name}"]`);
const storyPage = () => page.locator('[data-story-page]');
/** A screenshot once every fade has finished (endless animations aside). */
async function shoot(name: string): Promise<void> {
  // Two frames, so that a fade about to begin has begun.
  await animationsEnded(page);
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}
const rendered = () => page.evaluate(() => (window.lumo as Automation).rendered());
const show = (scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);

/** The middle of the hall's coat, in fractions of the photo. */
const coat = { x: 0.275, y: 0.5 };

/** A finger's tap at a point of the element, given in fractions of its box (its middle by default). */
async function tap(target: Locator, at = { x: 0.5, y: 0.5 }): Promise<void> {
  const box = await target.boundingBox();
  if (touchScreen === undefined || box === null) throw new Error('nothing to tap on');
  const point = { x: box.x + box.width * at.x, y: box.y + box.height * at.y };
  await touchScreen.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await touchScreen.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

/** From the title through the intro's two pages into play. */
async function playNewGame(): Promise<void> {
  await action('new-game').click();
  await root('intro').waitFor();
  expect(await page.locator('.story h1').textContent()).toBe('Tuesday morning');
  expect(await storyPage().textContent()).toBe('Mrs Pratt has lost her silver spoon.');
  expect(await action('story-next').textContent()).toContain('Continue');
  await action('story-next').click();
  await expect.poll(() => storyPage().textContent()).toBe('You promised to find it before tea.');
  expect(await action('story-next').textContent()).toContain('Begin');
  await shoot('intro');
  await action('story-next').click();
  await root('play').waitFor();
}

describe('title', () => {
  it.each(['dark', 'light'] as const)('shows the game and its menu in the %s theme', async (theme) => {
    await page.addInitScript(
      (chosen) => localStorage.setItem('fixture.settings', JSON.stringify({ theme: chosen })),
      theme,
    );
    await openPlayer(columns);
    const light = await page.evaluate(() => document.documentElement.classList.contains('lumo-theme-light'));
    expect(light).toBe(theme === 'light');
    expect(await page.locator('.game-title').textContent()).toBe('The Missing Spoon');
    expect(await action('continue').count()).toBe(0);
    expect(await action('new-game').getAttribute('class')).toContain('primary');
    expect(await page.locator('[data-group="settings"] [data-action="settings"]').count()).toBe(1);
    await rendered();
    await shoot(`title-${theme}`);
    expect(session.browser.problems).toEqual([]);
  });

  it('with a save offers Continue, and New game asks before starting over', async () => {
    await openPlayer(columns);
    await playNewGame();
    await expect.poll(() => page.evaluate(() => localStorage.getItem('fixture.save'))).not.toBeNull();
    await page.reload();
    await root('title').waitFor();

    expect(await action('continue').getAttribute('class')).toContain('primary');
    expect(await action('new-game').getAttribute('class')).not.toContain('primary');
    await rendered();
    await shoot('title-with-save');
    const save = await page.evaluate(() => localStorage.getItem('fixture.save'));
    await action('new-game').click();
    await rendered();
    // Nothing starts until the restart confirmation is answered.
    expect(await page.evaluate(() => (window.lumo as Automation).screen())).toBe('title');
    expect(await page.evaluate(() => localStorage.getItem('fixture.save'))).toBe(save);
  });
});

describe('new game into play', () => {
  it('in the columns layout', async () => {
    await openPlayer(columns);
    await playNewGame();
    const play = page.locator('.play.columns');
    await play.waitFor();
    expect(await page.locator('[data-location]').textContent()).toBe('Hall');
    expect(await page.locator('[data-clock]').getAttribute('title')).toMatch(
      /^Current time: Tuesday, March 10, 1987, \d\d:\d\d$/,
    );
    const main = await play.evaluate((element) => getComputedStyle(element).getPropertyValue('--lumo-main'));
    expect(parseFloat(main)).toBeCloseTo(675);
    for (const name of ['case-file', 'hint', 'menu']) expect(await action(name).count()).toBe(1);
    expect(await page.locator('[data-detail-scroll] .help').textContent()).toContain(
      'F11 toggles full screen.',
    );
    await rendered();
    await shoot('play-columns');

    await page.keyboard.press('h');
    await expect.poll(() => page.locator('.lumo-root').getAttribute('data-screen')).toBe('play');
    expect(session.browser.problems).toEqual([]);
  });

  it('in the stack layout on a touch screen', async () => {
    await openPlayer(stack, true);
    expect(await page.evaluate(() => matchMedia('(pointer: coarse)').matches)).toBe(true);
    await playNewGame();
    await page.locator('.play.stack').waitFor();
    expect(await page.locator('.bar [data-clock]').textContent()).toMatch(/\d\d:\d\d/);
    expect(await page.locator('[data-action="bag"] .badge').count()).toBe(0);
    await rendered();
    await shoot('play-stack');

    await tap(page.locator('[data-scene="hall"]'), coat);
    await page.locator('[data-action="bag"] .badge').waitFor();
    expect(await page.locator('[data-narration] [data-action="narration"]').textContent()).toContain(
      'A tea towel in the pocket.',
    );
    await tap(action('bag'));
    await page.locator('[data-bag]').waitFor();
    expect(await page.locator('[data-action="bag"] .badge').count()).toBe(0);
    await rendered();
    await shoot('play-stack-bag');
    await tap(page.locator('[data-bag] [data-action="close"]'));
    await page.locator('[data-bag]').waitFor({ state: 'detached' });
    expect(session.browser.problems).toEqual([]);
  });

  it('in the stack layout, a long narration line is cut and expands on a tap', async () => {
    await openPlayer(stack, true);
    const long = Array.from(
      { length: 8 },
      (_, n) => `Line ${n + 1} of a long report that does not fit.`,
    ).join('\n');
    // A new game's state with one long line in its log.
    await show({});
    const state = await page.evaluate(() => (window.lumo as Automation).state());
    await show({ state: { ...state, log: [long] } });
    const reading = page.locator('[data-action="narration"]');
    await expect.poll(() => reading.getAttribute('class')).toContain('expandable');
    expect(await page.locator('[data-narration] .text.cut').count()).toBe(1);
    await tap(reading);
    await page.locator('[data-narration].expanded').waitFor();
    await rendered();
    await shoot('play-stack-expanded');
    await tap(action('collapse'));
    await page.locator('[data-narration]:not(.expanded)').waitFor();
  });
});

describe('ending', () => {
  /** At the landing with the spoon, one click from the end, with one wrong code on the way. */
  const beforeTheEnd: Partial<GameState> = {
    scene: 'landing',
    visited: ['hall', 'kitchen', 'study', 'desk', 'landing'],
    flags: ['coat_searched', 'drawer_open', 'key_clean', 'safe_open', 'door_unlocked'],
    inventory: ['towel', 'key', 'spoon'],
    counters: { mistakes: 1 },
  };

  it('closes a scored epilogue with the summary page, then the outro returns to the title', async () => {
    await openPlayer(columns);
    const state = await page.evaluate(() => (window.lumo as Automation).state());
    await show({ state: { ...state, ...beforeTheEnd }, commands: [{ type: 'click', hotspot: 'neighbour' }] });
    await root('ending').waitFor();
    expect(await storyPage().textContent()).toBe('The spoon is back in its drawer.');
    await action('story-next').click();
    await expect.poll(() => storyPage().textContent()).toContain('THE END');
    const summary = await storyPage().innerText();
    expect(summary).toContain('Detective');
    expect(summary).toContain('Score: 83 / 100');
    expect(summary).toContain('Evidence found: 2 of 2');
    expect(summary).toContain('Mistakes: 1');
    expect(summary).toMatch(/Time on the clock: \d\d:\d\d/);
    expect(await action('story-next').textContent()).toContain('The end');
    await rendered();
    await shoot('ending-summary');

    await action('story-next').click();
    await root('outro').waitFor();
    await page.locator('[data-outro-thanks]').waitFor();
    await shoot('outro-thanks');
    await action('outro-menu').click();
    await root('title').waitFor();
    expect(await action('continue').count()).toBe(0);
  });
});

describe('crash', () => {
  it('an interface error shows the crash screen, and Back to title recovers', async () => {
    await openPlayer(stack, true);
    // Combining with an item the game does not know: drawing its name in the bag sheet fails.
    await show({ held: 'ghost', combining: true });
    await page.locator('[data-crash]').waitFor();
    expect(await page.locator('.play').count()).toBe(0);
    expect(await action('crash-continue').count()).toBe(0);
    expect(await action('crash-title').getAttribute('class')).toContain('primary');
    expect(session.browser.problems.some((problem) => problem.includes('unknown item ghost'))).toBe(true);
    await shoot('crash');

    await action('crash-title').click();
    await root('title').waitFor();
    expect(await page.locator('[data-crash]').count()).toBe(0);
    await playNewGame();
  });
});
