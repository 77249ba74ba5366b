// Loads a game module headlessly. Vite's server-side loader is used rather than plain Node,
// because game modules import what only the bundler understands: views, style sheets and
// media files (an imported file becomes its URL, root-relative to the repository).
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, relative, resolve } from 'node:path';
import vue from '@vitejs/plugin-vue';
import { createServer, type Plugin } from 'vite';
import type { GameUnderCheck } from './types';

export const repositoryRoot = resolve(import.meta.dirname, '../..');

/** Checked when no file is named. */
export const fixtureGame = {
  file: resolve(repositoryRoot, 'tests/fixtures/module.ts'),
  name: 'fixtureModule',
};

/**
 * The named export of the file (`default` unless named): a game module, or a function that builds
 * one from a platform object, which is given a headless platform.
 */
export async function loadGame(file: string, name = 'default'): Promise<GameUnderCheck> {
  if (!existsSync(file)) throw new Error('no such file');
  const sheets = new Map<string, string>();
  const server = await createServer({
    configFile: false,
    root: repositoryRoot,
    plugins: [vue(), collectStyles(sheets)],
    logLevel: 'error',
    appType: 'custom',
    server: { middlewareMode: true, hmr: false, ws: false },
    optimizeDeps: { noDiscovery: true },
  });
  try {
    const exports = await server.ssrLoadModule(urlOf(file));
    const { headlessPlatform } = await server.ssrLoadModule('/player/runtime/dev/headless.ts');
    const value: unknown = exports[name];
    const game: unknown = typeof value === 'function' ? await value(headlessPlatform()) : value;
    if (!looksLikeGame(game))
      throw new Error(`its export ${name} is not a game module or a function building one`);
    return { ...game, styles: withImports(sheets) };
  } finally {
    await server.close();
  }
}

/** Records each style sheet the module imports as written, before Vite folds its imports in. */
function collectStyles(sheets: Map<string, string>): Plugin {
  return {
    name: 'check-game-styles',
    enforce: 'pre',
    transform(code, id) {
      if (/\.css(\?|$)|[?&]lang\.css/.test(id)) sheets.set(id, code);
      return undefined;
    },
  };
}

/** The sheets' texts and, once each, the texts of every sheet they import. */
function withImports(sheets: Map<string, string>): string[] {
  const texts: string[] = [];
  const seen = new Set<string>();
  const visit = (file: string, css: string) => {
    texts.push(css);
    for (const [, target = ''] of css.matchAll(/@import\s+(?:url\(\s*)?['"]([^'"]+)['"]/g)) {
      const imported = target.startsWith('.')
        ? resolve(dirname(file), target)
        : createRequire(file).resolve(target);
      if (seen.has(imported)) continue;
      seen.add(imported);
      visit(imported, readFileSync(imported, 'utf8'));
    }
  };
  for (const [id, css] of sheets) visit(id.split('?')[0] ?? id, css);
  return texts;
}

function urlOf(path: string): string {
  const inside = relative(repositoryRoot, path);
  return inside.startsWith('..') ? `/@fs${path}` : `/${inside}`;
}

function looksLikeGame(value: unknown): value is GameUnderCheck {
  return typeof value === 'object' && value !== null && 'source' in value && 'puzzles' in value;
}
