// Puzzles in Chromium: each fixture puzzle opened from its hotspot and played with the mouse
// alone and with the keyboard alone; screenshots of every puzzle view land in
// build/test-reports/puzzles for a look by eye.
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/puzzles');
const desktop = { width: 1600, height: 900 };
const phone = { width: 390, height: 844 };

/** Hotspot middles in fractions of the photo. */
const spots = {
  safe: { x: 0.825, y: 0.3 },
  strongbox: { x: 0.15, y: 0.68 },
  jones_door: { x: 0.81, y: 0.52 },
  neighbour: { x: 0.5, y: 0.55 },
} as const;
type Spot = keyof typeof spots;

const session = usePlayerSession({ screenshots });
let page: Page;
beforeEach(() => {
  page = session.page;
});

async function openPlayer(size = desktop, theme: 'dark' | 'light' = 'dark'): Promise<void> {
  await page.addInitScript(
    (chosen) => localStorage.setItem('fixture.settings', JSON.stringify({ theme: chosen })),
    theme,
  );
  await page.setViewportSize(size);
  await page.goto(`${session.server.origin}/game/index.html`);
  await page.locator('.lumo-root[data-screen="title"]').waitFor();
}

const lumo = () => page.evaluate(() => (window.lumo as Automation).state());
const show = (scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);
const rendered = () => page.evaluate(() => (window.lumo as Automation).rendered());
const modal = (name: string) => page.locator(`[data-modal="${name}"]`);
const action = (name: string) => page.locator(`[data-action="${name}"]`);
const screen = () => page.locator('.lumo-root').getAttribute('data-screen');

/** Play in the scene with the given changes to a new game's state. */
async function playIn(scene: string, changes: Partial<GameState> = {}, extra: Scenario = {}): Promise<void> {
  const state = await lumo();
  await show({ state: { ...state, scene, visited: [scene], ...changes }, ...extra });
}

async function clickSpot(spot: Spot): Promise<void> {
  const box = await page.locator('.stage').boundingBox();
  if (box === null) throw new Error('no stage');
  await page.mouse.click(box.x + spots[spot].x * box.width, box.y + spots[spot].y * box.height);
}

