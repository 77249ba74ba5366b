// The web player served from the packed asset table by the shell's serve mode, in Chromium.
import { join, resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/player');

const session = usePlayerSession({ screenshots });

const root = (screen: string) => session.browser.page.locator(`.lumo-root[data-screen="${screen}"]`);

/** From the title: New game, then through the intro's pages into play. */
async function startNewGame(): Promise<void> {
  const { page } = session.browser;
  await page.locator('[data-action="new-game"]').click();
  await page.locator('.lumo-root:not([data-screen="title"])').waitFor();
  while ((await root('intro').count()) > 0) await page.locator('[data-action="story-next"]').click();
  await root('play').waitFor();
}

describe('the web player', () => {
  it('boots from the asset table under its security policy without a problem', async () => {
    const { page, problems } = session.browser;
    const response = await page.goto(`${session.server.origin}/game/index.html`);

    expect(response?.status()).toBe(200);
    expect(response?.headers()['content-security-policy']).toMatch(/script-src/);
    await root('title').waitFor();
    expect(await page.title()).toBe('Wendelmoor');
    expect(await page.locator('[data-boot]').count()).toBe(0);
    expect(await page.locator('#app > .lumo-root').getAttribute('lang')).toBe('en-US');
    expect(await page.locator('[data-action="continue"]').count()).toBe(0);
    await page.screenshot({ path: join(screenshots, 'title.png') });
    expect(problems).toEqual([]);
  });

  it('offers Continue after a reload once a new game has started', async () => {
    const { page, problems } = session.browser;
    await page.goto(`${session.server.origin}/game/index.html`);
    await root('title').waitFor();

    await startNewGame();
    await expect.poll(() => page.evaluate(() => localStorage.getItem('fixture.save'))).not.toBeNull();
    await page.reload();
    await root('title').waitFor();

    await page.locator('[data-action="continue"]').click();
    await root('play').waitFor();
    expect(problems).toEqual([]);
  });

  it('shows the boot error when the definition produces a text key twice', async () => {
    const { page, problems } = session.browser;
    // The served scripts, with the fixture's tagline entry renamed onto the title's key: the
    // definition then gives `game.title` two different texts. The game module is a chunk of its own.
    await page.route('**/assets/**/*.js', async (route) => {
      const response = await route.fetch();
      const body = (await response.text()).replaceAll('ui.menu.tagline', 'game.title');
      await route.fulfill({ response, body });
    });
    await page.goto(`${session.server.origin}/game/index.html`);

    const bootError = page.locator('[data-boot-error]');
    await bootError.waitFor();
    expect(await bootError.locator('p').textContent()).toBe('The game could not start.');
    expect(await bootError.locator('button.lumo-boot-reload').textContent()).toBe('Reload');
    expect(problems.join('\n')).toContain('text key game.title is produced twice with different text');
  });
});
