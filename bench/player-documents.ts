// The shipped game's documents as a player reads them, in Chromium and in the desktop window, after
// the texture warm-up play runs: each document opened for the first time, timed in the page from the
// opening to the first animation frame that shows its sheet drawn; then, in a fresh page, all of them as
// the pages of one dialog turned one by one, noting whether the next page was already drawn when its
// button was pressed and timing the press to the frame that shows it.
// Run with `npm run bench:documents` after scripts/build-release.
import type { GameDefinition } from 'lumo/engine';
import {
  hostsWanted,
  inChromium,
  inDesktopWindow,
  keepShot,
  median,
  p95,
  pause,
  playAt,
  until,
  type Host,
} from './support/gameHosts';
import { report } from './support/report';

/** The player's goal for a document's first opening. */
const openGoalMs = 100;
/** Play warms the texture code up once it starts; the benchmark waits this long for it. */
const warmUpMs = 8000;
/** Time to read a page before turning it, in which the next one may be drawn. */
const readingMs = 1000;

// Page scripts are source text: tsx would name inner functions with a helper the page lacks.
/** Whether the page shown (or, with `upcoming`, the one drawn out of sight after it) is drawn. */
const drawnCheck = `(id, upcoming) => {
  const paper = document.querySelector('.viewer .paper' + (upcoming ? '.upcoming' : ':not(.upcoming)') +
    '[data-doc="' + id + '"]');
  const photo = paper && paper.querySelector('img.sheet');
  return paper !== null && !paper.hasAttribute('data-pending') && paper.querySelector('.page.waiting') === null &&
    (photo === null || (photo.complete && photo.naturalWidth > 0));
}`;

const timedOpen = (id: string) => `new Promise((resolve) => {
  const drawn = ${drawnCheck};
  const start = performance.now();
  lumo.open({ type: 'doc', title: 'ui.doc.close', pages: ['doc:' + ${JSON.stringify(id)}], caption: '' });
  const tick = (time) => {
    if (drawn(${JSON.stringify(id)})) resolve(time - start);
    else if (time - start > 20000) resolve(-1);
    else requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})`;

const closeViewer = `(() => { document.querySelector('.viewer [data-action="close"]').click(); return true; })()`;

/** Arms the page for the next press of the next-page button; the result is read from turnRecord. */
const armTurn = (id: string) => `(() => {
  const drawn = ${drawnCheck};
  const record = { ready: drawn(${JSON.stringify(id)}, true), ms: null };
  window.turnRecord = record;
  addEventListener('pointerup', (event) => {
    const since = event.timeStamp;
    const tick = (time) => {
      if (drawn(${JSON.stringify(id)})) record.ms = time - since;
      else if (time - since > 20000) record.ms = -1;
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }, { capture: true, once: true });
  const button = document.querySelector('.viewer [data-action="next-page"]').getBoundingClientRect();
  return [button.x + button.width / 2, button.y + button.height / 2];
})()`;

async function readyToRead(host: Host, game: GameDefinition): Promise<void> {
  await playAt(host, game.start.scene);
  await pause(warmUpMs);
}

async function firstOpenings(host: Host, game: GameDefinition, ids: string[]): Promise<number[]> {
  await readyToRead(host, game);
  const times: number[] = [];
  for (const id of ids) {
    const ms = await host.run<number>(timedOpen(id));
    times.push(ms < 0 ? NaN : ms);
    await keepShot(host, `document-${id}`);
    await host.run(closeViewer);
    await until(host, `document.querySelector('.viewer') === null`, 'the viewer to close');
    await pause(300);
  }
  return times;
}

async function pageTurns(host: Host, game: GameDefinition, ids: string[]) {
  await readyToRead(host, game);
  await host.run(
    `lumo.open({ type: 'doc', title: 'ui.doc.close', pages: ${JSON.stringify(ids.map((id) => `doc:${id}`))}, caption: '' })`,
  );
  const turns: { ready: boolean; ms: number }[] = [];
  for (const [index, id] of ids.entries()) {
    await until(host, `(${drawnCheck})(${JSON.stringify(id)})`, `page ${index + 1} drawn`);
    const next = ids[index + 1];
    if (next === undefined) break;
    await pause(readingMs);
    const [x, y] = await host.run<[number, number]>(armTurn(next));
    await host.click(x, y);
    const ms = await until<number>(host, 'turnRecord.ms', `the turn to page ${index + 2}`);
    const { ready } = await host.run<{ ready: boolean }>('turnRecord');
    turns.push({ ready, ms: ms < 0 ? NaN : ms });
  }
  return turns;
}

async function measure(host: Host): Promise<void> {
  const game = await host.run<GameDefinition>('lumo.game()');
  const ids = Object.keys(game.documents);
  const openings = await firstOpenings(host, game, ids);
  console.log(
    `${host.name}: ${ids.length} documents opened the first time: p95 ${p95(openings).toFixed(0)} ms, ` +
      `median ${median(openings).toFixed(0)} ms, longest ${Math.max(...openings.filter(Number.isFinite)).toFixed(0)} ms`,
  );
  for (const [index, id] of ids.entries()) console.log(`  ${id}: ${openings[index]!.toFixed(0)} ms`);

  // A fresh page, so that no sheet is drawn yet; the mark goes with the old page.
  await host.run(
    `(() => { window.beforeReload = true; setTimeout(() => location.reload()); return true; })()`,
  );
  await until(host, `!window.beforeReload && window.lumo !== undefined`, 'the player after a reload');
  const turns = await pageTurns(host, game, ids);
  const ready = turns.filter((turn) => turn.ready).length;
  const times = turns.map((turn) => turn.ms);
  console.log(
    `${host.name}: ${turns.length} page turns: the next page drawn before the press in ${ready}; ` +
      `press to the page shown p95 ${p95(times).toFixed(0)} ms, median ${median(times).toFixed(0)} ms`,
  );
  report(
    {
      figure: `${host.name}: a document's first opening, p95 of ${ids.length}`,
      unit: 'ms',
      value: p95(openings),
      anchor: 'goal',
      anchorValue: openGoalMs,
    },
    {
      figure: `${host.name}: page turns whose next page was drawn`,
      unit: 'turns',
      value: ready,
      anchor: 'goal: every turn',
      anchorValue: turns.length,
    },
  );
}

if (hostsWanted.includes('chromium')) await inChromium(measure);
if (hostsWanted.includes('desktop')) await inDesktopWindow(measure);
