// Replays a long scripted session on the fixture game and times hit testing.
// Run with `npm run bench:engine`.
import { performance } from 'node:perf_hooks';
import { hitTest, localiseDefinition, reduce, startGame } from 'lumo/engine';
import type { InputEvent, Point } from 'lumo/engine';
import { fixtureGame, fixtureKinds, fixtureSolution } from '../tests/fixtures';
import { frameBudgetUs, report } from './support/report';

const sessionLength = 10_000;
const hitTests = 1_000;

/** A walk round the flat after the case is solved, from the landing back to the landing. */
const wander: InputEvent[] = [
  { type: 'exit', dir: 'back' },
  { type: 'click', hotspot: 'coat' },
  { type: 'click', hotspot: 'mirror' },
  { type: 'use', item: 'key', hotspot: 'mirror' },
  { type: 'use', item: 'spoon', hotspot: 'coat' },
  { type: 'exit', dir: 'right' },
  { type: 'click', hotspot: 'drawer' },
  { type: 'click', hotspot: 'sink' },
  { type: 'use', item: 'towel', hotspot: 'sink' },
  { type: 'combine', a: 'towel', b: 'key' },
  { type: 'combine', a: 'spoon', b: 'letter' },
  { type: 'click', hotspot: 'cat' },
  { type: 'exit', dir: 'back' },
  { type: 'exit', dir: 'left' },
  { type: 'click', hotspot: 'safe' },
  { type: 'puzzle', id: 'safe', input: '1234' },
  { type: 'click', hotspot: 'desk' },
  { type: 'click', hotspot: 'letter' },
  { type: 'exit', dir: 'back' },
  { type: 'exit', dir: 'back' },
  { type: 'goto', scene: 'landing' },
  { type: 'exit', dir: 'left' },
];

function session(): InputEvent[] {
  const inputs = [...fixtureSolution];
  while (inputs.length < sessionLength) inputs.push(...wander);
  return inputs.slice(0, sessionLength);
}

const { game } = localiseDefinition(fixtureGame, fixtureKinds, {});
const inputs = session();

let state = startGame(game, fixtureKinds).state;
let accepted = 0;
const replayStart = performance.now();
for (const input of inputs) {
  const result = reduce(game, fixtureKinds, state, input);
  if (result.ok) accepted += 1;
  state = result.state;
}
const replayMs = performance.now() - replayStart;

// Points spread over the whole photograph of the hall, exit zones included.
const hallState = { ...state, scene: 'hall' };
const points: Point[] = Array.from({ length: hitTests }, (_, i) => [(i % 40) / 39, Math.floor(i / 40) / 24]);
let hits = 0;
const hitStart = performance.now();
for (const point of points) if (hitTest(game, hallState, point)) hits += 1;
const hitMs = performance.now() - hitStart;

console.log(`session: ${inputs.length} inputs (${accepted} accepted) in ${replayMs.toFixed(1)} ms`);
console.log(`         ${Math.round(inputs.length / (replayMs / 1000))} inputs per second`);
console.log(`hitTest: ${hitTests} calls (${hits} hits) in ${hitMs.toFixed(2)} ms`);
report(
  {
    figure: 'engine: one input through the reducer',
    unit: 'µs',
    value: (replayMs * 1000) / inputs.length,
    anchor: '60 Hz frame budget',
    anchorValue: frameBudgetUs,
  },
  {
    figure: 'engine: one hitTest',
    unit: 'µs',
    value: (hitMs * 1000) / hitTests,
    anchor: '60 Hz frame budget',
    anchorValue: frameBudgetUs,
  },
);
