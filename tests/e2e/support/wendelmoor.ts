// Playing the shipped game through its interface: presses at the points a player would choose,
// computed from the page's own definition and the photo's box, never from fixed pixels.
import { mkdir } from 'node:fs/promises';
import { dirname } from 'node:path';
import type { Page } from 'playwright-core';
import { exitZones, findRoute, hotspotAnchor } from 'lumo/engine';
import type { ExitDir, GameDefinition, GameState, Point } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { animationsEnded } from './player';

/** The live state of the game in the page. */
export const lumoState = (page: Page): Promise<GameState> =>
  page.evaluate(() => (window.lumo as Automation).state());

/** The localised definition the page plays; fetched once per page. */
const definitions = new WeakMap<Page, Promise<GameDefinition>>();
export function lumoGame(page: Page): Promise<GameDefinition> {
  let definition = definitions.get(page);
  if (definition === undefined) {
    definition = page.evaluate(() => (window.lumo as Automation).game());
    definitions.set(page, definition);
  }
  return definition;
}

/** Puts the page into a described situation and waits for it to settle. */
export const showScenario = (page: Page, scenario: Scenario): Promise<void> =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);

/** Waits for images, fonts and layout to settle, then for every finite animation to end. */
export async function settled(page: Page): Promise<void> {
  await page.evaluate(() => (window.lumo as Automation).rendered());
  await animationsEnded(page);
}

/** A screenshot once the page has settled; the folder is made as needed. */
export async function shoot(page: Page, path: string): Promise<void> {
  await settled(page);
  await mkdir(dirname(path), { recursive: true });
  await page.screenshot({ path });
}

/** A point of the photo, given in fractions, in window pixels. */
export async function photoPoint(page: Page, [u, v]: Point): Promise<{ x: number; y: number }> {
  const box = await page.locator('.stage').boundingBox();
  if (box === null) throw new Error('no photo on the page');
  return { x: box.x + u * box.width, y: box.y + v * box.height };
}

/** Waits until the scene is shown, its transition film over and the page settled. */
export async function waitForScene(page: Page, scene: string): Promise<void> {
  await page.locator(`.stage[data-scene="${scene}"]:not([data-pending])`).waitFor({ timeout: 20_000 });
  await page.locator('[data-transition]').waitFor({ state: 'detached', timeout: 20_000 });
  await settled(page);
}

/** Where a visible hotspot can really be clicked, in window pixels. */
export async function hotspotPoint(page: Page, hotspot: string): Promise<{ x: number; y: number }> {
  const [game, state] = await Promise.all([lumoGame(page), lumoState(page)]);
  const anchor = hotspotAnchor(game, state, hotspot);
  if (anchor === undefined) throw new Error(`hotspot ${hotspot} cannot be clicked in ${state.scene}`);
  return photoPoint(page, anchor);
}

/** A mouse click at the hotspot's anchor. */
export async function clickHotspot(page: Page, hotspot: string): Promise<void> {
  const { x, y } = await hotspotPoint(page, hotspot);
  await page.mouse.click(x, y);
}

