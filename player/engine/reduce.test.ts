import { describe, expect, it } from 'vitest';
import {
  always,
  exitOf,
  give,
  goto,
  hotspotOf,
  puzzle,
  rectPct,
  say,
  set,
  when,
  zoomHotspotOf,
} from './build';
import { reduce, startGame } from './reduce';
import { newState } from './state';
import type { GameDefinition, GameState, InputEvent, PuzzleKinds } from './types';
import {
  codeKind,
  deepFreeze,
  fixtureGame,
  fixtureKinds,
  fixtureSolution,
  makeGame,
  makeScene,
  makeState,
} from '../../tests/fixtures';

const shape = rectPct(20, 20, 40, 40);

const game = makeGame({
  start: { scene: 'a' },
  scenes: {
    a: makeScene({
      exits: [
        exitOf('right', 'b', 'B'),
        { dir: 'left', label: 'Window', do: [say('locked')] },
        { dir: 'back', label: 'Nothing' },
      ],
      onLeave: [
        set('left_a'),
        say('ignored'),
        { set: ['both'], unset: ['both', 'lamp_on'] },
        give('ignored'),
      ],
      hotspots: [
        hotspotOf('lamp', 'Lamp', shape, [when(['!lamp_on'], [set('lamp_on'), say('on')])], {
          match: [when(['lamp_on'], [say('already lit')])],
          fuse: [always([say('fixed')])],
        }),
        hotspotOf('ghost', 'Ghost', shape, [always([say('boo')])], undefined, ['seen']),
        zoomHotspotOf('shelf', 'Shelf', shape, 'b'),
        hotspotOf('self', 'Self', shape, [always([goto('a')])]),
        hotspotOf('safe', 'Safe', shape, [always([puzzle('safe')])]),
      ],
    }),
    b: makeScene({ exits: [exitOf('back', 'a', 'A')], onFirstEnter: [say('b first')] }),
  },
  combos: [{ a: 'match', b: 'fuse', do: [say('sparks')] }],
  generic: { use: ['use1', 'use2', 'use3'], combine: ['first', 'second'] },
  puzzles: {
    safe: {
      type: 'fixture.code',
      params: { title: 'Safe', code: '42' },
      on: { solved: [always([give('gold')])], open: [when(['never'], [say('x')])] },
    },
    bare: { type: 'fixture.code', params: { title: 'Bare', code: '1' } },
  },
});

const inA = (state: Partial<GameState> = {}) => makeState({ scene: 'a', visited: ['a'], ...state });
const step = (
  state: GameState,
  input: InputEvent,
  definition: GameDefinition = game,
  kinds: PuzzleKinds = fixtureKinds,
) => reduce(definition, kinds, state, input);

describe('start', () => {
  it('starts afresh: first journal at tick 0, the scene, its first-enter lines, then the opening', () => {
    const used = makeState({ scene: 'hall', flags: ['x'], ticks: 40, inventory: ['spoon'], ended: 'won' });
    const result = step(used, { type: 'start' }, fixtureGame);
    expect(result.ok).toBe(true);
    expect(result.events).toEqual([
      { type: 'journal', key: 'Mrs Pratt called about her silver spoon.' },
      { type: 'scene', id: 'hall' },
      { type: 'say', key: 'The hall smells of polish.' },
      { type: 'say', key: 'The flat is quiet.' },
    ]);
    expect(result.state).toEqual({
      ...newState(),
      scene: 'hall',
      visited: ['hall'],
      journal: [{ ticks: 0, key: 'Mrs Pratt called about her silver spoon.' }],
      log: ['The hall smells of polish.', 'The flat is quiet.'],
    });
  });

  it('startGame is the start applied to a new state', () => {
    expect(startGame(fixtureGame, fixtureKinds)).toEqual(step(newState(), { type: 'start' }, fixtureGame));
    expect(startGame(game, {}).events).toEqual([{ type: 'scene', id: 'a' }]);
  });
});

