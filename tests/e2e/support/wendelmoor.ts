// Playing the shipped game through its interface: presses at the points a player would choose,
// computed from the page's own definition and the photo's box, never from fixed pixels. Every helper
// takes a Playwright page (Chromium) or a puppeteer one (Firefox).
import { exitZones, findRoute, hotspotAnchor } from 'lumo/engine';
import type { ExitDir, GameDefinition, GameState, Point } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { drive, pause, screenshotTo, type AnyPage } from './driver';
import { animationsEnded } from './player';

/** The live state of the game in the page. */
export const lumoState = (page: AnyPage): Promise<GameState> =>
  drive(page).evaluate(() => (window.lumo as Automation).state());

/** The localised definition the page plays; fetched once per page. */
const definitions = new WeakMap<AnyPage, Promise<GameDefinition>>();
export function lumoGame(page: AnyPage): Promise<GameDefinition> {
  let definition = definitions.get(page);
  if (definition === undefined) {
    definition = drive(page).evaluate(() => (window.lumo as Automation).game());
    definitions.set(page, definition);
  }
  return definition;
}

/** Puts the page into a described situation and waits for it to settle. */
export const showScenario = (page: AnyPage, scenario: Scenario): Promise<void> =>
  drive(page).evaluate((given) => (window.lumo as Automation).show(given), scenario);

/** Waits for images, fonts and layout to settle, then for every finite animation to end. */
export async function settled(page: AnyPage): Promise<void> {
  await drive(page).evaluate(() => (window.lumo as Automation).rendered());
  await animationsEnded(page);
}

/** A screenshot once the page has settled; the folder is made as needed. */
export async function shoot(page: AnyPage, path: string): Promise<void> {
  await settled(page);
  await screenshotTo(page, path);
}

/** A point of the photo, given in fractions, in window pixels. */
export async function photoPoint(page: AnyPage, [u, v]: Point): Promise<{ x: number; y: number }> {
  const box = await drive(page).evaluate(() => {
    const stage = document.querySelector('.stage')?.getBoundingClientRect();
    return stage && { x: stage.x, y: stage.y, width: stage.width, height: stage.height };
  });
  if (box === undefined) throw new Error('no photo on the page');
  return { x: box.x + u * box.width, y: box.y + v * box.height };
}

/** Waits until the scene is shown, its transition film over and the page settled. */
export async function waitForScene(page: AnyPage, scene: string): Promise<void> {
  const driver = drive(page);
  await driver.waitFor(`.stage[data-scene="${scene}"]:not([data-pending])`, { timeout: 20_000 });
  await driver.waitFor('[data-transition]', { state: 'detached', timeout: 20_000 });
  await settled(page);
}

/** Where a visible hotspot can really be clicked, in window pixels. */
export async function hotspotPoint(page: AnyPage, hotspot: string): Promise<{ x: number; y: number }> {
  const [game, state] = await Promise.all([lumoGame(page), lumoState(page)]);
  const anchor = hotspotAnchor(game, state, hotspot);
  if (anchor === undefined) throw new Error(`hotspot ${hotspot} cannot be clicked in ${state.scene}`);
  return photoPoint(page, anchor);
}

/** A mouse click at the hotspot's anchor. */
export async function clickHotspot(page: AnyPage, hotspot: string): Promise<void> {
  const { x, y } = await hotspotPoint(page, hotspot);
  await drive(page).mouseClick(x, y);
}

