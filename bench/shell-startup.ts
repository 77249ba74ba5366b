// Start-up of the desktop shell to the page's first paint, and the resident memory of the shell with its
// web-view processes, over a few fresh starts under a virtual display; the same for a bare WebKitGTK
// window loading an empty page (bench/bare-webview.c, built by bench/shell-startup.sh), started alternately.
import { readFileSync, readlinkSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { launchDesktopShell, shellExecutable } from '../tests/e2e/support/desktop';
import { report } from './support/report';
import { children, descendants, memoryKiB, name } from './support/processes';
import { describeBreakdown, memoryBreakdown } from './support/smaps';

const runs = Number(process.env.RUNS ?? 3);
const bareWindow = resolve(import.meta.dirname, '../build/bench/bare-webview');
const settleMs = 2_000;
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
const bootSeconds = Number(/^btime (\d+)$/m.exec(readFileSync('/proc/stat', 'utf8'))?.[1]);

function startedAtMs(pid: number): number {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const ticks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  return (bootSeconds + ticks / clockTicks) * 1000;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;

interface Start {
  paintMs: number;
  rss: number;
  pss: number;
}

// WebKitGTK exposes no paint timing: there DOMContentLoaded, which the first paint cannot come after, stands in.
let paintSource = '';

async function start(executable: string): Promise<Start> {
  const shell = await launchDesktopShell({ binary: executable });
  try {
    const shellPid = children(shell.driverPid).find((pid) => readlinkSync(`/proc/${pid}/exe`) === executable);
    if (shellPid === undefined) throw new Error(`${executable} was not found under WebKitWebDriver`);
    const page = await shell.session.execute<{ at: number; source: string }>(
      `const paint = performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint');
       if (paint) return { at: performance.timeOrigin + paint.startTime, source: 'first contentful paint' };
       const navigation = performance.getEntriesByType('navigation')[0];
       return { at: performance.timeOrigin + navigation.domContentLoadedEventEnd, source: 'DOMContentLoaded' };`,
    );
    paintSource = page.source;
    const paintMs = page.at - startedAtMs(shellPid);
    await new Promise((resolve) => setTimeout(resolve, settleMs));
    const processes = [shellPid, ...descendants(shellPid)];
    const memory = processes.map((pid) => ({ pid, name: name(pid), ...memoryKiB(pid) }));
    const total = memory.reduce((sum, m) => ({ rss: sum.rss + m.rss, pss: sum.pss + m.pss }), {
      rss: 0,
      pss: 0,
    });
    console.log(`${name(shellPid)}: first paint (${paintSource}) ${paintMs.toFixed(0)} ms after start`);
    for (const m of [...memory, { name: 'total', ...total }]) {
      console.log(
        `  ${m.name.padEnd(22)} RSS ${(m.rss / 1024).toFixed(1)} MiB, PSS ${(m.pss / 1024).toFixed(1)} MiB`,
      );
      if ('pid' in m)
        for (const line of describeBreakdown(memoryBreakdown(m.pid))) console.log(`    ${line}`);
    }
    return { paintMs, ...total };
  } finally {
    await shell.stop();
  }
}

const subjects = { shell: shellExecutable, bare: bareWindow };
const starts: Record<keyof typeof subjects, Start[]> = { shell: [], bare: [] };
for (let run = 1; run <= runs; run++) {
  console.log(`run ${run}`);
  for (const key of ['shell', 'bare'] as const) starts[key].push(await start(subjects[key]));
}

const summary = (key: keyof typeof subjects) => ({
  paintMs: median(starts[key].map((s) => s.paintMs)),
  rssMiB: median(starts[key].map((s) => s.rss)) / 1024,
  pssMiB: median(starts[key].map((s) => s.pss)) / 1024,
});
const shell = summary('shell');
const bare = summary('bare');
for (const [label, s] of [
  ['wendelmoor', shell],
  ['bare WebKitGTK window', bare],
] as const)
  console.log(
    `median of ${runs}, ${label}: start-up to first paint (${paintSource}) ${s.paintMs.toFixed(0)} ms; ` +
      `resident memory ${s.rssMiB.toFixed(1)} MiB RSS, ${s.pssMiB.toFixed(1)} MiB PSS (with its web-view processes)`,
  );
const anchor = 'bare WebKitGTK window, empty page';
report(
  {
    figure: 'desktop: start-up to first paint',
    unit: 'ms',
    value: shell.paintMs,
    anchor,
    anchorValue: bare.paintMs,
  },
  {
    figure: 'desktop: resident memory (RSS)',
    unit: 'MiB',
    value: shell.rssMiB,
    anchor,
    anchorValue: bare.rssMiB,
  },
  {
    figure: 'desktop: proportional memory (PSS)',
    unit: 'MiB',
    value: shell.pssMiB,
    anchor,
    anchorValue: bare.pssMiB,
  },
);