describe('click', () => {
  it('ticks and runs the first branch that holds', () => {
    const result = step(inA({ ticks: 2 }), { type: 'click', hotspot: 'lamp' });
    expect(result).toMatchObject({ ok: true, events: [{ type: 'say', key: 'on' }] });
    expect(result.state.ticks).toBe(3);
    expect(result.state.flags).toEqual(['lamp_on']);
  });

  it('refuses a hidden or unknown hotspot and changes nothing', () => {
    const state = inA({ ticks: 2 });
    for (const hotspot of ['ghost', 'nothing']) {
      expect(step(state, { type: 'click', hotspot })).toEqual({ state, events: [], ok: false });
    }
  });

  it('ticks but is not ok when no branch holds', () => {
    const result = step(inA({ flags: ['lamp_on'] }), { type: 'click', hotspot: 'lamp' });
    expect(result).toMatchObject({ ok: false, events: [] });
    expect(result.state.ticks).toBe(1);
  });

  it('a goto action to the current scene emits the scene but runs no onLeave', () => {
    const result = step(inA(), { type: 'click', hotspot: 'self' });
    expect(result.events).toEqual([{ type: 'scene', id: 'a' }]);
    expect(result.state.flags).toEqual([]);
  });
});

describe('use', () => {
  it.each([
    ['not held', inA(), 'fuse', 'lamp'],
    ['a hidden hotspot', inA({ inventory: ['fuse'] }), 'fuse', 'ghost'],
  ])('refuses an item %s without a tick', (_name, state, item, hotspot) => {
    expect(step(state, { type: 'use', item, hotspot })).toEqual({ state, events: [], ok: false });
  });

  it('ticks and runs the branches for the item, whatever the hotspot kind', () => {
    const result = step(inA({ inventory: ['fuse'] }), { type: 'use', item: 'fuse', hotspot: 'lamp' });
    expect(result).toMatchObject({ ok: true, events: [{ type: 'say', key: 'fixed' }] });
    expect(result.state.ticks).toBe(1);
  });

  it.each([
    ['no entry for the item', 'pen', 'shelf'],
    ['no branch that holds', 'match', 'lamp'],
  ])('says a generic line with %s', (_name, item, hotspot) => {
    const result = step(inA({ inventory: [item] }), { type: 'use', item, hotspot });
    expect(result).toMatchObject({ ok: false, events: [{ type: 'say', key: 'use2' }] });
    expect(result.state).toMatchObject({ ticks: 1, rotation: 1, log: ['use2'] });
  });
});

describe('combine', () => {
  const held = inA({ inventory: ['match', 'fuse', 'pen'] });

  it.each([
    ['match', 'fuse'],
    ['fuse', 'match'],
  ])('finds the pair in either order (%s, %s)', (a, b) => {
    const result = step(held, { type: 'combine', a, b });
    expect(result).toMatchObject({ ok: true, events: [{ type: 'say', key: 'sparks' }] });
    expect(result.state.ticks).toBe(1);
  });

  it('refuses an item not held', () => {
    expect(step(held, { type: 'combine', a: 'match', b: 'gold' })).toEqual({
      state: held,
      events: [],
      ok: false,
    });
  });

  it('rotates generic lines, shared with use', () => {
    const inputs: InputEvent[] = [
      { type: 'combine', a: 'pen', b: 'match' },
      { type: 'combine', a: 'pen', b: 'fuse' },
      { type: 'use', item: 'pen', hotspot: 'lamp' },
      { type: 'combine', a: 'pen', b: 'match' },
    ];
    const said: string[] = [];
    let state = held;
    for (const input of inputs) {
      const result = step(state, input);
      expect(result.ok).toBe(false);
      said.push(...result.events.map((event) => (event.type === 'say' ? event.key : event.type)));
      state = result.state;
    }
    expect(said).toEqual(['second', 'first', 'use1', 'first']);
    expect(state).toMatchObject({ rotation: 4, ticks: 4 });
  });

  it('advances the rotation even when there are no lines', () => {
    const silent = { ...game, generic: { use: [], combine: [] } };
    const result = step(held, { type: 'combine', a: 'pen', b: 'match' }, silent);
    expect(result).toMatchObject({ ok: false, events: [] });
    expect(result.state).toMatchObject({ rotation: 1, ticks: 1, log: [] });
  });
});