/** A mouse click in the middle of an exit's zone. */
export async function clickExit(page: AnyPage, dir: ExitDir): Promise<void> {
  const zone = exitZones[dir];
  const { x, y } = await photoPoint(page, [(zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2]);
  await drive(page).mouseClick(x, y);
}

/** Walks the shortest way to the scene through exits and doorways, waiting out every transition. */
export async function walkTo(page: AnyPage, scene: string): Promise<void> {
  const [game, state] = await Promise.all([lumoGame(page), lumoState(page)]);
  const route = findRoute(game, state, scene);
  if (route === undefined) throw new Error(`no way from ${state.scene} to ${scene}`);
  for (const step of route) {
    if (step.kind === 'exit') await clickExit(page, step.id as ExitDir);
    else await clickHotspot(page, step.id);
    await waitForScene(page, step.to);
  }
}

/** Picks an item from the inventory into the hand by clicking its slot. */
export async function selectItem(page: AnyPage, item: string): Promise<void> {
  await drive(page).click(`[data-slot="${item}"]`);
  await drive(page)
    .waitUntil((item) => document.querySelector('.slot.held')?.getAttribute('data-slot') === item, item, 500)
    .catch(() => {
      throw new Error(`${item} did not come into the hand`);
    });
}

/** Takes the item into the hand and clicks it on the hotspot. */
export async function useItemOn(page: AnyPage, item: string, hotspot: string): Promise<void> {
  const { x, y } = await hotspotPoint(page, hotspot);
  await selectItem(page, item);
  await drive(page).mouseMove(x, y, 2);
  await drive(page).mouseClick(x, y);
}

/** Takes one item, asks to combine, and picks the other. */
export async function combineItems(page: AnyPage, a: string, b: string): Promise<void> {
  await selectItem(page, a);
  await drive(page).click('.detail [data-action="combine"]');
  await drive(page).click(`[data-slot="${b}"]`);
}

/** From the title through every page of the introduction into play, over a saved game if there is one. */
export async function startNewGame(page: AnyPage): Promise<void> {
  const driver = drive(page);
  await driver.click('[data-action="new-game"]');
  const intro = '.lumo-root[data-screen="intro"]';
  const restart = '[data-action="confirm-restart"]';
  await driver.waitFor(`${intro}, ${restart}`);
  if ((await driver.count(restart)) > 0) await driver.click(restart);
  await driver.waitFor(intro);
  await pageThrough(page, 'play');
  await waitForScene(page, (await lumoState(page)).scene);
}

/** Presses on through the pages of a story until the screen is the one given. */
export async function pageThrough(page: AnyPage, screen: string): Promise<void> {
  const driver = drive(page);
  while ((await driver.count(`.lumo-root[data-screen="${screen}"]`)) === 0) {
    await driver.click('[data-action="story-next"]');
    await pause(300);
  }
}

/** Pause menu, settings, the language list, Save: the way a player changes the language. */
export async function switchLanguage(page: AnyPage, locale: string): Promise<void> {
  const driver = drive(page);
  await driver.click('[data-action="menu"]');
  await driver.click('[data-modal="pause"] [data-action="settings"]');
  await driver.click('[data-modal="settings"] [data-language]');
  await driver.click(`[data-language-option="${locale}"]`);
  await driver.click('[data-action="save-settings"]');
  await driver.waitFor('[data-modal="settings"]', { state: 'detached' });
}

/** Clicks away every first-use tip on show, so none lies over the photo. */
export async function dismissTips(page: AnyPage): Promise<void> {
  const driver = drive(page);
  const ok = '[data-tip] [data-action="tip-ok"]';
  // A tip may go by itself while it is pressed, and the next one may follow it.
  for (let shown = 0; shown < 5 && (await driver.count(ok)) > 0; shown++) {
    await driver.click(ok, 2000).catch(() => undefined);
    await pause(200);
  }
}

/** Turns each wheel of the open combination lock up to its digit, then tries the code. */
export async function openCombinationLock(page: AnyPage, code: string): Promise<void> {
  const driver = drive(page);
  const lock = '[data-modal="lock"]';
  await driver.waitFor(lock);
  for (const [wheel, digit] of [...code].entries()) {
    const wheelBox = `${lock} [data-wheel="${wheel}"]`;
    const shown = () =>
      driver.evaluate((wheelBox) => document.querySelector(`${wheelBox} .digit`)?.textContent, wheelBox);
    while ((await shown()) !== digit) await driver.click(`${wheelBox} [data-action="turn-up"]`);
  }
  await driver.click(`${lock} [data-action="try"]`);
}

/** Presses the digits of a number on the open phone's keys; spaces are skipped as a player would. */
export async function pressPhoneKeys(page: AnyPage, digits: string): Promise<void> {
  for (const key of digits.replace(/\s/g, '')) {
    await drive(page).click(`[data-modal="phone"] [data-key="${key}"]`);
  }
}

/** From the unlocked phone's home screen: opens the dialler, dials and calls. */
export async function callNumber(page: AnyPage, number: string): Promise<void> {
  const driver = drive(page);
  await driver.click('[data-modal="phone"] [data-action="open-dialer"]');
  await driver.waitFor('[data-modal="phone"][data-phone="dial"]');
  await pressPhoneKeys(page, number);
  await driver.click('[data-modal="phone"] [data-action="call"]');
}

/** Answers each question of the open dialogue with the option given, going on after each reply. */
export async function answerDialogue(page: AnyPage, answers: number[]): Promise<void> {
  const driver = drive(page);
  const dialogue = '[data-modal="dialogue"]';
  await driver.waitFor(dialogue);
  for (const option of answers) {
    await driver.click(`${dialogue} [data-option="${option}"]`);
    // A right answer brings the way on; a wrong one only greys its option out.
    const next = `${dialogue} [data-action="continue"]`;
    await driver.waitFor(`${next}, ${dialogue} [data-option="${option}"]:disabled`);
    if ((await driver.count(next)) > 0) await driver.click(next);
  }
}
