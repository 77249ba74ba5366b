// The scene view's work per mouse move (the strict hit test over 20 visible hotspots and the exits)
// and the cost of a hint sparkle's anchor (33 × 33 samples). Run with `npx tsx bench/scene-hover.ts`.
import { performance } from 'node:perf_hooks';
import { always, exitOf, hotspotAnchor, hotspotOf, say } from 'lumo/engine';
import type { Hotspot, Point } from 'lumo/engine';
import { makeGame, makeScene, makeState } from '../tests/fixtures/factories';
import { sceneHit, type SceneHitInput } from '../player/views/scene/sceneHit';
import { frameBudgetUs, report } from './support/report';

const hotspotCount = 20;
const moves = 200_000;
const anchorRounds = 20;

/** A seeded generator, so every run measures the same shapes. */
function mulberry32(seed: number): () => number {
  let a = seed;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const random = mulberry32(7);

/** A star-shaped polygon of 5 to 12 corners around a random centre, some overlapping others. */
function shape(): Point[] {
  const [cx, cy] = [0.1 + 0.8 * random(), 0.1 + 0.8 * random()];
  const corners = 5 + Math.floor(random() * 8);
  return Array.from({ length: corners }, (_, i) => {
    const angle = (i / corners) * 2 * Math.PI;
    const radius = 0.04 + 0.08 * random();
    return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle) * 0.75];
  });
}

const hotspots: Hotspot[] = Array.from({ length: hotspotCount }, (_, i) =>
  hotspotOf(`h${i}`, `Hotspot ${i}`, shape(), [always([say('Seen.')])], undefined, i % 2 ? ['lit'] : []),
);
const game = makeGame({
  scenes: {
    a: makeScene({
      hotspots,
      exits: [exitOf('left', 'a', 'Left'), exitOf('right', 'a', 'Right'), exitOf('back', 'a', 'Back')],
    }),
  },
});
const state = makeState({ scene: 'a', flags: ['lit'] });

// A 675 × 900 stage box in a 1600 × 900 window, and the mouse sweeping across it in rows.
const box = { left: 0, top: 0, width: 675, height: 900 };
const frame = { x: 462, y: 0 };
const screen = { left: frame.x, top: frame.y, width: box.width, height: box.height };
const input: SceneHitInput = {
  game,
  state,
  scene: 'a',
  point: { x: 0, y: 0 },
  frame,
  box,
  screen,
  tolerant: false,
};

let hits = 0;
const hoverStart = performance.now();
for (let i = 0; i < moves; i++) {
  input.point = { x: frame.x + ((i * 7) % box.width), y: frame.y + ((Math.floor(i / 97) * 3) % box.height) };
  if (sceneHit(input) !== undefined) hits++;
}
const hoverMs = performance.now() - hoverStart;

let anchors = 0;
const anchorStart = performance.now();
for (let round = 0; round < anchorRounds; round++) {
  for (const { id } of hotspots) if (hotspotAnchor(game, state, id) !== undefined) anchors++;
}
const anchorMs = performance.now() - anchorStart;
const anchorCalls = anchorRounds * hotspotCount;

console.log(`hover hit test, ${hotspotCount} visible hotspots and 3 exits:`);
console.log(
  `  ${moves} moves in ${hoverMs.toFixed(1)} ms: ${((hoverMs * 1000) / moves).toFixed(2)} µs per move, ` +
    `${hits} hits`,
);
console.log(`hotspotAnchor (33 × 33 samples through the definition-level hit test):`);
console.log(
  `  ${anchorCalls} calls in ${anchorMs.toFixed(1)} ms: ${(anchorMs / anchorCalls).toFixed(3)} ms per call, ` +
    `${anchors} anchors found`,
);
report(
  {
    figure: `hover: hit test per mouse move (${hotspotCount} hotspots)`,
    unit: 'µs',
    value: (hoverMs * 1000) / moves,
    anchor: '60 Hz frame budget',
    anchorValue: frameBudgetUs,
  },
  {
    figure: 'hover: hotspotAnchor',
    unit: 'µs',
    value: (anchorMs * 1000) / anchorCalls,
    anchor: '60 Hz frame budget',
    anchorValue: frameBudgetUs,
  },
);
