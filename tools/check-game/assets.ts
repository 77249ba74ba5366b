// Asset URLs mapped to files.
//
// URLs are read as the player page (`/game/index.html`) would read them:
// - `data:` URLs carry their content and always resolve;
// - a URL on another origin (`https://…`) is not served with the game and never resolves;
// - `/@fs/<absolute path>` (how Vite names an imported file outside its root) is that file;
// - any other URL, root-relative or relative to `/game/`, has its query and fragment dropped,
//   is percent-decoded, and resolves when a file exists at that path under one of the asset
//   roots. A path that would leave its root resolves nowhere.
import { statSync } from 'node:fs';
import { isAbsolute, relative, resolve, sep } from 'node:path';
import type { PlacedRef } from './walk';

const page = new URL('http://player.invalid/game/index.html');
const viteFileSystem = '/@fs/';

/** The file a URL names under a root, or nothing when it names none there. */
export function assetPath(url: string, root: string): string | undefined {
  let address: URL;
  let path: string;
  try {
    address = new URL(url, page);
    path = decodeURIComponent(address.pathname);
  } catch {
    return undefined;
  }
  if (address.origin !== page.origin) return undefined;
  if (path.startsWith(viteFileSystem)) return path.slice(viteFileSystem.length - 1);
  const file = resolve(root, `.${path}`);
  const inside = relative(resolve(root), file);
  return inside === '..' || inside.startsWith(`..${sep}`) || isAbsolute(inside) ? undefined : file;
}

export function resolves(url: string, roots: string[]): boolean {
  if (url.startsWith('data:')) return true;
  return roots.some((root) => {
    const file = assetPath(url, root);
    return file !== undefined && isFile(file);
  });
}

function isFile(path: string): boolean {
  return statSync(path, { throwIfNoEntry: false })?.isFile() ?? false;
}

export function checkAssets(urls: PlacedRef[], roots: string[]): string[] {
  const known = new Map<string, boolean>();
  return urls.flatMap(({ at, ref }) => {
    const found = known.get(ref) ?? resolves(ref, roots);
    known.set(ref, found);
    return found ? [] : [`${at}: ${ref} does not resolve`];
  });
}
