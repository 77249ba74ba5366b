// Start-up of the desktop shell to the page's first paint, and the resident memory of the shell with its
// web-view processes, over a few fresh starts under a virtual display.
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { launchDesktopShell, shellExecutable } from '../tests/e2e/support/desktop';

const runs = Number(process.env.RUNS ?? 3);
const settleMs = 2_000;
const clockTicks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
const bootSeconds = Number(/^btime (\d+)$/m.exec(readFileSync('/proc/stat', 'utf8'))?.[1]);

function children(pid: number): number[] {
  return readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .map(Number)
    .filter((candidate) => {
      try {
        return parentOf(candidate) === pid;
      } catch {
        return false;
      }
    });
}

function parentOf(pid: number): number {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
}

function startedAtMs(pid: number): number {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const ticks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  return (bootSeconds + ticks / clockTicks) * 1000;
}

function memoryKiB(pid: number): { rss: number; pss: number } {
  const rss = Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
  const pss = Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
  return { rss, pss };
}

function descendants(pid: number): number[] {
  return children(pid).flatMap((child) => [child, ...descendants(child)]);
}

function name(pid: number): string {
  return readlinkSync(`/proc/${pid}/exe`).split('/').pop() ?? String(pid);
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? NaN;

const paints: number[] = [];
// WebKitGTK exposes no paint timing: there DOMContentLoaded, which the first paint cannot come after, stands in.
let paintSource = '';
const totals: { rss: number; pss: number }[] = [];
for (let run = 1; run <= runs; run++) {
  const shell = await launchDesktopShell();
  try {
    const shellPid = children(shell.driverPid).find(
      (pid) => readlinkSync(`/proc/${pid}/exe`) === shellExecutable,
    );
    if (shellPid === undefined) throw new Error('the shell process was not found under WebKitWebDriver');
    const page = await shell.session.execute<{ at: number; source: string }>(
      `const paint = performance.getEntriesByType('paint').find((entry) => entry.name === 'first-contentful-paint');
       if (paint) return { at: performance.timeOrigin + paint.startTime, source: 'first contentful paint' };
       const navigation = performance.getEntriesByType('navigation')[0];
       return { at: performance.timeOrigin + navigation.domContentLoadedEventEnd, source: 'DOMContentLoaded' };`,
    );
    paintSource = page.source;
    const startup = page.at - startedAtMs(shellPid);
    await new Promise((resolve) => setTimeout(resolve, settleMs));
    const processes = [shellPid, ...descendants(shellPid)];
    const memory = processes.map((pid) => ({ pid, name: name(pid), ...memoryKiB(pid) }));
    const total = memory.reduce((sum, m) => ({ rss: sum.rss + m.rss, pss: sum.pss + m.pss }), {
      rss: 0,
      pss: 0,
    });
    paints.push(startup);
    totals.push(total);
    console.log(`run ${run}: first paint (${paintSource}) ${startup.toFixed(0)} ms after start`);
    for (const m of memory)
      console.log(
        `  ${m.name.padEnd(22)} RSS ${(m.rss / 1024).toFixed(1)} MiB, PSS ${(m.pss / 1024).toFixed(1)} MiB`,
      );
    console.log(
      `  total                  RSS ${(total.rss / 1024).toFixed(1)} MiB, PSS ${(total.pss / 1024).toFixed(1)} MiB`,
    );
  } finally {
    await shell.stop();
  }
}
console.log(
  `median of ${runs}: start-up to first paint (${paintSource}) ${median(paints).toFixed(0)} ms; ` +
    `resident memory ${(median(totals.map((t) => t.rss)) / 1024).toFixed(1)} MiB RSS, ` +
    `${(median(totals.map((t) => t.pss)) / 1024).toFixed(1)} MiB PSS (shell + web-view processes)`,
);
