// Writes the Debian copyright file:
// npx tsx tools/package/write-copyright.ts <dist> <site origin> <release date> <out>
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { debianCopyright, type BundledLibrary } from './copyright';

const root = resolve(import.meta.dirname, '../..');

// The first copyright line of a package's own licence file, e.g. "2018-present, Yuxi (Evan) You".
function npmLibrary(name: string): BundledLibrary {
  const folder = join(root, 'node_modules', name);
  const { license } = JSON.parse(readFileSync(join(folder, 'package.json'), 'utf8')) as { license?: string };
  const holder = /^Copyright \(c\) (.+)$/im.exec(readFileSync(join(folder, 'LICENSE'), 'utf8'))?.[1];
  if (license !== 'MIT' || !holder) throw new Error(`${name}: expected an MIT licence with a copyright line`);
  return { name, copyright: holder.trim(), spdx: 'Expat' };
}

const [dist, origin, releaseDate, out] = process.argv.slice(2);
if (!dist || !origin || !releaseDate || !out) {
  throw new Error('usage: write-copyright.ts <dist> <site origin> <release date> <out>');
}
const playerDependencies = Object.keys(
  (JSON.parse(readFileSync(join(root, 'player/package.json'), 'utf8')) as { dependencies: object })
    .dependencies,
);
const libraries: BundledLibrary[] = [
  ...playerDependencies.map(npmLibrary),
  // Header-only, compiled into the shell.
  { name: 'JSON for Modern C++ (nlohmann-json)', copyright: '2013-2022 Niels Lohmann', spdx: 'Expat' },
];
writeFileSync(
  out,
  debianCopyright({
    origin,
    year: new Date(releaseDate).getUTCFullYear(),
    fontsNotice: readFileSync(join(dist, 'licenses/fonts.txt'), 'utf8'),
    libraries,
  }),
);