describe('exit', () => {
  it('enters the target without a tick, applying only set and unset of onLeave', () => {
    const result = step(inA({ flags: ['lamp_on'] }), { type: 'exit', dir: 'right' });
    expect(result.ok).toBe(true);
    expect(result.events).toEqual([
      { type: 'scene', id: 'b' },
      { type: 'say', key: 'b first' },
    ]);
    expect(result.state).toMatchObject({
      scene: 'b',
      ticks: 0,
      flags: ['left_a'],
      inventory: [],
      log: ['b first'],
    });
  });

  it('ticks and runs the list of an exit without a target', () => {
    const result = step(inA(), { type: 'exit', dir: 'left' });
    expect(result).toMatchObject({ ok: true, events: [{ type: 'say', key: 'locked' }] });
    expect(result.state).toMatchObject({ scene: 'a', ticks: 1 });
  });

  it('ticks for an exit with neither target nor list', () => {
    expect(step(inA(), { type: 'exit', dir: 'back' })).toMatchObject({
      ok: true,
      events: [],
      state: { ticks: 1 },
    });
  });

  it.each([
    ['a direction the scene lacks', inA(), 'right'],
    ['a direction no scene has', inA(), 'up'],
    ['a scene without exits', makeState({ scene: 'nowhere' }), 'left'],
  ])('refuses %s', (_name, state, dir) => {
    const input = { type: 'exit', dir } as InputEvent;
    const lacking = { ...game, scenes: { ...game.scenes, a: { ...makeScene(), exits: [] } } };
    expect(step(state, input, lacking)).toEqual({ state, events: [], ok: false });
  });

  it('applies the set of an onLeave record before its unset', () => {
    expect(step(inA(), { type: 'exit', dir: 'right' }).state.flags).toEqual(['left_a']);
  });

  it('runs onLeave on every departure', () => {
    let state = step(makeState(), { type: 'start' }, fixtureGame).state;
    const flagsSeen: string[][] = [];
    for (const input of [
      { type: 'exit', dir: 'right' },
      { type: 'click', hotspot: 'sink' },
      { type: 'exit', dir: 'back' },
      { type: 'exit', dir: 'right' },
      { type: 'click', hotspot: 'sink' },
      { type: 'exit', dir: 'back' },
    ] as InputEvent[]) {
      state = step(state, input, fixtureGame).state;
      flagsSeen.push(state.flags);
    }
    expect(flagsSeen).toEqual([[], ['tap_running'], [], [], ['tap_running'], []]);
    expect(state.log).not.toContain('You turn off the tap.');
  });
});

describe('goto', () => {
  it('enters a known scene without a tick', () => {
    const result = step(inA(), { type: 'goto', scene: 'b' });
    expect(result).toMatchObject({ ok: true, state: { scene: 'b', ticks: 0, flags: ['left_a'] } });
  });

  it('does nothing, successfully, for the current scene', () => {
    const result = step(inA(), { type: 'goto', scene: 'a' });
    expect(result).toMatchObject({ ok: true, events: [] });
    expect(result.state.flags).toEqual([]);
  });

  it.each(['ghost', 'constructor'])('refuses the unknown scene %j', (scene) => {
    const state = inA();
    expect(step(state, { type: 'goto', scene })).toEqual({ state, events: [], ok: false });
  });

  it('leaves an unknown current scene without running anything', () => {
    const result = step(makeState({ scene: 'lost' }), { type: 'goto', scene: 'a' });
    expect(result.events).toEqual([{ type: 'scene', id: 'a' }]);
  });
});

