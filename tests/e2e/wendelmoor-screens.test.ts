// Every picture of Wendelmoor as it ships, in Chromium, for a look by eye: each scene, Lena's phone on
// its three screens, the television on, every document, the case file and the ending. They land in
// build/test-reports/wendelmoor.
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import { beforeTheCall, walkthrough } from '../../games/wendel/src/testing/walkthrough';
import { usePlayerSession } from './support/session';
import { releaseExecutable } from './support/desktop';
import { openPlayerPage, phoneSize, type ViewSize } from './support/player';
import { systemFaceTexts } from './support/locale';
import { lumoGame, lumoState, pressPhoneKeys, shoot, showScenario } from './support/wendelmoor';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/wendelmoor');
const wide: ViewSize = { width: 1600, height: 900 };
const sizes = [wide, phoneSize];
const named = (size: ViewSize) => `${size.width}x${size.height}`;

const session = usePlayerSession({ executable: releaseExecutable });
let page: Page;
beforeEach(() => {
  page = session.page;
});

/** Plays in the scene, changed from a new game as given. */
async function playIn(scene: string, changes: Partial<GameState> = {}): Promise<void> {
  const state = await lumoState(page);
  await showScenario(page, { state: { ...state, scene, visited: [scene], ...changes } });
}

describe('Wendelmoor screenshots', () => {
  it.each(sizes)(
    'of every scene at %o',
    async (size) => {
      await openPlayerPage(page, session.server.origin, size);
      const scenes = Object.keys((await lumoGame(page)).scenes);
      expect(scenes).toHaveLength(20);
      for (const scene of scenes) {
        await playIn(scene);
        await page.locator(`.stage[data-scene="${scene}"]`).waitFor();
        await shoot(page, resolve(screenshots, 'scenes', named(size), `${scene}.png`));
      }
      await playIn('living', { flags: ['tv_on'] });
      await page.locator('[data-surface="tv"]').waitFor({ state: 'attached' });
      await shoot(page, resolve(screenshots, 'scenes', named(size), 'living-tv-on.png'));
      expect(session.browser.problems).toEqual([]);
    },
    240_000,
  );

  it.each(sizes)("of Lena's phone, locked, at home and dialling, at %o", async (size) => {
    await openPlayerPage(page, session.server.origin, size);
    // Charged, at the desk, and picked up: the way a player comes to it.
    await showScenario(page, {
      steps: [...beforeTheCall, { op: 'click', scene: 'bedroom_desk', hs: 'phone' }],
      commands: [{ type: 'click', hotspot: 'phone' }],
    });
    const phone = (screen: string) => page.locator(`[data-modal="phone"][data-phone="${screen}"]`);
    await phone('lock').waitFor();
    await pressPhoneKeys(page, '12');
    await shoot(page, resolve(screenshots, 'phone', named(size), 'lock.png'));
    const status = () => phone('lock').locator('.status').textContent();
    for (const [pin, shows] of <[string, string][]>[
      ['34', 'Wrong passcode'],
      ['1111', 'Wrong passcode'],
      ['1111', 'special day'],
    ]) {
      await pressPhoneKeys(page, pin);
      await expect.poll(status).toContain(shows);
    }
    await shoot(page, resolve(screenshots, 'phone', named(size), 'lock-hint.png'));
    await pressPhoneKeys(page, '2709');
    await phone('home').waitFor();
    await shoot(page, resolve(screenshots, 'phone', named(size), 'home.png'));
    await page.locator('[data-action="open-dialer"]').click();
    await pressPhoneKeys(page, '0176 4302 98');
    await shoot(page, resolve(screenshots, 'phone', named(size), 'dial.png'));
    await pressPhoneKeys(page, '0');
    await page.locator('[data-action="call"]').click();
    await expect.poll(() => phone('dial').locator('.status').textContent()).not.toBe('');
    await shoot(page, resolve(screenshots, 'phone', named(size), 'dial-unknown.png'));
    expect(session.browser.problems).toEqual([]);
  });

  it('of every document, each written in the faces the game loads', async () => {
    await openPlayerPage(page, session.server.origin, wide);
    const ids = Object.keys((await lumoGame(page)).documents);
    expect(ids).toHaveLength(27);
    await showScenario(page, {
      modals: [
        { type: 'doc', title: 'item.client_note.name', pages: ids.map((id) => `doc:${id}`), caption: '' },
      ],
    });
    const systemFaces: string[] = [];
    for (const [index, id] of ids.entries()) {
      await expect(page.locator('.viewer .paper:not([aria-hidden])').getAttribute('data-doc')).resolves.toBe(
        id,
      );
      await shoot(page, resolve(screenshots, 'documents', `${String(index + 1).padStart(2, '0')}-${id}.png`));
      systemFaces.push(...(await systemFaceTexts(page)).map((found) => `${id}: ${found}`));
      await page.keyboard.press('ArrowRight');
    }
    expect(systemFaces).toEqual([]);
    expect(session.browser.problems).toEqual([]);
  }, 180_000);

  it.each(sizes)('of the case file before the call and of the ending at %o', async (size) => {
    await openPlayerPage(page, session.server.origin, size);
    await showScenario(page, { steps: beforeTheCall, modals: [{ type: 'casefile' }] });
    await page.locator('[data-modal="casefile"]').waitFor();
    await shoot(page, resolve(screenshots, 'casefile', `${named(size)}.png`));
    await showScenario(page, { steps: walkthrough, screen: 'ending' });
    await page.locator('.lumo-root[data-screen="ending"]').waitFor();
    await shoot(page, resolve(screenshots, 'ending', `${named(size)}.png`));
    expect(session.browser.problems).toEqual([]);
  });
});
