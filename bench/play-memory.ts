// Memory of the desktop window in play, not only at the title: the shipped game walked through a few
// scenes and a few documents read, then the shell and its web-view processes measured (RSS, PSS and
// where each lies by kind of mapping), against a bare WebKitGTK window showing an empty page
// (build/bench/bare-webview, built by bench/shell-startup.sh).
// Run with `npm run bench:play-memory` after scripts/build-release and bench/shell-startup.sh.
import { existsSync, readlinkSync } from 'node:fs';
import { resolve } from 'node:path';
import type { GameDefinition } from 'lumo/engine';
import { launchDesktopShell, releaseExecutable, type DesktopShell } from '../tests/e2e/support/desktop';
import { inDesktopWindow, pause, playAt, until, type Host } from './support/gameHosts';
import { children, descendants, memoryKiB, name } from './support/processes';
import { report } from './support/report';
import { describeBreakdown, memoryBreakdown } from './support/smaps';

const bareWindow = resolve(import.meta.dirname, '../build/bench/bare-webview');
const scenesWalked = Number(process.env.SCENES ?? 8);
const documentsRead = Number(process.env.DOCUMENTS ?? 6);
const settleMs = 3000;

interface Total {
  rssMiB: number;
  pssMiB: number;
}

/** The window's processes measured and printed, each with its breakdown. */
function measureProcesses(shell: DesktopShell, executable: string, label: string): Total {
  const shellPid = children(shell.driverPid).find((pid) => readlinkSync(`/proc/${pid}/exe`) === executable);
  if (shellPid === undefined) throw new Error(`${executable} was not found under WebKitWebDriver`);
  const memory = [shellPid, ...descendants(shellPid)].map((pid) => ({ pid, ...memoryKiB(pid) }));
  console.log(label);
  for (const { pid, rss, pss } of memory) {
    console.log(
      `  ${name(pid).padEnd(22)} RSS ${(rss / 1024).toFixed(1)} MiB, PSS ${(pss / 1024).toFixed(1)} MiB`,
    );
    for (const line of describeBreakdown(memoryBreakdown(pid))) console.log(`    ${line}`);
  }
  const total = {
    rssMiB: memory.reduce((sum, m) => sum + m.rss, 0) / 1024,
    pssMiB: memory.reduce((sum, m) => sum + m.pss, 0) / 1024,
  };
  console.log(`  total RSS ${total.rssMiB.toFixed(1)} MiB, PSS ${total.pssMiB.toFixed(1)} MiB`);
  return total;
}

async function bare(): Promise<Total> {
  if (!existsSync(bareWindow)) throw new Error(`${bareWindow} is missing: run bench/shell-startup.sh`);
  const shell = await launchDesktopShell({ binary: bareWindow });
  try {
    await pause(settleMs);
    return measureProcesses(shell, bareWindow, 'bare WebKitGTK window, empty page');
  } finally {
    await shell.stop();
  }
}

async function inPlay(host: Host, shell: DesktopShell): Promise<Total> {
  const title = measureProcesses(shell, releaseExecutable, 'wendelmoor at the title');
  const game = await host.run<GameDefinition>('lumo.game()');
  const scenes = Object.keys(game.scenes).slice(0, scenesWalked);
  for (const scene of scenes) await playAt(host, scene);
  await pause(settleMs);
  // Apart from the documents, to tell the pictures' share from the paper's.
  const walked = measureProcesses(shell, releaseExecutable, `wendelmoor after ${scenes.length} scenes`);
  for (const id of Object.keys(game.documents).slice(0, documentsRead)) {
    await host.run(`lumo.open({ type: 'doc', title: 'ui.doc.close', pages: ['doc:${id}'], caption: '' })`);
    await until(
      host,
      `document.querySelector('.viewer .paper[data-doc="${id}"]:not([data-pending])') !== null`,
      `document ${id}`,
    );
    await host.run(`document.querySelector('.viewer [data-action="close"]').click()`);
  }
  await pause(settleMs);
  const played = measureProcesses(
    shell,
    releaseExecutable,
    `wendelmoor after ${scenes.length} scenes and ${documentsRead} documents`,
  );
  const added = (from: Total, to: Total, what: string) =>
    console.log(
      `${what} add RSS ${(to.rssMiB - from.rssMiB).toFixed(1)} MiB, PSS ${(to.pssMiB - from.pssMiB).toFixed(1)} MiB`,
    );
  added(title, walked, 'the scenes');
  added(walked, played, 'the documents');
  return played;
}

const anchor = await bare();
const totals: Total[] = [];
await inDesktopWindow(async (host, shell) => void totals.push(await inPlay(host, shell)));
const [played] = totals;
if (played === undefined) throw new Error('the desktop window was not measured');
const against = 'bare WebKitGTK window, empty page';
report(
  {
    figure: 'desktop in play: RSS',
    unit: 'MiB',
    value: played.rssMiB,
    anchor: against,
    anchorValue: anchor.rssMiB,
  },
  {
    figure: 'desktop in play: PSS',
    unit: 'MiB',
    value: played.pssMiB,
    anchor: against,
    anchorValue: anchor.pssMiB,
  },
);
