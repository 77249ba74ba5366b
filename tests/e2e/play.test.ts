// Playing with the inventory, narration, heads-up views and sound in Chromium, with a mouse and on
// a touch screen: the packed web player (the fixture game) served by `wendelmoor --serve`.
// Screenshots land in build/test-reports/play for a look by eye.
import { join, resolve } from 'node:path';
import type { CDPSession, Locator, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import type { Automation } from 'lumo/runtime/dev';
import { audioSeen, installAudioWatch, slowVoice } from './support/audio';
import { animationsEnded } from './support/player';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/play');
const columns = { width: 1600, height: 900 };
const stack = { width: 900, height: 1200 };

const session = usePlayerSession({ screenshots });
let page: Page;
let touchScreen: CDPSession | undefined;

beforeEach(async () => {
  page = session.page;
  touchScreen = undefined;
  await installAudioWatch(page);
});

async function openPlayer(size: { width: number; height: number }, touch = false): Promise<void> {
  await page.setViewportSize(size);
  if (touch) {
    touchScreen = await session.browser.context.newCDPSession(page);
    await touchScreen.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }
  await page.goto(`${session.server.origin}/game/index.html`);
  await page.locator('.lumo-root[data-screen="title"]').waitFor();
}

const action = (name: string) => page.locator(`[data-action="${name}"]`);
const slot = (id: string) => page.locator(`[data-slot="${id}"]`);
const stage = () => page.locator('.stage');
const state = () => page.evaluate(() => (window.lumo as Automation).state());
const lastLine = () => page.locator('[data-log] .line').last().textContent();
const held = () =>
  page
    .locator('.slot.held')
    .getAttribute('data-slot', { timeout: 500 })
    .catch(() => '');

/** A press in the middle of an element (or at fractions of its box): a mouse click or a finger's tap. */
async function press(target: Locator, at = { x: 0.5, y: 0.5 }, button: 'left' | 'right' = 'left') {
  const box = await target.boundingBox();
  if (box === null) throw new Error('nothing to press');
  const point = { x: box.x + box.width * at.x, y: box.y + box.height * at.y };
  if (touchScreen === undefined) {
    await page.mouse.click(point.x, point.y, { button });
  } else {
    await touchScreen.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await touchScreen.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }
}

/** A screenshot once every fade has finished (endless animations aside). */
async function shoot(name: string): Promise<void> {
  await animationsEnded(page);
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

/** From the title through the intro into play, by presses. */
async function playNewGame(): Promise<void> {
  await press(action('new-game'));
  await page.locator('.lumo-root[data-screen="intro"]').waitFor();
  while (!(await page.locator('.lumo-root[data-screen="play"]').count())) {
    await press(action('story-next'));
    await page.waitForTimeout(300);
  }
}

/** Plays on from the current state with the changes, every tip dismissed. */
async function showState(changes: Partial<GameState>): Promise<void> {
  await page.evaluate(async (given) => {
    const automation = window.lumo as Automation;
    await automation.show({ state: { ...automation.state(), ...given } });
  }, changes);
}

/** The middle of the hall's coat and of the kitchen's sink, in fractions of the photo. */
const coat = { x: 0.275, y: 0.5 };
const sink = { x: 0.5, y: 0.5 };

describe('with a mouse, in the columns layout', () => {
  it('voices the first journal line, shows the tip, toast, log and objectives, and plays an effect', async () => {
    await openPlayer(columns);
    await playNewGame();

    // The first journal line is voiced a second after play begins, through the media element.
    const indicator = page.locator('[data-voice]');
    await indicator.waitFor();
    await slowVoice(page);
    expect(await indicator.getAttribute('aria-label')).toBe('Stop voice');
    await expect.poll(async () => (await audioSeen(page)).time).toBeGreaterThan(0);
    expect((await audioSeen(page)).source).toMatch(
      /\/assets\/voice\/en-US\/story\.first_journal-[\w-]+\.mp3$/,
    );
    await page.locator('[data-tip-id="look"]').waitFor();

    await press(stage(), coat);
    await expect.poll(() => page.locator('[data-toast]').textContent()).toBe('Added to inventory: Tea towel');
    expect(await lastLine()).toBe('A tea towel in the pocket.');
    expect(await page.locator('.objective').allTextContents()).toEqual(['•Search the flat']);
    await expect(
      page.getByRole('button', { name: 'Tea towel', exact: true }).getAttribute('data-slot'),
    ).resolves.toBe('towel');
    expect(await page.locator('.slot.empty').count()).toBe(9);
    expect(await page.locator('[data-detail]').getAttribute('data-detail')).toBe('towel');
    await shoot('columns-hud');

    // The click on the photo played the select effect on a running context.
    await expect.poll(async () => (await audioSeen(page)).started).toBeGreaterThan(0);
    expect((await audioSeen(page)).contexts).toEqual(['running']);

    await press(indicator);
    await indicator.waitFor({ state: 'detached' });
    expect((await audioSeen(page)).playing).toBe(false);
    await page.locator('[data-tip] [data-action="tip-ok"]').click();
    await page.locator('[data-tip]').waitFor({ state: 'detached' });
    expect(session.browser.problems).toEqual([]);
  });

  it('picks an item up, uses it on the photo, combines two, and puts one away by right-click and Escape', async () => {
    await openPlayer(columns);
    await playNewGame();
    await showState({
      scene: 'kitchen',
      visited: ['hall', 'kitchen'],
      inventory: ['towel', 'key', 'letter'],
    });

    // Hover previews, a click picks up, and the follower goes with the mouse over the photo. The
    // letter's picture is its document, drawn as a sheet.
    await slot('letter').hover();
    expect(await page.locator('[data-detail]').getAttribute('data-detail')).toBe('letter');
    expect(await page.locator('[data-detail] [data-doc="letter"]').count()).toBe(1);
    await shoot('columns-items');
    await slot('key').hover();
    expect(await page.locator('[data-detail]').getAttribute('data-detail')).toBe('key');
    await press(slot('towel'));
    expect(await held()).toBe('towel');
    const box = (await stage().boundingBox())!;
    await page.mouse.move(box.x + box.width * sink.x, box.y + box.height * sink.y);
    await page.locator('[data-follower="towel"]').waitFor();
    await press(stage(), sink);
    await expect.poll(lastLine).toBe('The sink is dry.');
    expect(await held()).toBe('');

    await press(slot('towel'));
    await press(page.locator('.detail [data-action="combine"]'));
    expect(await page.locator('.detail .hand').textContent()).toBe(
      'Pick the item to combine with Tea towel.',
    );
    await press(slot('key'));
    await expect.poll(lastLine).toBe('You polish the key. Numbers appear.');
    expect((await state()).flags).toContain('key_clean');
    expect(await held()).toBe('');

    await press(slot('towel'));
    await press(slot('key'), undefined, 'right');
    expect(await held()).toBe('');
    expect(await page.locator('[data-modal]').count()).toBe(0);

    await press(slot('towel'));
    expect(await held()).toBe('towel');
    await page.keyboard.press('Escape');
    expect(await held()).toBe('');
    expect(await page.locator('[data-modal]').count()).toBe(0);
    expect(session.browser.problems).toEqual([]);
  });
});

describe('on a touch screen, in the stack layout', () => {
  const bag = () => page.locator('[data-bag]');

  it('names the place, shows the tip, toast and voice, and keeps log and objectives in their sheet', async () => {
    await openPlayer(stack, true);
    await playNewGame();
    await expect.poll(() => page.locator('[data-banner]').textContent()).toBe('Hall');
    await page.locator('[data-voice]').waitFor();
    await slowVoice(page);
    await page.locator('[data-tip-id="look"]').waitFor();
    expect(await page.locator('[data-tip]').textContent()).toContain('Tap anything in the photo');
    await press(stage(), coat);
    await expect.poll(() => page.locator('[data-toast]').textContent()).toBe('Added to inventory: Tea towel');
    await shoot('stack-hud');

    await press(action('log'));
    await page.locator('[data-log-sheet] .objective').first().waitFor();
    expect(await page.locator('[data-log-sheet] .objective').allTextContents()).toEqual(['•Search the flat']);
    expect(await page.locator('[data-log-sheet] .line').last().textContent()).toBe(
      'A tea towel in the pocket.',
    );
    await shoot('stack-log-sheet');
    expect(session.browser.problems).toEqual([]);
  });

  it('picks up through the bag sheet, combines two items, and uses one on the photo', async () => {
    await openPlayer(stack, true);
    await playNewGame();
    await showState({ scene: 'kitchen', visited: ['hall', 'kitchen'], inventory: ['towel', 'key'] });
    await expect.poll(() => page.locator('[data-banner]').textContent()).toBe('Kitchen');

    await press(action('bag'));
    await bag().waitFor();
    expect(await page.locator('[data-bag] .slot.empty').count()).toBe(8);
    await press(slot('towel'));
    await bag().waitFor({ state: 'detached' });
    expect(await page.locator('[data-held] .name').textContent()).toBe('Tea towel');

    await press(page.locator('[data-held] [data-action="combine"]'));
    await bag().waitFor();
    expect(await page.locator('[data-bag] .combine').textContent()).toBe(
      'Pick the item to combine with Tea towel.',
    );
    await shoot('stack-combine');
    await press(slot('key'));
    await bag().waitFor({ state: 'detached' });
    await expect.poll(() => page.locator('[data-narration]').textContent()).toContain('You polish the key.');
    expect(await page.locator('[data-held]').count()).toBe(0);

    await press(action('bag'));
    await press(slot('towel'));
    await page.locator('[data-held]').waitFor();
    await shoot('stack-held');
    await press(stage(), sink);
    await expect.poll(() => page.locator('[data-narration]').textContent()).toContain('The sink is dry.');
    await page.locator('[data-held]').waitFor({ state: 'detached' });

    await press(action('bag'));
    await press(slot('towel'));
    await press(page.locator('[data-held] [data-action="put-away"]'));
    await page.locator('[data-held]').waitFor({ state: 'detached' });
    expect(session.browser.problems).toEqual([]);
  });
});
