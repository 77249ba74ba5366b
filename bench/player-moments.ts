// The moments a player feels, in the shipped game, in Chromium and in the desktop window: a click on
// a hotspot to the frame that shows its narration line, and an exit click to the first frame of its
// film or, where there is none, to the next scene's picture (the neighbour preloaded). Each time is
// taken inside the page, from the pointer's release to the requestAnimationFrame stamp of the first
// frame that shows the result, so the driver's own delays do not count.
// Run with `npx tsx bench/player-moments.ts` after scripts/build-release.
import { exitZones, hotspotAnchor, type GameDefinition, type GameState } from 'lumo/engine';
import {
  hostsWanted,
  inChromium,
  inDesktopWindow,
  median,
  p95,
  playAt,
  settle,
  stagePoint,
  until,
  type Host,
} from './support/gameHosts';
import { frameBudgetUs, report } from './support/report';

const clicks = Number(process.env.CLICKS ?? 20);
/** The player's goal for a change of scene, film or picture. */
const sceneGoalMs = 100;
// Page scripts are source text: tsx would name inner functions with a helper the page lacks.
const recorder = `(() => {
  if (window.momentRecorder) return;
  // The latest line: under the photo on narrow screens, at the end of the log beside it on wide ones.
  const narration = () => {
    const line = document.querySelector('[data-narration] .text');
    if (line) return line.textContent;
    const log = document.querySelector('[data-log]');
    return log && log.lastElementChild ? log.childElementCount + ' ' + log.lastElementChild.textContent : '';
  };
  const picture = (scene) => {
    if (document.querySelector('[data-transition]')) return false;
    const photo = document.querySelector(
      '.stage[data-scene="' + scene + '"]:not([data-pending]) [data-layer="' + scene + '"] img.photo');
    return photo !== null && photo.complete && photo.naturalWidth > 0;
  };
  const film = () => {
    const video = document.querySelector('video[data-transition]');
    return video !== null && video.readyState >= 2;
  };
  const record = { test: null, result: null, since: 0 };
  record.arm = (kind, scene) => {
    const before = narration();
    record.result = null;
    record.test = kind === 'narration' ? () => narration() !== before && narration() !== ''
      : kind === 'film' ? film : () => picture(scene);
  };
  addEventListener('pointerup', (event) => {
    if (record.test === null) return;
    const test = record.test;
    record.test = null;
    record.since = event.timeStamp;
    // A frame's stamp is its start, which may precede an event handled within it: that frame is
    // still the first to show the result, so the time is none.
    const tick = (time) => {
      if (test()) record.result = { ms: Math.max(0, time - record.since) };
      else if (time - record.since > 10000) record.result = { missed: true };
      else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  }, true);
  window.momentRecorder = record;
})()`;

/** One timed click: the recorder armed for the kind, the click given, its time in the page. */
async function timedClick(host: Host, kind: string, scene: string, point: [number, number]): Promise<number> {
  await host.run(`momentRecorder.arm(${JSON.stringify(kind)}, ${JSON.stringify(scene)})`);
  await host.click(...point);
  const result = await until<{ ms?: number }>(host, 'momentRecorder.result', `the ${kind} after a click`);
  return result.ms ?? NaN;
}

/** Two scenes with exits to each other; `film` when the way there has a transition film. */
function exitPairs(game: GameDefinition): { from: string; to: string; film: boolean }[] {
  const filmed = (from: string, to: string) =>
    (game.transitions ?? []).some((t) => t.from === from && t.to === to);
  return Object.entries(game.scenes).flatMap(([from, scene]) =>
    (scene.exits ?? [])
      .filter(
        (exit) => exit.to !== undefined && game.scenes[exit.to]?.exits?.some((back) => back.to === from),
      )
      .map((exit) => ({ from, to: exit.to!, film: filmed(from, exit.to!) })),
  );
}