async function shoot(name: string): Promise<void> {
  await rendered();
  await page.waitForFunction(() =>
    document.getAnimations().every((animation) => animation.playState !== 'running'),
  );
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

/** Records every transform the lock panel takes, to see the shake that is over in 200 ms. */
async function watchShake(): Promise<() => Promise<string[]>> {
  await page.evaluate(() => {
    const panel = document.querySelector<HTMLElement>('[data-modal="lock"]')!;
    const seen: string[] = [];
    (window as unknown as { shakes: string[] }).shakes = seen;
    new MutationObserver(() => seen.push(panel.style.transform)).observe(panel, { attributes: true });
  });
  return () => page.evaluate(() => (window as unknown as { shakes: string[] }).shakes);
}

const messageOf = (name: string) => modal(name).locator('.message');
const typingDone = () =>
  page.waitForFunction(() =>
    [...document.querySelectorAll('.chat .rest')].every((rest) => rest.textContent === ''),
  );

/** Presses Tab until the element has the focus; the keyboard player's way to a button. */
async function tabTo(selector: string): Promise<void> {
  for (let i = 0; i < 60; i++) {
    if (await page.evaluate((wanted) => document.activeElement?.matches(wanted) ?? false, selector)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

describe('mouse only', () => {
  it('fails and solves both locks', async () => {
    await openPlayer();
    await playIn('study');
    await clickSpot('safe');
    await modal('lock').waitFor();
    const shakes = await watchShake();
    await action('try').click();
    await expect.poll(() => messageOf('lock').textContent()).toBe('The handle will not move.');
    await expect.poll(shakes).toEqual(['12px', '-10px', '8px', '-5px', '0px'].map((x) => `translateX(${x})`));
    for (const [wheel, turns] of [
      [0, 1],
      [1, 2],
      [2, 3],
      [3, 4],
    ] as const) {
      for (let i = 0; i < turns; i++)
        await page.locator(`[data-wheel="${wheel}"] [data-action="turn-up"]`).click();
    }
    expect(await messageOf('lock').textContent()).toBe('');
    await action('try').click();
    await modal('lock').waitFor({ state: 'detached' });
    expect((await lumo()).flags).toContain('safe_open');

    await clickSpot('strongbox');
    const messages: string[] = [];
    for (let round = 0; round < 3; round++) {
      for (let i = 0; i < 4; i++) await modal('keypad').locator('[data-key="1"]').click();
      messages.push((await messageOf('keypad').textContent()) ?? '');
    }
    expect(messages).toEqual([
      'A red light blinks.',
      'A red light blinks.',
      'A red light blinks. The letter has a date on it.',
    ]);
    for (const key of '1003') await modal('keypad').locator(`[data-key="${key}"]`).click();
    await modal('keypad').waitFor({ state: 'detached' });
    expect((await lumo()).puzzles.strongbox).toEqual({ fails: 3, solved: true });
    expect(session.browser.problems).toEqual([]);
  });

  it('runs the conversation with a reopening, then finishes the dialogue before the ending starts', async () => {
    await openPlayer();
    await playIn('landing', { inventory: ['letter'] });
    await clickSpot('jones_door');
    await modal('conversation').waitFor();
    await page.locator('[data-topic="name"]').click();
    await typingDone();
    await page.locator('[data-topic="letter"]').click();
    // A click in the transcript finishes the typing at once.
    await page.locator('.chat').click();
    await typingDone();
    await action('leave').click();
    await modal('conversation').waitFor({ state: 'detached' });

    await clickSpot('jones_door');
    const lines = page.locator('.chat .line');
    await expect
      .poll(() => lines.allTextContents())
      .toEqual([
        'The door opens a crack.',
        'Who are you?',
        '"Jones. Flat two."',
        '"I keep to myself."',
        'Did you write this letter?',
        '"What if I did?"',
        '"You again?"',
      ]);
    expect(await page.locator('[data-topic]').first().getAttribute('data-topic')).toBe('confess');
    await page.locator('[data-topic="confess"]').click();
    await typingDone();
    expect(await lines.last().textContent()).toBe('"…for one cup of tea."');
    await page.mouse.click(5, 5);
    await modal('conversation').waitFor({ state: 'detached' });
    expect((await lumo()).flags).toContain('jones_confessed');

    await clickSpot('neighbour');
    await modal('dialogue').waitFor();
    await page.locator('[data-option="2"]').click();
    expect(await page.locator('[data-option="2"]').isDisabled()).toBe(true);
    await page.locator('[data-option="1"]').click();
    await action('continue').click();
    await page.locator('[data-option="1"]').click();
    expect(await action('continue').textContent()).toContain('Close the case');
    // The game has ended inside the dialogue; the epilogue waits for the button.
    expect((await lumo()).ended).toBe('told');
    await page.mouse.click(5, 5);
    await page.waitForTimeout(300);
    expect(await screen()).toBe('play');
    await action('continue').click();
    await page.locator('.lumo-root[data-screen="ending"]').waitFor();
    expect(session.browser.problems).toEqual([]);
  });
});

describe('keyboard only', () => {
  it('fails and solves both locks', async () => {
    await openPlayer();
    await playIn('study', {}, { commands: [{ type: 'click', hotspot: 'safe' }] });
    await modal('lock').waitFor();
    const shakes = await watchShake();
    await page.keyboard.type('0000');
    await page.keyboard.press('Enter');
    await expect.poll(() => messageOf('lock').textContent()).toBe('The handle will not move.');
    await expect.poll(async () => (await shakes()).includes('translateX(12px)')).toBe(true);
    await page.keyboard.type('1234');
    expect(await modal('lock').locator('.digit').allTextContents()).toEqual(['1', '2', '3', '4']);
    await page.keyboard.press('Enter');
    await modal('lock').waitFor({ state: 'detached' });

    await show({ state: await lumo(), commands: [{ type: 'click', hotspot: 'strongbox' }] });
    await modal('keypad').waitFor();
    for (let round = 0; round < 3; round++) await page.keyboard.type('1111');
    expect(await messageOf('keypad').textContent()).toBe('A red light blinks. The letter has a date on it.');
    await page.keyboard.type('12');
    await page.keyboard.press('Backspace');
    expect(await modal('keypad').locator('.dots').textContent()).toBe('●○○○');
    await page.keyboard.press('Escape');
    await modal('keypad').waitFor({ state: 'detached' });
    await show({ state: await lumo(), commands: [{ type: 'click', hotspot: 'strongbox' }] });
    await page.keyboard.type('1003');
    await modal('keypad').waitFor({ state: 'detached' });
    expect((await lumo()).flags).toEqual(expect.arrayContaining(['safe_open', 'strongbox_open']));
    expect(session.browser.problems).toEqual([]);
  });

  it('runs the conversation and the dialogue', async () => {
    await openPlayer();
    await playIn(
      'landing',
      { inventory: ['letter'] },
      { commands: [{ type: 'click', hotspot: 'jones_door' }] },
    );
    await modal('conversation').waitFor();
    for (const topic of ['name', 'letter', 'confess']) {
      await tabTo(`[data-topic="${topic}"]`);
      await page.keyboard.press('Enter');
      // Enter again finishes the typing.
      await page.keyboard.press('Enter');
      await typingDone();
    }
    expect(await page.locator('.chat .line').last().textContent()).toBe('"…for one cup of tea."');
    await page.keyboard.press('Escape');
    await modal('conversation').waitFor({ state: 'detached' });

    await show({ state: await lumo(), commands: [{ type: 'click', hotspot: 'neighbour' }] });
    await modal('dialogue').waitFor();
    await page.keyboard.press('Escape');
    await tabTo('[data-option="0"]');
    await page.keyboard.press('Enter');
    await tabTo('[data-option="1"]');
    await page.keyboard.press('Enter');
    await action('continue').waitFor();
    await page.keyboard.press(' ');
    await tabTo('[data-option="1"]');
    await page.keyboard.press('Enter');
    expect(await action('continue').textContent()).toContain('Close the case');
    expect(await screen()).toBe('play');
    await page.keyboard.press('Enter');
    await page.locator('.lumo-root[data-screen="ending"]').waitFor();
    expect(session.browser.problems).toEqual([]);
  });
});

describe('screenshots', () => {
  const views: [string, Spot, string, Partial<GameState>][] = [
    ['lock', 'safe', 'study', {}],
    ['keypad', 'strongbox', 'study', { puzzles: { strongbox: { fails: 3, solved: false } } }],
    [
      'conversation',
      'jones_door',
      'landing',
      { inventory: ['letter'], puzzles: { jones: { asked: ['name', 'letter'] } } },
    ],
    [
      'dialogue',
      'neighbour',
      'landing',
      { flags: ['jones_confessed'], puzzles: { report: { index: 0, wrong: [2] } } },
    ],
  ];

  it.each([
    ['dark', desktop],
    ['light', desktop],
    ['dark', phone],
    ['light', phone],
  ] as const)('of every puzzle view, %s theme, %o', async (theme, size) => {
    await openPlayer(size, theme);
    for (const [name, spot, scene, changes] of views) {
      await playIn(scene, changes, { commands: [{ type: 'click', hotspot: spot }] });
      await modal(name).waitFor();
      if (name === 'keypad') await page.keyboard.type('11');
      await shoot(`${name}-${theme}-${size.width}x${size.height}`);
    }
    expect(session.browser.problems).toEqual([]);
  });
});

describe('a game view for a built-in kind', () => {
  it('replaces the keypad of every keypad puzzle', async () => {
    await page.setViewportSize(desktop);
    await page.goto(`${session.server.origin}/game/index.html?typed-keypad`);
    await page.locator('.lumo-root[data-screen="title"]').waitFor();
    await playIn('study');
    await clickSpot('strongbox');
    await modal('typed-keypad').waitFor();
    expect(await modal('keypad').count()).toBe(0);
    await page.locator('[data-code]').fill('1003');
    await action('send-code').click();
    await modal('typed-keypad').waitFor({ state: 'detached' });
    expect((await lumo()).flags).toContain('strongbox_open');
  });
});
