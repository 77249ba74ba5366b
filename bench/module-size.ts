// The player's main module, the one script the first paint waits for: its size as text and as the
// Brotli stream the shell's table stores (quality 11, default window, as the packer writes it), against
// the budget. Reads the build in dist/ (scripts/build-web).
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { report } from './support/report';

const budgetKB = { raw: 646, brotli: 228 };

const dist = resolve(import.meta.dirname, '../dist');
const page = readFileSync(resolve(dist, 'game/index.html'), 'utf8');
const src = /<script type="module"[^>]*\ssrc="([^"]+)"/.exec(page)?.[1];
if (!src) throw new Error('dist/game/index.html loads no module script');
const code = readFileSync(resolve(dist, src.replace(/^\//, '')));
const brotli = brotliCompressSync(code, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });

const kB = (bytes: number) => bytes / 1000;
console.log(
  `main module ${src}: ${kB(code.length).toFixed(1)} kB raw (budget ${budgetKB.raw} kB), ` +
    `${kB(brotli.length).toFixed(1)} kB Brotli (budget ${budgetKB.brotli} kB)`,
);
report(
  {
    figure: 'main module, raw',
    unit: 'kB',
    value: kB(code.length),
    anchor: 'budget',
    anchorValue: budgetKB.raw,
  },
  {
    figure: 'main module, Brotli',
    unit: 'kB',
    value: kB(brotli.length),
    anchor: 'budget',
    anchorValue: budgetKB.brotli,
  },
);
