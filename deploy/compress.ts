// Precompressed copies for a static host: file.br and file.gz beside each file that gains from them.
import { readFileSync, writeFileSync } from 'node:fs';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

/** Text, scripts, styles, SVG, JSON, XML and the manifest; pictures, films, voices and fonts are packed already. */
export const compressible = /\.(html|js|css|svg|json|xml|txt|webmanifest|ico)$/;

/** Writes the two copies of one file; a copy that would not be smaller is left out. */
export function writeCompressed(file: string): string[] {
  const body = readFileSync(file);
  const copies: [string, Buffer][] = [
    [`${file}.br`, brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })],
    [`${file}.gz`, gzipSync(body, { level: 9 })],
  ];
  const written: string[] = [];
  for (const [name, packed] of copies) {
    if (packed.length >= body.length) continue;
    writeFileSync(name, packed);
    written.push(name);
  }
  return written;
}