/** A mouse click in the middle of an exit's zone. */
export async function clickExit(page: Page, dir: ExitDir): Promise<void> {
  const zone = exitZones[dir];
  const { x, y } = await photoPoint(page, [(zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2]);
  await page.mouse.click(x, y);
}

/** Walks the shortest way to the scene through exits and doorways, waiting out every transition. */
export async function walkTo(page: Page, scene: string): Promise<void> {
  const [game, state] = await Promise.all([lumoGame(page), lumoState(page)]);
  const route = findRoute(game, state, scene);
  if (route === undefined) throw new Error(`no way from ${state.scene} to ${scene}`);
  for (const step of route) {
    if (step.kind === 'exit') await clickExit(page, step.id as ExitDir);
    else await clickHotspot(page, step.id);
    await waitForScene(page, step.to);
  }
}

/** The item in hand, or the empty string. */
export const heldItem = (page: Page): Promise<string> =>
  page
    .locator('.slot.held')
    .getAttribute('data-slot', { timeout: 500 })
    .then((slot) => slot ?? '')
    .catch(() => '');

/** Picks an item from the inventory into the hand by clicking its slot. */
export async function selectItem(page: Page, item: string): Promise<void> {
  await page.locator(`[data-slot="${item}"]`).click();
  if ((await heldItem(page)) !== item) throw new Error(`${item} did not come into the hand`);
}

/** Takes the item into the hand and clicks it on the hotspot. */
export async function useItemOn(page: Page, item: string, hotspot: string): Promise<void> {
  const { x, y } = await hotspotPoint(page, hotspot);
  await selectItem(page, item);
  await page.mouse.move(x, y, { steps: 2 });
  await page.mouse.click(x, y);
}

/** Takes one item, asks to combine, and picks the other. */
export async function combineItems(page: Page, a: string, b: string): Promise<void> {
  await selectItem(page, a);
  await page.locator('.detail [data-action="combine"]').click();
  await page.locator(`[data-slot="${b}"]`).click();
}

/** From the title through every page of the introduction into play, over a saved game if there is one. */
export async function startNewGame(page: Page): Promise<void> {
  await page.locator('[data-action="new-game"]').click();
  const intro = page.locator('.lumo-root[data-screen="intro"]');
  const restart = page.locator('[data-action="confirm-restart"]');
  await intro.or(restart).first().waitFor();
  if ((await restart.count()) > 0) await restart.click();
  await intro.waitFor();
  while ((await page.locator('.lumo-root[data-screen="play"]').count()) === 0) {
    await page.locator('[data-action="story-next"]').click();
    await page.waitForTimeout(300);
  }
  await waitForScene(page, (await lumoState(page)).scene);
}

/** Clicks away every first-use tip on show, so none lies over the photo. */
export async function dismissTips(page: Page): Promise<void> {
  const ok = page.locator('[data-tip] [data-action="tip-ok"]');
  // A tip may go by itself while it is pressed, and the next one may follow it.
  for (let shown = 0; shown < 5 && (await ok.count()) > 0; shown++) {
    await ok
      .first()
      .click({ timeout: 2000 })
      .catch(() => undefined);
    await page.waitForTimeout(200);
  }
}

/** Turns each wheel of the open combination lock up to its digit, then tries the code. */
export async function openCombinationLock(page: Page, code: string): Promise<void> {
  const lock = page.locator('[data-modal="lock"]');
  await lock.waitFor();
  for (const [wheel, digit] of [...code].entries()) {
    const wheelBox = lock.locator(`[data-wheel="${wheel}"]`);
    while ((await wheelBox.locator('.digit').textContent()) !== digit) {
      await wheelBox.locator('[data-action="turn-up"]').click();
    }
  }
  await lock.locator('[data-action="try"]').click();
}

/** Presses the digits of a number on the open phone's keys; spaces are skipped as a player would. */
export async function pressPhoneKeys(page: Page, digits: string): Promise<void> {
  const phone = page.locator('[data-modal="phone"]');
  for (const key of digits.replace(/\s/g, '')) await phone.locator(`[data-key="${key}"]`).click();
}

/** From the unlocked phone's home screen: opens the dialler, dials and calls. */
export async function callNumber(page: Page, number: string): Promise<void> {
  const phone = page.locator('[data-modal="phone"]');
  await phone.locator('[data-action="open-dialer"]').click();
  await page.locator('[data-modal="phone"][data-phone="dial"]').waitFor();
  await pressPhoneKeys(page, number);
  await phone.locator('[data-action="call"]').click();
}

/** Answers each question of the open dialogue with the option given, going on after each reply. */
export async function answerDialogue(page: Page, answers: number[]): Promise<void> {
  const dialogue = page.locator('[data-modal="dialogue"]');
  await dialogue.waitFor();
  for (const option of answers) {
    const button = dialogue.locator(`[data-option="${option}"]`);
    await button.waitFor();
    await button.click();
    // A right answer brings the way on; a wrong one only greys its option out.
    const next = dialogue.locator('[data-action="continue"]');
    await next
      .or(dialogue.locator(`[data-option="${option}"]:disabled`))
      .first()
      .waitFor();
    if ((await next.count()) > 0) await next.click();
  }
}
