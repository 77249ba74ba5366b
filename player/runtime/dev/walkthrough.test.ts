import { describe, expect, it } from 'vitest';
import { always, hotspotOf, puzzle, rectPct, say, set, when } from '../../engine';
import { fixtureGame, fixtureKinds, makeGame, makeScene } from '../../../tests/fixtures';
import { simulate } from './simulate';
import type { WalkthroughStep } from './types';
import { runWalkthrough, walkthroughPrefix } from './walkthrough';

const solveFixture: WalkthroughStep[] = [
  { op: 'click', scene: 'hall', hs: 'coat' },
  { op: 'click', scene: 'kitchen', hs: 'sink' },
  { op: 'use', scene: 'kitchen', hs: 'sink', item: 'towel' },
  { op: 'click', scene: 'kitchen', hs: 'drawer' },
  { op: 'combine', a: 'key', b: 'towel' },
  { op: 'click', scene: 'study', hs: 'safe', puzzles: [{ id: 'safe', inputs: ['0000', '1234'] }] },
  { op: 'click', scene: 'desk', hs: 'letter' },
  { op: 'click', scene: 'landing', hs: 'neighbour' },
];
const run = (steps: WalkthroughStep[], game = fixtureGame) => runWalkthrough(game, fixtureKinds, steps);

describe('simulate', () => {
  it('starts a new game and collects the puzzles that open', () => {
    const simulator = simulate(fixtureGame, fixtureKinds);
    expect(simulator.state.scene).toBe('hall');
    expect(simulator.opened).toEqual([]);
    expect(simulator.send({ type: 'goto', scene: 'study' })).toBe(true);
    expect(simulator.send({ type: 'click', hotspot: 'safe' })).toBe(true);
    expect(simulator.send({ type: 'click', hotspot: 'nothing' })).toBe(false);
    expect(simulator.opened).toEqual(['safe']);
    expect(simulator.state.puzzles).toHaveProperty('safe');
  });
});

describe('runWalkthrough', () => {
  it('plays the fixture game to its end without errors, with sorted snapshots', () => {
    const result = run(solveFixture);
    expect(result.errors).toEqual([]);
    expect(result.state.ended).toBe('solved');
    expect(result.state.counters).toEqual({ mistakes: 1 });
    expect(result.snapshots).toHaveLength(solveFixture.length);
    expect(result.snapshots[0]).toEqual({ flags: ['coat_searched'], inventory: ['towel'] });
    expect(result.state.inventory).toEqual(['towel', 'key', 'spoon', 'letter']);
    expect(result.snapshots.at(-1)?.inventory).toEqual(['key', 'letter', 'spoon', 'towel']);
    expect(result.snapshots.at(-1)?.flags).toEqual([...result.state.flags].sort());
  });

  it('reports a hotspot hidden at step 1 and still runs the third step', () => {
    const result = run([
      { op: 'click', scene: 'hall', hs: 'coat' },
      { op: 'click', scene: 'kitchen', hs: 'cat' },
      { op: 'click', scene: 'kitchen', hs: 'drawer' },
    ]);
    expect(result.errors).toEqual(['step 1: hotspot cat not visible in kitchen']);
    expect(result.snapshots.map((snapshot) => snapshot.inventory)).toEqual([
      ['towel'],
      ['towel'],
      ['key', 'towel'],
    ]);
  });

  it('reports a use without effect and still plays its puzzles', () => {
    // Entering the vault opens its lock, so the use step's puzzle play finds it open.
    const game = makeGame({
      scenes: {
        a: makeScene(),
        vault: makeScene({
          onFirstEnter: [puzzle('lock')],
          hotspots: [hotspotOf('wall', 'Wall', rectPct(0, 0, 50, 50), [always([say('A wall.')])])],
        }),
      },
      puzzles: {
        lock: {
          type: 'fixture.code',
          params: { title: 'Lock', code: '42' },
          on: { solved: [always([set('unlocked')])] },
        },
      },
    });
    const result = run(
      [
        { op: 'use', scene: 'vault', hs: 'wall', item: 'key', puzzles: [{ id: 'lock', inputs: ['42'] }] },
        { op: 'combine', a: 'key', b: 'towel' },
      ],
      game,
    );
    expect(result.errors).toEqual([
      'step 0: using key on wall had no effect',
      'step 1: combining key and towel had no effect',
    ]);
    expect(result.state.flags).toEqual(['unlocked']);
  });

  it('reports a puzzle play the step did not open, skips it, and a later puzzle step sends anyway', () => {
    const result = run([
      { op: 'click', scene: 'hall', hs: 'coat', puzzles: [{ id: 'safe', inputs: ['1234'] }] },
      { op: 'puzzle', id: 'safe', inputs: ['1234'] },
      { op: 'click', scene: 'study', hs: 'safe' },
      { op: 'puzzle', id: 'safe', inputs: ['1234'] },
    ]);
    expect(result.errors).toEqual(['step 0: puzzle safe did not open']);
    expect(result.snapshots.map((snapshot) => snapshot.flags.includes('safe_open'))).toEqual([
      false,
      false,
      false,
      true,
    ]);
  });

  it('runs a play once per opening: a second play of the same puzzle in one step did not open', () => {
    const result = run([
      {
        op: 'click',
        scene: 'study',
        hs: 'safe',
        puzzles: [
          { id: 'safe', inputs: ['0000'] },
          { id: 'safe', inputs: ['1234'] },
        ],
      },
    ]);
    expect(result.errors).toEqual(['step 0: puzzle safe did not open']);
    expect(result.state.counters).toEqual({ mistakes: 1 });
    expect(result.state.flags).not.toContain('safe_open');
  });
});

describe('walkthroughPrefix', () => {
  const gated = makeGame({
    scenes: {
      a: makeScene({
        hotspots: [
          hotspotOf('switch', 'Switch', rectPct(0, 0, 10, 10), [always([set('lit')])]),
          hotspotOf(
            'door',
            'Door',
            rectPct(20, 0, 30, 10),
            [when(['lit'], [{ goto: 'b' }])],
            undefined,
            [],
            'exit',
          ),
        ],
      }),
      b: makeScene(),
      island: makeScene(),
    },
  });
  const steps: WalkthroughStep[] = [
    { op: 'click', scene: 'a', hs: 'door' },
    { op: 'click', scene: 'a', hs: 'switch' },
    { op: 'click', scene: 'a', hs: 'door' },
  ];

  it.each([
    ['the start scene', 'a', 0],
    ['a scene behind a flag', 'b', 2],
  ])('%s needs the first %i steps', (_, scene, length) => {
    expect(walkthroughPrefix(gated, {}, steps, scene)).toEqual(steps.slice(0, length));
  });

  it('gives nothing for a scene no prefix reaches', () => {
    expect(walkthroughPrefix(gated, {}, steps, 'island')).toBeUndefined();
  });

  it('finds the fixture landing once the safe is open', () => {
    expect(walkthroughPrefix(fixtureGame, fixtureKinds, solveFixture, 'landing')).toEqual(
      solveFixture.slice(0, 6),
    );
  });
});
