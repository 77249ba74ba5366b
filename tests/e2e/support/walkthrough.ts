// The shipped game's walkthrough played through the interface alone, from the title to the outro:
// each step walked to room by room and clicked at a point of its hotspot, in any engine.
import { join } from 'node:path';
import { expect } from 'vitest';
import { rankOf, scoreOf } from 'lumo/engine';
import type { WalkthroughStep } from 'lumo/runtime/dev';
import { walkthrough } from '../../../games/wendel/src/testing/walkthrough';
import { drive, type AnyPage } from './driver';
import {
  answerDialogue,
  callNumber,
  clickHotspot,
  combineItems,
  dismissTips,
  lumoGame,
  lumoState,
  openCombinationLock,
  pageThrough,
  pressPhoneKeys,
  settled,
  shoot,
  startNewGame,
  useItemOn,
  walkTo,
} from './wendelmoor';

/** Closes the document or picture a click opened, as a player reads and puts it down. */
async function putDownPapers(page: AnyPage): Promise<void> {
  const viewer = '.viewer[data-modal="doc"]';
  while ((await drive(page).count(viewer)) > 0) {
    await settled(page);
    await drive(page).press('Escape');
    await drive(page).waitFor(viewer, { state: 'detached' });
  }
}

/** Enters the inputs of a puzzle the step opened, through its own view. */
async function playPuzzle(page: AnyPage, id: string, inputs: unknown[]): Promise<void> {
  if (id === 'daughter_phone') {
    await drive(page).waitFor('[data-modal="phone"]');
    for (const input of inputs as { pin?: string; call?: string }[]) {
      if (input.pin !== undefined) {
        await pressPhoneKeys(page, input.pin);
        await drive(page).waitFor('[data-phone="home"]');
      }
      if (input.call !== undefined) await callNumber(page, input.call);
    }
  } else if (id === 'final_call') {
    await answerDialogue(page, inputs as number[]);
  } else {
    for (const code of inputs as string[]) await openCombinationLock(page, code);
    await drive(page).waitFor('[data-modal="lock"]', { state: 'detached' });
  }
}

async function playStep(page: AnyPage, step: WalkthroughStep): Promise<void> {
  if (step.op === 'combine') {
    await combineItems(page, step.a, step.b);
  } else if (step.op === 'click' || step.op === 'use') {
    await walkTo(page, step.scene);
    await dismissTips(page);
    if (step.op === 'click') await clickHotspot(page, step.hs);
    else await useItemOn(page, step.item, step.hs);
    for (const puzzle of step.puzzles ?? []) await playPuzzle(page, puzzle.id, puzzle.inputs);
  } else {
    throw new Error(`a step the interface cannot play: ${step.op}`);
  }
  await putDownPapers(page);
}

/**
 * From the title page on screen to the outro's thanks: a new game, every step of the walkthrough
 * each changing the game, the case closed with every clue, the ending and the outro shot into the
 * folder given.
 */
export async function playToTheOutro(page: AnyPage, screenshots: string): Promise<void> {
  await startNewGame(page);
  const game = await lumoGame(page);
  for (const [number, step] of walkthrough.entries()) {
    const before = JSON.stringify(await lumoState(page));
    await playStep(page, step);
    await expect
      .poll(async () => JSON.stringify(await lumoState(page)), { message: `step ${number}` })
      .not.toBe(before);
  }

  // The call ended the case; the epilogue and the outro follow.
  const state = await lumoState(page);
  expect(state.ended).toBe('epilogue');
  expect(scoreOf(game, state)).toBe(100);
  expect(rankOf(game, state)?.title).toBe('rank.the_wendel_whisperer.title');
  await drive(page).waitFor('.lumo-root[data-screen="ending"]');
  await shoot(page, join(screenshots, 'ending.png'));
  await pageThrough(page, 'outro');
  await drive(page).click('[data-outro]');
  await drive(page).waitFor('[data-outro-thanks]');
  await shoot(page, join(screenshots, 'outro.png'));
}