describe('puzzle input', () => {
  const opened = step(inA(), { type: 'click', hotspot: 'safe' }).state;

  it.each([
    ['an unopened puzzle', inA(), 'safe'],
    ['an unknown puzzle', opened, 'ghost'],
    ['a puzzle of an unknown kind', inA({ puzzles: { odd: {} } }), 'odd'],
  ])('refuses %s', (_name, state, id) => {
    expect(step(state, { type: 'puzzle', id, input: '42' })).toEqual({ state, events: [], ok: false });
  });

  it('stores the state, ticks when asked, emits the outcome and runs its branches', () => {
    const result = step(opened, { type: 'puzzle', id: 'safe', input: '42' });
    expect(result.ok).toBe(true);
    expect(result.events).toEqual([
      { type: 'outcome', id: 'safe', outcome: 'solved' },
      { type: 'give', item: 'gold', added: true },
    ]);
    expect(result.state).toMatchObject({
      ticks: opened.ticks + 1,
      puzzles: { safe: { tries: 1, solved: true } },
    });
  });

  it('is ok for an outcome without branches', () => {
    const result = step(opened, { type: 'puzzle', id: 'safe', input: '7' });
    expect(result).toMatchObject({ ok: true, events: [{ type: 'outcome', id: 'safe', outcome: 'failed' }] });
    expect(result.state.puzzles.safe).toEqual({ tries: 1, solved: false });
  });

  it('is not ok without an outcome, yet keeps the new puzzle state', () => {
    const undecided: typeof codeKind = {
      ...codeKind,
      input: (_params, state) => ({ state: { ...state, tries: 9 } }),
    };
    const result = step(opened, { type: 'puzzle', id: 'safe', input: '' }, game, {
      'fixture.code': undecided,
    });
    expect(result).toMatchObject({ ok: false, events: [] });
    expect(result.state).toMatchObject({ ticks: opened.ticks, puzzles: { safe: { tries: 9 } } });
  });

  it('a solved puzzle reopened keeps its state and reports open', () => {
    let state = step(opened, { type: 'puzzle', id: 'safe', input: '42' }).state;
    state = step(state, { type: 'click', hotspot: 'safe' }).state;
    const result = step(state, { type: 'puzzle', id: 'safe', input: '42' });
    expect(result.events).toEqual([{ type: 'outcome', id: 'safe', outcome: 'open' }]);
    expect(result.state.puzzles.safe).toEqual({ tries: 2, solved: true });
  });

  it('passes the game state to the kind and lets its errors out', () => {
    const seen: GameState[] = [];
    const failing: PuzzleKinds = {
      'fixture.code': {
        ...codeKind,
        input: (_params, _state, _input, gameState) => {
          seen.push(gameState);
          throw new Error('broken kind');
        },
      },
    };
    expect(() => step(opened, { type: 'puzzle', id: 'safe', input: '1' }, game, failing)).toThrow(
      'broken kind',
    );
    expect(seen[0]).toMatchObject({ scene: 'a', puzzles: opened.puzzles });
  });
});

it('refuses an input of another type', () => {
  const state = inA();
  expect(step(state, { type: 'jump' } as unknown as InputEvent)).toEqual({ state, events: [], ok: false });
});

describe('copy discipline', () => {
  it('never changes the state or definition passed in', () => {
    const definition = deepFreeze(structuredClone(fixtureGame));
    let state = deepFreeze(startGame(definition, fixtureKinds).state);
    for (const input of fixtureSolution) {
      const before = structuredClone(state);
      const result = reduce(definition, fixtureKinds, state, input);
      expect(state).toEqual(before);
      state = deepFreeze(result.state);
    }
    expect(state.ended).toBe('solved');
  });

  it('returns lists and maps of its own', () => {
    const state = inA({ flags: ['f'], counters: { c: 1 }, puzzles: { safe: { tries: 0, solved: false } } });
    const next = step(state, { type: 'click', hotspot: 'lamp' }).state;
    for (const field of ['visited', 'flags', 'inventory', 'journal', 'log', 'counters', 'puzzles'] as const) {
      expect(next[field]).not.toBe(state[field]);
    }
    expect(next.puzzles.safe).toBe(state.puzzles.safe);
  });
});
