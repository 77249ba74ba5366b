import type { OutputBundle } from 'rolldown';
import { describe, expect, test } from 'vitest';
import { playerCode, webManifest } from './offline';

// Only the fields the build reads.
const chunk = (fileName: string, fields: { imports?: string[]; dynamicImports?: string[]; css?: string[]; code?: string; entry?: string } = {}) => ({
  type: 'chunk',
  fileName,
  name: fields.entry ?? fileName,
  isEntry: fields.entry !== undefined,
  imports: fields.imports ?? [],
  dynamicImports: fields.dynamicImports ?? [],
  code: fields.code ?? '',
  viteMetadata: { importedCss: new Set(fields.css ?? []), importedAssets: new Set() },
});
const asset = (fileName: string) => ({ type: 'asset', fileName, source: '' });
const bundleOf = (...files: { fileName: string }[]) =>
  Object.fromEntries(files.map((file) => [file.fileName, file])) as unknown as OutputBundle;

describe("the player's code", () => {
  const bundle = bundleOf(
    chunk('assets/game/game-1.js', { entry: 'game', imports: ['assets/shared-1.js'], dynamicImports: ['assets/module-1.js'], css: ['assets/game-1.css'] }),
    chunk('assets/shared-1.js'),
    chunk('assets/module-1.js', { code: 'new URL("assets/texture.worker-1.js") "assets/hall-1.webp" "assets/fonts-1.css"' }),
    chunk('assets/page-1.js', { entry: 'page', imports: ['assets/shared-1.js'] }),
    asset('assets/game-1.css'),
    asset('assets/fonts-1.css'),
    asset('assets/texture.worker-1.js'),
    asset('assets/hall-1.webp'),
    asset('assets/page-1.css'),
  );

  test('is what its entry reaches, loaded at once or later, with what that code names; no media', () => {
    expect(playerCode(bundle, 'game').sort()).toEqual(
      ['assets/game/game-1.js', 'assets/game-1.css', 'assets/shared-1.js', 'assets/module-1.js', 'assets/texture.worker-1.js', 'assets/fonts-1.css'].sort(),
    );
  });

  test('a missing entry is an error', () => {
    expect(() => playerCode(bundle, 'other')).toThrow(/no entry chunk other/);
  });
});

describe('the web app manifest', () => {
  const page = '<head><meta name="theme-color" content="#121214" /><title>Wendelmoor</title></head>';

  test("takes the page's name and colour and starts at the page", () => {
    const manifest = JSON.parse(webManifest(page, ['/assets/icon-1.svg']));
    expect(manifest).toMatchObject({
      name: 'Wendelmoor',
      start_url: './',
      scope: './',
      theme_color: '#121214',
      background_color: '#121214',
      icons: [{ src: '/assets/icon-1.svg', sizes: 'any', type: 'image/svg+xml' }],
    });
    expect(['fullscreen', 'standalone']).toContain(manifest.display);
  });

  test('a page without a title or colour is an error', () => {
    expect(() => webManifest('<head><title>Wendelmoor</title></head>', [])).toThrow(/theme colour/);
  });
});
