// The public site's pages, packed into the shell and served by `wendelmoor --serve`, in Chromium:
// every page in every language, under the shell's security policy.
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { siteLocales } from '../../site/src/locale';
import { siteTexts, type TextKey } from '../../site/src/texts';
import { serveAssets, type AssetServer } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';

/** Each page, with the text that must open it: its heading's key (the landing page's is the name). */
const pages = [
  { path: '/', prefix: 'landing', opening: 'landing.story1' },
  { path: '/legal/', prefix: 'legal', opening: 'legal.publisher' },
  { path: '/privacy/', prefix: 'privacy', opening: 'privacy.summary' },
  { path: '/support/', prefix: 'support', opening: 'support.summary' },
] as const;

let server: AssetServer;
let browser: Browser | undefined;

beforeAll(async () => {
  server = await serveAssets();
});

afterAll(async () => {
  await server?.stop();
});

afterEach(async () => {
  await browser?.close();
  browser = undefined;
});

describe('the site pages', () => {
  it.each(siteLocales)(
    'read in %s, link the download and the player, and preview with a picture',
    async (locale) => {
      browser = await openBrowser();
      const { page, problems } = browser;
      const texts = siteTexts[locale];
      const meta = (name: string) =>
        page.locator(`meta[property="${name}"], meta[name="${name}"]`).first().getAttribute('content');

      for (const { path, prefix, opening } of pages) {
        const response = await page.goto(`${server.origin}${path}?locale=${locale}`);
        expect(response?.headers()['content-security-policy']).toMatch(/script-src 'self'/);
        await page.locator(`html[lang="${locale}"]`).waitFor();

        const title = texts[`${prefix}.title` as TextKey];
        expect(await page.title()).toBe(title);
        expect(await page.locator('h1').textContent()).toBe(prefix === 'landing' ? 'Wendelmoor' : title);
        expect(await page.locator(`[data-text="${opening}"]`).textContent()).toBe(texts[opening]);

        expect(await page.locator(`a[href="/?locale=${locale}#download"]`).textContent()).toBe(
          texts['site.download'],
        );
        expect(await page.locator(`a[href="/game/?locale=${locale}"]`).first().textContent()).toBe(
          texts['site.play'],
        );

        expect(await meta('og:title')).toBe(title);
        expect(await meta('og:description')).toBe(texts[`${prefix}.description` as TextKey]);
        expect(await meta('twitter:description')).toBe(texts[`${prefix}.description` as TextKey]);
        expect(await meta('og:locale')).toBe(locale.replace('-', '_'));
        const image = new URL((await meta('og:image')) ?? '');
        expect(await meta('twitter:image')).toBe(image.href);
        // The preview picture is the one this table serves, at the size the tags announce.
        const size = await page.evaluate(async (source) => {
          const picture = new Image();
          picture.src = source;
          await picture.decode();
          return [picture.naturalWidth, picture.naturalHeight].join(' × ');
        }, image.pathname);
        expect(size).toBe(`${await meta('og:image:width')} × ${await meta('og:image:height')}`);
      }

      await page.goto(`${server.origin}/?locale=${locale}`);
      const download = page.locator('[data-action="download"]');
      expect(await download.textContent()).toBe(texts['landing.download']);
      // The Debian package first; the single executable follows in the download section.
      expect(await download.getAttribute('href')).toMatch(/\/download\/wendelmoor_1\.0\.7_amd64\.deb$/);
      const offered = await page
        .locator('#download .download-file a')
        .evaluateAll((links) => links.map((link) => link.getAttribute('data-action')));
      expect(offered).toEqual(['download-package', 'download-single']);
      // Every picture of the flat, in every width offered, is served.
      const pictures = await page.evaluate(() =>
        Promise.all(
          [...document.querySelectorAll('img')]
            .flatMap((picture) => [
              picture.src,
              ...picture.srcset.split(',').map((entry) => entry.trim().split(' ')[0]),
            ])
            .map(async (source) => {
              const answer = await fetch(source ?? '');
              return `${answer.status} ${answer.headers.get('content-type')}`;
            }),
        ),
      );
      expect(pictures.length).toBeGreaterThanOrEqual(15);
      expect(new Set(pictures)).toEqual(new Set(['200 image/webp']));
      expect(problems).toEqual([]);
    },
  );

  it.each([
    ['declined', 'decline', null],
    ['accepted', 'accept', '2'],
  ])(
    'asks for consent once: %s, the banner stays away and the visits are counted only if agreed',
    async (_, choice, visits) => {
      browser = await openBrowser();
      const { page, problems } = browser;
      const banner = page.locator('#consent');
      await page.goto(`${server.origin}/`);
      await banner.waitFor();
      await banner.locator(`[data-consent="${choice}"]`).click();
      await expect(banner.isHidden()).resolves.toBe(true);

      await page.goto(`${server.origin}/privacy/`);
      await page.goto(`${server.origin}/`);
      await page.locator('main').waitFor();
      await expect(banner.isHidden()).resolves.toBe(true);
      expect(await page.evaluate(() => localStorage.getItem('wendel.site.visits'))).toBe(visits);
      expect(problems).toEqual([]);
    },
  );

  it("follows the browser's language on a first visit and remembers a language chosen later", async () => {
    browser = await openBrowser({ locale: 'ru-RU' });
    const { page, problems } = browser;
    await page.goto(`${server.origin}/`);
    await page.locator('html[lang="ru-RU"]').waitFor();

    await page.locator('.lang-switch a[hreflang="de-DE"]').click();
    await page.locator('html[lang="de-DE"]').waitFor();
    await page.goto(`${server.origin}/support/`);
    await page.locator('html[lang="de-DE"]').waitFor();
    expect(await page.locator('h1').textContent()).toBe(siteTexts['de-DE']['support.title']);
    expect(await page.locator('.lang-switch a[aria-current="true"]').textContent()).toBe('DE');
    expect(problems).toEqual([]);
  });
});
