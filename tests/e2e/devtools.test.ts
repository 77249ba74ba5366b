// The developer tools in the real web player: the automation record, scenarios, waiting until
// rendered, and the developer menu. The page is the fixture game served by `wendelmoor --serve`;
// its loader turns the developer menu on for the address parameter `dev`.
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { serveAssets, type AssetServer } from './support/assetServer';
import { chromiumArgs, chromiumPath } from './support/browser';

let server: AssetServer;
let origin: string;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveAssets();
  origin = server.origin;
  browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
});

afterAll(async () => {
  await browser?.close();
  await server?.stop();
});

beforeEach(async () => {
  page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
});

afterEach(async () => {
  await page.context().close();
});

/** Opens the player and waits for the automation record. */
async function openPlayer(query = ''): Promise<void> {
  // Not the load event: a test may hold back a picture the preloader asks for.
  await page.goto(`${origin}/game/${query}`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.lumo !== undefined);
}

const lumoState = () => page.evaluate(() => (window.lumo as Automation).state());
const show = (scenario: Scenario) =>
  page.evaluate((given) => (window.lumo as Automation).show(given), scenario);

/** A player in the desk close-up holding only the letter, which no way to the landing requires. */
const atTheDesk: Partial<GameState> = {
  scene: 'desk',
  visited: ['hall', 'study', 'desk'],
  flags: ['coat_searched'],
  inventory: ['letter'],
};

async function showState(state: Partial<GameState>): Promise<void> {
  await page.evaluate(async (given) => {
    const lumo = window.lumo as Automation;
    await lumo.show({ state: { ...lumo.state(), ...given } });
  }, state);
}

describe('automation record', () => {
  it('is published when the page is driven by automation, without the developer menu', async () => {
    await openPlayer();
    expect(await page.evaluate(() => navigator.webdriver)).toBe(true);
    expect(await page.evaluate(() => (window.lumo as Automation).game().id)).toBe('fixture');
    await page.waitForFunction(() => window.lumo?.screen() === 'title');
    expect(await page.locator('[data-action="dev-menu"]').count()).toBe(0);
  });

  it('show puts the player into the described situation and resolves once it is drawn', async () => {
    await openPlayer();
    await show({
      steps: [
        { op: 'click', scene: 'hall', hs: 'coat' },
        { op: 'click', scene: 'kitchen', hs: 'drawer' },
      ],
      commands: [{ type: 'goto', scene: 'study' }],
      held: 'key',
    });
    const state = await lumoState();
    expect([state.scene, state.inventory]).toEqual(['study', ['towel', 'key']]);
    expect(await page.evaluate(() => (window.lumo as Automation).screen())).toBe('play');
    await expect(page.locator('[data-screen="play"]').count()).resolves.toBe(1);
    // Nothing is left loading once `show` has resolved.
    expect(await page.evaluate(() => Array.from(document.images).every((image) => image.complete))).toBe(
      true,
    );
  });

  it('show fails with every walkthrough error and leaves the player as it was', async () => {
    await openPlayer();
    await show({});
    const before = await lumoState();
    const failure = await page.evaluate(() =>
      (window.lumo as Automation)
        .show({
          steps: [
            { op: 'combine', a: 'key', b: 'towel' },
            { op: 'click', scene: 'hall', hs: 'front_door' },
          ],
        })
        .then(
          () => 'shown',
          (error: Error) => error.message,
        ),
    );
    expect(failure).toBe(
      'step 0: combining key and towel had no effect\nstep 1: hotspot front_door not visible in hall',
    );
    expect(await lumoState()).toEqual(before);
  });

  /** The message `rendered` fails with, or "settled". */
  const renderedOutcome = () =>
    page.evaluate(() =>
      (window.lumo as Automation).rendered().then(
        () => 'settled',
        (error: Error) => error.message,
      ),
    );

  it('rendered fails naming an image that never arrives', async () => {
    // The request is held and never answered.
    await page.route('**/never.webp', () => {});
    await openPlayer();
    await page.evaluate(() => (window.lumo as Automation).rendered());
    await page.evaluate(() => {
      const image = document.createElement('img');
      image.src = '/never.webp';
      document.body.append(image);
    });
    expect(await renderedOutcome()).toBe(`not settled after 5000ms: still loading ${origin}/never.webp`);
  });

  it('show fails with the scene still loading while its photograph never arrives', async () => {
    await page.route('**/assets/kitchen-*.webp', () => {});
    await openPlayer();
    const failure = await page.evaluate(() =>
      (window.lumo as Automation).show({ commands: [{ type: 'goto', scene: 'kitchen' }] }).then(
        () => 'settled',
        (error: Error) => error.message,
      ),
    );
    // The scene view marks its stage pending until the photograph is there.
    expect(failure).toMatch(/^not settled after 5000ms: still loading (.+, )?scene$/);
    expect(await page.evaluate(() => (window.lumo as Automation).state().scene)).toBe('kitchen');
  });
});

describe('developer menu', () => {
  /** Opens the menu from the dev dot, sets the switch and jumps to the landing. */
  async function jumpToLanding(keep: boolean): Promise<GameState> {
    await page.click('[data-action="dev-menu"]');
    const menu = page.locator('[data-dev][data-modal="dev"]');
    await menu.waitFor();
    await menu.locator('[data-action="dev-keep"]').setChecked(keep);
    await menu.locator('[data-dev-scene="landing"]').click();
    await page.waitForFunction(() => window.lumo?.state().scene === 'landing');
    await page.evaluate(() => (window.lumo as Automation).rendered());
    expect(await menu.count()).toBe(0);
    return lumoState();
  }

  it('is offered by the dev dot when the module sets dev', async () => {
    await openPlayer('?dev');
    const dot = page.locator('.lumo-control.dev-dot[data-dev][data-action="dev-menu"]');
    expect(await dot.getAttribute('title')).toBe('Developer menu');
    await dot.click();
    const menu = page.locator('[data-dev][data-modal="dev"]');
    expect(await menu.locator('h2').textContent()).toBe('Developer');
    expect(
      await menu
        .locator('[data-dev-scene]')
        .evaluateAll((buttons) => buttons.map((b) => b.textContent?.trim())),
    ).toEqual(['Hall', 'Kitchen', 'Study', 'Desk', 'Landing']);
    await page.keyboard.press('Escape');
    await menu.waitFor({ state: 'detached' });
  });

  it('with keep off arrives at a locked scene with only what the way there requires', async () => {
    await openPlayer('?dev');
    await showState(atTheDesk);
    const state = await jumpToLanding(false);
    expect(state.inventory).toEqual(['towel', 'key', 'spoon']);
    expect(state.flags).toContain('door_unlocked');
    expect(await page.locator('[data-screen="play"]').count()).toBe(1);
  });

  it('with keep on keeps what the player holds, adds what the way requires, and remembers the switch', async () => {
    await openPlayer('?dev');
    await showState(atTheDesk);
    const state = await jumpToLanding(true);
    expect(state.inventory).toEqual(['letter', 'towel', 'key', 'spoon']);
    expect(await page.evaluate(() => localStorage.getItem('fixture.dev.keep-state'))).toBe('true');
    await page.reload();
    await page.click('[data-action="dev-menu"]');
    expect(await page.locator('[data-action="dev-keep"]').isChecked()).toBe(true);
  });
});