async function exitClick(host: Host, game: GameDefinition, from: string, to: string): Promise<number> {
  const exit = game.scenes[from]!.exits!.find((e) => e.to === to)!;
  const zone = exitZones[exit.dir];
  const point = await stagePoint(host, [(zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2]);
  const filmed = (game.transitions ?? []).some((t) => t.from === from && t.to === to);
  const ms = await timedClick(host, filmed ? 'film' : 'picture', to, point);
  await settle(host, to);
  return ms;
}

async function sceneChanges(host: Host, game: GameDefinition, film: boolean): Promise<number[]> {
  const pair = exitPairs(game).find((p) => p.film === film);
  if (pair === undefined) throw new Error(`no exit ${film ? 'with' : 'without'} a film and a way back`);
  await playAt(host, pair.from);
  const times: number[] = [];
  while (times.length < clicks) {
    times.push(await exitClick(host, game, pair.from, pair.to));
    // The way back is timed only where it is of the same kind.
    const back = await exitClick(host, game, pair.to, pair.from);
    if (exitPairs(game).some((p) => p.from === pair.to && p.to === pair.from && p.film === film))
      times.push(back);
  }
  return times;
}

/** Hotspots of the scene whose click only tells a line, found by trying each. */
async function narrationHotspots(host: Host, game: GameDefinition, scene: string): Promise<string[]> {
  const found: string[] = [];
  for (const hotspot of game.scenes[scene]!.hotspots) {
    await playAt(host, scene);
    const state = await host.run<GameState>('lumo.state()');
    const anchor = hotspotAnchor(game, state, hotspot.id);
    if (anchor === undefined) continue;
    const ms = await timedClick(host, 'narration', scene, await stagePoint(host, anchor)).catch(() => NaN);
    const calm = await host.run<boolean>(
      `lumo.state().scene === ${JSON.stringify(scene)} && document.querySelector('[data-modal]') === null`,
    );
    if (Number.isFinite(ms) && calm) found.push(hotspot.id);
    if (found.length === 3) break;
  }
  return found;
}

async function narrationClicks(host: Host, game: GameDefinition): Promise<number[]> {
  const scene = game.start.scene;
  const hotspots = await narrationHotspots(host, game, scene);
  if (hotspots.length < 2) throw new Error(`fewer than two hotspots in ${scene} only tell a line`);
  await playAt(host, scene);
  const times: number[] = [];
  for (let i = 0; times.length < clicks; i++) {
    // Taking turns, each click changes the line.
    const state = await host.run<GameState>('lumo.state()');
    const anchor = hotspotAnchor(game, state, hotspots[i % hotspots.length]!)!;
    times.push(await timedClick(host, 'narration', scene, await stagePoint(host, anchor)));
    await host.run('lumo.rendered().catch(() => {})');
  }
  return times;
}

async function measure(host: Host): Promise<void> {
  await host.run(recorder);
  const game = await host.run<GameDefinition>('lumo.game()');
  const narration = await narrationClicks(host, game);
  const films = await sceneChanges(host, game, true);
  const pictures = await sceneChanges(host, game, false);
  const rows = [
    ['hotspot click → narration painted', narration, frameBudgetUs / 1000, '60 Hz frame'],
    ['exit click → first film frame', films, sceneGoalMs, 'goal'],
    ["exit click → next scene's picture", pictures, sceneGoalMs, 'goal'],
  ] as const;
  for (const [figure, times, goal, anchor] of rows) {
    const longest = Math.max(...times.filter(Number.isFinite));
    console.log(
      `${host.name}: ${figure}: p95 ${p95(times).toFixed(1)} ms over ${times.length} clicks ` +
        `(median ${median(times).toFixed(1)} ms, longest ${longest.toFixed(1)} ms, ` +
        `${times.filter((ms) => !Number.isFinite(ms)).length} missed)`,
    );
    report({
      figure: `${host.name}: ${figure}, p95`,
      unit: 'ms',
      value: p95(times),
      anchor,
      anchorValue: goal,
    });
  }
}

if (hostsWanted.includes('chromium')) await inChromium(measure);
if (hostsWanted.includes('desktop')) await inDesktopWindow(measure);
