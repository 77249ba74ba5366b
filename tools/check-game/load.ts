// Loads a game module headlessly. Vite's server-side loader is used rather than plain Node,
// because game modules import what only the bundler understands: views, style sheets and
// media files (an imported file becomes its URL, root-relative to the repository).
import { existsSync } from 'node:fs';
import { relative, resolve } from 'node:path';
import vue from '@vitejs/plugin-vue';
import { createServer } from 'vite';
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
  const server = await createServer({
    configFile: false,
    root: repositoryRoot,
    plugins: [vue()],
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
    return game;
  } finally {
    await server.close();
  }
}

function urlOf(path: string): string {
  const inside = relative(repositoryRoot, path);
  return inside.startsWith('..') ? `/@fs${path}` : `/${inside}`;
}

function looksLikeGame(value: unknown): value is GameUnderCheck {
  return typeof value === 'object' && value !== null && 'source' in value && 'puzzles' in value;
}
