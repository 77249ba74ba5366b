import { readFileSync } from 'node:fs';
import { dirname, relative, resolve } from 'node:path';
import { defineConfig, type Plugin, type UserConfig } from 'vite';
import vue from '@vitejs/plugin-vue';
import packageJson from './package.json';
import { offlinePlayer } from './player/build/offline';
import { sitePages } from './site/build/site-pages';
import { assertShippable, releaseOf } from './tools/release/release';

const siteRoot = resolve(import.meta.dirname, 'site');
const release = releaseOf(packageJson, process.env.WENDELMOOR_SITE_ORIGIN);
const { siteOrigin } = release;
// The desktop build's application identifier (its CMake setting LUMO_APP_ID), which names its data folder.
const appId = process.env.WENDELMOOR_APP_ID ?? 'example.wendelmoor.game';

// Every HTML page of dist/, by entry name. The game page's own module goes to /assets/game/.
const pages = {
  index: 'index.html',
  legal: 'legal/index.html',
  privacy: 'privacy/index.html',
  support: 'support/index.html',
  game: 'game/index.html',
};
const gameEntry = 'game';

// The player page lives with the player and is built in the place of the site's game page.
const playerPage = resolve(import.meta.dirname, 'player/index.html');
function playerPageAt(page: string): Plugin {
  // Its relative addresses, made relative to the place it is built in.
  const toPlayer = relative(dirname(page), dirname(playerPage));
  return {
    name: 'wendel-player-page',
    enforce: 'pre',
    resolveId: (source) => (source === page ? page : undefined),
    load: (id) =>
      id === page ? readFileSync(playerPage, 'utf8').replaceAll('="./', `="${toPlayer}/`) : undefined,
  };
}

// The player's main module is what the first paint waits for: the build reports its size and
// refuses to fold the sound effects into it (they load at the first gesture).
const mainModuleSize: Plugin = {
  name: 'wendel-main-module-size',
  apply: 'build',
  generateBundle(_options, bundle) {
    for (const file of Object.values(bundle)) {
      if (file.type !== 'chunk' || !file.isEntry || file.name !== gameEntry) continue;
      if (file.code.includes('data:audio/mpeg;base64,')) this.error(`${file.fileName} carries sound effects`);
      console.log(`main module: ${file.fileName} ${Buffer.byteLength(file.code)} bytes`);
    }
  },
};

const config: UserConfig = {
  root: siteRoot,
  // The player's links to the site's pages point where the site itself is built for.
  define: { 'import.meta.env.WENDELMOOR_SITE_ORIGIN': JSON.stringify(siteOrigin) },
  base: '/',
  publicDir: resolve(siteRoot, 'public'),
  plugins: [
    vue(),
    playerPageAt(resolve(siteRoot, pages.game)),
    sitePages({
      root: siteRoot,
      origin: siteOrigin,
      downloads: {
        base: `${siteOrigin}/download`,
        folder: resolve(import.meta.dirname, 'build/package'),
        package: `wendelmoor_${release.version}_amd64.deb`,
        single: `wendelmoor-${release.version}-linux-x86_64`,
      },
      appId,
      // What the executable links against, and the media plug-ins its films play through.
      runtimePackages: [
        'libwebkit2gtk-4.1-0',
        'libmicrohttpd12',
        'libbrotli1',
        'gstreamer1.0-plugins-good',
        'gstreamer1.0-libav',
      ],
      sitemapPaths: ['/', '/game/', '/legal/', '/privacy/', '/support/'],
    }),
    mainModuleSize,
    offlinePlayer({ page: pages.game, entry: gameEntry }),
  ],
  // The paper's texture worker is a module of its own, named like every other asset.
  worker: {
    format: 'es',
    rolldownOptions: {
      output: { entryFileNames: 'assets/[name]-[hash].js', chunkFileNames: 'assets/[name]-[hash].js' },
    },
  },
  build: {
    outDir: resolve(import.meta.dirname, 'dist'),
    emptyOutDir: true,
    // Every asset stays a file in the table; nothing is folded into a data: address.
    assetsInlineLimit: 0,
    // Both web views of the game support module preloading natively.
    modulePreload: { polyfill: false },
    rolldownOptions: {
      input: Object.fromEntries(Object.entries(pages).map(([name, page]) => [name, resolve(siteRoot, page)])),
      output: {
        entryFileNames: (chunk) =>
          chunk.name === gameEntry ? 'assets/game/[name]-[hash].js' : 'assets/[name]-[hash].js',
        chunkFileNames: 'assets/[name]-[hash].js',
        // Voice recordings keep their language folder, so an address tells which language speaks.
        assetFileNames: (asset) => {
          const language = asset.originalFileNames
            .map((file) => /(?:^|\/)voice\/([\w-]+)\/[^/]+\.mp3$/.exec(file)?.[1])
            .find((found) => found !== undefined);
          return language === undefined
            ? 'assets/[name]-[hash][extname]'
            : `assets/voice/${language}/[name]-[hash][extname]`;
        },
        // The shared constants stay a module of their own, which the player page preloads.
        codeSplitting: { groups: [{ name: 'constants', test: /player[\\/]shared[\\/]/ }] },
      },
    },
  },
};

// Only the fixture game's test build may point at a test site.
const shipsWendelmoor = process.env.VITE_WENDELMOOR_GAME !== 'fixture';

export default defineConfig(({ command }) => {
  if (command === 'build' && shipsWendelmoor) assertShippable(release);
  return config;
});
