// Loads a game module headlessly. Vite's server-side loader is used rather than plain Node,
// because game modules import what only the bundler understands: views, style sheets and
// media files (an imported file becomes its URL, root-relative to the repository).
import { existsSync } from 'node:fs';
import { relative, resolve } from 'node:path';
import vue from '@vitejs/plugin-vue';
import { createServer } from 'vite';
import type { GameUnderCheck } from './types';

export const repositoryRoot = resolve(import.meta.dirname, '../..');
/** The fixture game's module, checked when no module is named. */
export const fixtureModule = resolve(repositoryRoot, 'tests/fixtures/module.ts');
const fixtureIndex = resolve(repositoryRoot, 'tests/fixtures/index.ts');

/**
 * The module's default export, or else its one export that looks like a game module.
 * Without a named file: the fixture module, or the fixture definition and kinds before it exists.
 */
export async function loadGame(file: string | undefined): Promise<GameUnderCheck> {
  if (file !== undefined && !existsSync(file)) throw new Error('no such file');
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
    if (file === undefined && !existsSync(fixtureModule)) {
      const fixtures = await server.ssrLoadModule(urlOf(fixtureIndex));
      return { source: fixtures.fixtureGame, puzzles: fixtures.fixtureKinds };
    }
    const path = file ?? fixtureModule;
    return gameIn(await server.ssrLoadModule(urlOf(path)), path);
  } finally {
    await server.close();
  }
}

function urlOf(path: string): string {
  const inside = relative(repositoryRoot, path);
  return inside.startsWith('..') ? `/@fs${path}` : `/${inside}`;
}

function gameIn(exports: Record<string, unknown>, path: string): GameUnderCheck {
  if (looksLikeGame(exports.default)) return exports.default;
  const games = Object.values(exports).filter(looksLikeGame);
  if (games.length === 1 && games[0] !== undefined) return games[0];
  throw new Error(`${path} exports ${games.length === 0 ? 'no' : 'more than one'} game module`);
}

function looksLikeGame(value: unknown): value is GameUnderCheck {
  return typeof value === 'object' && value !== null && 'source' in value && 'puzzles' in value;
}
