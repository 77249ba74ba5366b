// Wendelmoor as it ships, played in Chromium from the title to the outro by mouse clicks alone: the
// walkthrough's steps, walked from room to room, each click at a point of its hotspot.
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { rankOf, scoreOf } from 'lumo/engine';
import type { WalkthroughStep } from 'lumo/runtime/dev';
import { walkthrough } from '../../games/wendel/src/testing/walkthrough';
import { serveAssets, type AssetServer } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';
import { releaseExecutable } from './support/desktop';
import { openPlayerPage } from './support/player';
import {
  answerDialogue,
  callNumber,
  clickHotspot,
  combineItems,
  dismissTips,
  lumoGame,
  lumoState,
  openCombinationLock,
  pressPhoneKeys,
  settled,
  shoot,
  startNewGame,
  useItemOn,
  walkTo,
} from './support/wendelmoor';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/wendelmoor/play');
const size = { width: 1600, height: 900 };

let server: AssetServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveAssets(releaseExecutable);
  browser = await openBrowser();
  page = browser.page;
});

afterAll(async () => {
  await browser?.close();
  await server?.stop();
});

/** Closes the document or picture a click opened, as a player reads and puts it down. */
async function putDownPapers(): Promise<void> {
  const viewer = page.locator('.viewer[data-modal="doc"]');
  while ((await viewer.count()) > 0) {
    await settled(page);
    await page.keyboard.press('Escape');
    await viewer.first().waitFor({ state: 'detached' });
  }
}

/** Enters the inputs of a puzzle the step opened, through its own view. */
async function playPuzzle(id: string, inputs: unknown[]): Promise<void> {
  if (id === 'daughter_phone') {
    await page.locator('[data-modal="phone"]').waitFor();
    for (const input of inputs as { pin?: string; call?: string }[]) {
      if (input.pin !== undefined) {
        await pressPhoneKeys(page, input.pin);
        await page.locator('[data-phone="home"]').waitFor();
      }
      if (input.call !== undefined) await callNumber(page, input.call);
    }
  } else if (id === 'final_call') {
    await answerDialogue(page, inputs as number[]);
  } else {
    for (const code of inputs as string[]) await openCombinationLock(page, code);
    await page.locator('[data-modal="lock"]').waitFor({ state: 'detached' });
  }
}

async function playStep(step: WalkthroughStep): Promise<void> {
  if (step.op === 'combine') {
    await combineItems(page, step.a, step.b);
  } else if (step.op === 'click' || step.op === 'use') {
    await walkTo(page, step.scene);
    await dismissTips(page);
    if (step.op === 'click') await clickHotspot(page, step.hs);
    else await useItemOn(page, step.item, step.hs);
    for (const puzzle of step.puzzles ?? []) await playPuzzle(puzzle.id, puzzle.inputs);
  } else {
    throw new Error(`a step the interface cannot play: ${step.op}`);
  }
  await putDownPapers();
}

describe('Wendelmoor in Chromium', () => {
  it('is played from the title to the outro by clicks alone, closing the case with every clue', async () => {
    await openPlayerPage(page, server.origin, size);
    await startNewGame(page);
    const game = await lumoGame(page);
    for (const [number, step] of walkthrough.entries()) {
      const before = JSON.stringify(await lumoState(page));
      await playStep(step);
      await expect
        .poll(async () => JSON.stringify(await lumoState(page)), { message: `step ${number}` })
        .not.toBe(before);
    }

    // The call ended the case; the epilogue and the outro follow.
    const state = await lumoState(page);
    expect(state.ended).toBe('epilogue');
    expect(scoreOf(game, state)).toBe(100);
    expect(rankOf(game, state)?.title).toBe('rank.the_wendel_whisperer.title');
    await page.locator('.lumo-root[data-screen="ending"]').waitFor();
    await shoot(page, resolve(screenshots, 'ending.png'));
    while ((await page.locator('.lumo-root[data-screen="outro"]').count()) === 0) {
      await page.locator('[data-action="story-next"]').click();
      await page.waitForTimeout(300);
    }
    await page.locator('[data-outro]').click();
    await page.locator('[data-outro-thanks]').waitFor();
    await shoot(page, resolve(screenshots, 'outro.png'));
    expect(browser.problems).toEqual([]);
  }, 600_000);
});
