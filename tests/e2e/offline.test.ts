// The web player installed from a static host: it plays offline, and a newly deployed build is
// offered with a reload that keeps the game. Screenshots go to build/test-reports/offline/.
import { cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import type { Page } from 'playwright-core';
import type { Automation } from 'lumo/runtime/dev';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import { openBrowser, type Browser } from './support/browser';
import { waitFor } from './support/processes';
import { hostStatically, type StaticHost } from './support/staticHost';
import { lumoGame, lumoState, shoot, startNewGame, walkTo } from './support/wendelmoor';

const repository = resolve(import.meta.dirname, '../..');
const screenshots = join(repository, 'build/test-reports/offline');
const secondBuild = join(repository, 'build/test-deploy/offline-second-build');
// The fixture game's film leads from its first scene through the front door to the landing.
const secondScene = 'landing';

/** A new game whose front door is open already, so the way to the landing is short. */
async function newGameAtTheOpenDoor(page: Page): Promise<void> {
  await startNewGame(page);
  await page.evaluate(async () => {
    const lumo = window.lumo as Automation;
    const state = lumo.state();
    await lumo.show({ state: { ...state, flags: [...state.flags, 'door_unlocked'] } });
  });
}

/** The addresses kept by the player's caches, by cache name. */
const keptFiles = (page: Page) =>
  page.evaluate(async () => {
    const kept: Record<string, string[]> = {};
    for (const name of await caches.keys()) {
      const requests = await (await caches.open(name)).keys();
      kept[name] = requests.map((request) => new URL(request.url).pathname);
    }
    return kept;
  });

/** Opens the player and waits until its worker controls the page and keeps the first scene's media. */
async function install(page: Page, origin: string): Promise<void> {
  await page.goto(`${origin}/game/`);
  await page.locator('[data-action="new-game"]').waitFor();
  const game = await lumoGame(page);
  const firstPicture = new URL(game.scenes[game.start.scene]?.image ?? '', origin).pathname;
  await waitFor('the worker to keep the first scene', async () => {
    const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
    const kept = Object.values(await keptFiles(page)).flat();
    return controlled && kept.includes(firstPicture) ? true : undefined;
  });
}

/** Films that started playing in the page, and media that failed, from now on. */
async function watchFilms(page: Page): Promise<() => Promise<{ played: string[]; failed: string[] }>> {
  await page.evaluate(() => {
    const seen = { played: [] as string[], failed: [] as string[] };
    Object.assign(window, { seenFilms: seen });
    document.addEventListener(
      'playing',
      (event) => seen.played.push((event.target as HTMLVideoElement).currentSrc),
      true,
    );
    document.addEventListener(
      'error',
      (event) => {
        if (event.target instanceof HTMLMediaElement) seen.failed.push(event.target.currentSrc);
      },
      true,
    );
  });
  return () =>
    page.evaluate(
      () => (window as unknown as { seenFilms: { played: string[]; failed: string[] } }).seenFilms,
    );
}

describe('the web player offline', () => {
  let host: StaticHost | undefined;
  let browser: Browser | undefined;
  beforeAll(async () => {
    host = await hostStatically('offline');
  });
  afterAll(async () => {
    await host?.stop();
    rmSync(secondBuild, { recursive: true, force: true });
  });
  afterEach(async () => {
    await browser?.close();
    browser = undefined;
  });

  test('is installable and plays offline into a second scene with its film', async () => {
    browser = await openBrowser({ serviceWorkers: 'allow' });
    const { page, context } = browser;
    const origin = host!.origin;
    await install(page, origin);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    expect(manifest.errors).toEqual([]);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors).toEqual([]);

    // Played once online: the second scene and its film are kept the first time they are used.
    await newGameAtTheOpenDoor(page);
    await walkTo(page, secondScene);

    await context.setOffline(true);
    await page.reload();
    await newGameAtTheOpenDoor(page);
    const films = await watchFilms(page);
    await walkTo(page, secondScene);
    const game = await lumoGame(page);
    const film = game.transitions?.find((transition) => transition.to === secondScene)?.video ?? '';
    expect(film).not.toBe('');
    expect((await films()).played).toContain(new URL(film, origin).href);
    expect((await films()).failed).toEqual([]);
    expect(await page.locator('.photo-failed').count()).toBe(0);
    expect((await lumoState(page)).scene).toBe(secondScene);
    await shoot(page, join(screenshots, 'offline-second-scene.png'));
    expect(browser.problems).toEqual([]);
  });

  test(
    'offers a newly deployed build and reloads into it with the game kept',
    { timeout: 120_000 },
    async () => {
      browser = await openBrowser({ serviceWorkers: 'allow' });
      const { page } = browser;
      await install(page, host!.origin);
      await startNewGame(page);
      const saved = await lumoState(page);
      const [before] = Object.keys(await keptFiles(page));

      // A second build differs from the first in its build id, which its worker carries.
      rmSync(secondBuild, { recursive: true, force: true });
      cpSync(join(repository, 'dist'), secondBuild, { recursive: true });
      const worker = join(secondBuild, 'game/sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/"build":"(\w+)"/, '"build":"$1next"'));
      host!.redeploy(secondBuild);

      await page.reload();
      const offer = page.locator('[data-update-offer]');
      await offer.waitFor({ timeout: 30_000 });
      await expect(offer.textContent()).resolves.toContain('A new version is ready');
      await shoot(page, join(screenshots, 'update-offer.png'));

      await Promise.all([page.waitForEvent('load'), offer.locator('[data-action="reload-update"]').click()]);
      await page.locator('[data-action="continue"]').click();
      await page.locator(`.stage[data-scene="${saved.scene}"]`).waitFor();
      expect(await lumoState(page)).toEqual(saved);
      expect(Object.keys(await keptFiles(page))).toEqual([`${before}next`]);
      expect(browser.problems).toEqual([]);
    },
  );
});
