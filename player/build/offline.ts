// Build side of offline play: the web app manifest linked from the player page, and the offline
// worker beside it, told its build id and what to keep at install.
import { createHash } from 'node:crypto';
import { resolve } from 'node:path';
import type { OutputAsset, OutputBundle, OutputChunk } from 'rolldown';
import type { Plugin } from 'vite';
import { offlineWorkerFile, type OfflineBuild } from '../services/offline/types';

const workerEntry = resolve(import.meta.dirname, '../services/offline/worker.ts');

export interface OfflineOptions {
  /** The player page's file in the bundle ("game/index.html"). */
  page: string;
  /** The name of the player's entry chunk. */
  entry: string;
}

/** The manifest's text: name and colours come from the page, so the installed game looks like it. */
export function webManifest(html: string, icons: readonly string[]): string {
  const title = /<title>([^<]*)<\/title>/.exec(html)?.[1]?.trim();
  const theme = /<meta\s+name="theme-color"\s+content="([^"]+)"/.exec(html)?.[1];
  if (title === undefined || theme === undefined) throw new Error('the player page names no title or theme colour');
  const manifest = {
    name: title,
    short_name: title,
    start_url: './',
    scope: './',
    display: 'fullscreen',
    orientation: 'any',
    background_color: theme,
    theme_color: theme,
    icons: icons.map((src) => ({ src, sizes: 'any', type: 'image/svg+xml', purpose: 'any' })),
  };
  return `${JSON.stringify(manifest, null, 2)}\n`;
}

// Pictures, films and voices: the first scene's are kept when the worker starts, the rest on first use.
const media = /\.(webp|jpe?g|mp4|mp3)$/;

/**
 * The chunks the player's entry reaches, loaded at once or later, with the style, workers and
 * interface pictures they name; media left out.
 */
export function playerCode(bundle: OutputBundle, entry: string): string[] {
  const start = Object.values(bundle).find(
    (file): file is OutputChunk => file.type === 'chunk' && file.isEntry && file.name === entry,
  );
  if (start === undefined) throw new Error(`no entry chunk ${entry}`);
  const assets = Object.keys(bundle).filter((name) => bundle[name]?.type === 'asset' && !media.test(name));
  const files = new Set<string>();
  const visit = (name: string) => {
    const chunk = bundle[name];
    if (files.has(name) || chunk?.type !== 'chunk') return;
    files.add(name);
    for (const css of chunk.viteMetadata?.importedCss ?? []) files.add(css);
    // Workers and pictures appear in the code only by their names.
    for (const asset of assets) if (chunk.code.includes(asset)) files.add(asset);
    for (const next of [...chunk.imports, ...chunk.dynamicImports]) visit(next);
  };
  visit(start.fileName);
  return [...files];
}

const publicPath = (file: string) => `/${file}`;

export function offlinePlayer(options: OfflineOptions): Plugin {
  return {
    name: 'lumo-offline-player',
    apply: 'build',
    enforce: 'post',
    async generateBundle(_output, bundle) {
      const page = bundle[options.page];
      if (page?.type !== 'asset') throw new Error(`no player page ${options.page}`);
      const html = String(page.source);
      const assets = Object.values(bundle).filter((file): file is OutputAsset => file.type === 'asset');
      // What the page names itself: its icons.
      const named = assets.map((file) => publicPath(file.fileName)).filter((file) => html.includes(file));
      const icons = named.filter((file) => file.endsWith('.svg'));
      // Style a game loads on demand is named in no page; the site's pages name their own.
      const otherPages = assets
        .filter((file) => file.fileName.endsWith('.html') && file !== page)
        .map((file) => String(file.source));
      const style = assets
        .map((file) => file.fileName)
        .filter((name) => name.endsWith('.css') && !otherPages.some((other) => other.includes(name)));
      const manifest = this.getFileName(
        this.emitFile({ type: 'asset', name: 'manifest.webmanifest', source: webManifest(html, icons) }),
      );
      page.source = html.replace('</head>', `<link rel="manifest" href="${publicPath(manifest)}" />\n  </head>`);

      const fonts = assets.filter((file) => file.fileName.endsWith('.woff2')).map((file) => file.fileName);
      const files = [...playerCode(bundle, options.entry), ...style, ...fonts, manifest].map(publicPath);
      const precache = [...new Set([...files, ...named])];
      const build: OfflineBuild = {
        build: buildId(bundle),
        page: publicPath(options.page.replace(/index\.html$/, '')),
        precache,
      };
      this.emitFile({
        type: 'asset',
        fileName: `${options.page.replace(/index\.html$/, '')}${offlineWorkerFile}`,
        source: `const lumoOfflineBuild = ${JSON.stringify(build)};\n${await bundledWorker()}`,
      });
    },
  };
}

// Every hashed name and every page: any change to the build gives a new id.
function buildId(bundle: OutputBundle): string {
  const hash = createHash('sha256');
  for (const name of Object.keys(bundle).sort()) {
    const file = bundle[name];
    hash.update(name);
    if (file?.type === 'asset' && name.endsWith('.html')) hash.update(String(file.source));
  }
  return hash.digest('hex').slice(0, 16);
}

// A classic script, which every browser with service workers runs.
async function bundledWorker(): Promise<string> {
  const { build } = await import('rolldown');
  const output = await build({ input: workerEntry, write: false, output: { format: 'iife' } });
  return output.output[0].code;
}
