// `npm run bench`: builds the shipped game and the shell, runs each benchmark with its anchor and prints
// one table of the figures they report. Each benchmark's own output goes to build/bench/<name>.log.
import { spawnSync } from 'node:child_process';
import { mkdirSync, openSync, readFileSync, rmSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Figure } from './support/report';

const repo = resolve(import.meta.dirname, '..');
const out = resolve(repo, 'build/bench');
const reportFile = resolve(out, 'figures.jsonl');

const steps: [name: string, command: string[]][] = [
  // The shipped game, not the fixture game a test build may have left in dist/.
  ['build-web', ['scripts/build-web']],
  ['build-native', ['scripts/build-native']],
  ['build-release', ['scripts/build-release']],
  ['startup', ['bench/shell-startup.sh']],
  ['serve', ['bench/shell-serve.sh']],
  ['module', ['node_modules/.bin/tsx', 'bench/module-size.ts']],
  ['engine', ['npm', 'run', '--silent', 'bench:engine']],
  ['hover', ['npm', 'run', '--silent', 'bench:scene']],
  ['paper', ['npm', 'run', '--silent', 'bench:paper']],
  ['moments', ['npm', 'run', '--silent', 'bench:moments']],
  ['pan', ['npm', 'run', '--silent', 'bench:pan']],
  ['documents', ['npm', 'run', '--silent', 'bench:documents']],
  ['play-memory', ['npm', 'run', '--silent', 'bench:play-memory']],
];

mkdirSync(out, { recursive: true });
rmSync(reportFile, { force: true });
const env: NodeJS.ProcessEnv = { ...process.env, LUMO_BENCH_REPORT: reportFile };
delete env.VITE_WENDELMOOR_GAME;
for (const [name, [command, ...args]] of steps) {
  const log = resolve(out, `${name}.log`);
  process.stderr.write(`${name} … `);
  const started = performance.now();
  const fd = openSync(log, 'w');
  const run = spawnSync(command!, args, { cwd: repo, env, stdio: ['ignore', fd, fd] });
  if (run.status !== 0) {
    process.stderr.write(`failed (see ${log})\n`);
    process.exit(1);
  }
  process.stderr.write(`${((performance.now() - started) / 1000).toFixed(0)} s\n`);
}

const figures = readFileSync(reportFile, 'utf8')
  .trim()
  .split('\n')
  .map((line) => JSON.parse(line) as Figure);
const number = (value: number) =>
  value >= 100 ? value.toFixed(0) : value >= 1 ? value.toFixed(1) : value.toFixed(3);
const ratio = (value: number) => (value < 0.01 ? value.toPrecision(1) : value.toFixed(2));
const rows = [
  ['Figure', 'Wendelmoor', 'Anchor', 'Anchor value', 'Ratio'],
  ...figures.map((f) => [
    f.figure,
    `${number(f.value)} ${f.unit}`,
    f.anchor,
    `${number(f.anchorValue)} ${f.unit}`,
    ratio(f.value / f.anchorValue),
  ]),
];
const widths = rows[0]!.map((_, column) => Math.max(...rows.map((row) => row[column]!.length)));
const line = (row: string[]) => `| ${row.map((cell, column) => cell.padEnd(widths[column]!)).join(' | ')} |`;
console.log(line(rows[0]!));
console.log(`|${widths.map((width) => '-'.repeat(width + 2)).join('|')}|`);
for (const row of rows.slice(1)) console.log(line(row));
