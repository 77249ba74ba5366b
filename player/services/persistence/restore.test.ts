import { describe, expect, it } from 'vitest';
import type { GameState, PuzzleKind, PuzzleKinds } from '../../engine';
import { codeKind, makeGame, makeScene, makeState } from '../../../tests/fixtures';
import { mergeStates } from './merge';
import { restoreState, validateState } from './restore';

const kinds: PuzzleKinds = {
  code: codeKind as unknown as PuzzleKind,
  free: { ...codeKind, validate: undefined } as unknown as PuzzleKind,
};

function makeDefinition(version?: number) {
  return makeGame({
    scenes: { hall: makeScene(), kitchen: makeScene() },
    items: { key: { name: 'Key', desc: 'A key.', icon: '/key.webp' } },
    puzzles: {
      lock: { type: 'code', params: { code: '1234' } },
      chat: { type: 'free', params: {} },
      ghost: { type: 'unregistered', params: {} },
    },
    ...(version === undefined ? {} : { save: { version } }),
  });
}

function savedState(overrides: Partial<GameState> = {}): GameState {
  return makeState({
    scene: 'hall',
    visited: ['hall'],
    flags: ['door_open'],
    inventory: ['key'],
    journal: [{ ticks: 2, key: 'story.first_journal' }],
    log: ['scene.hall.say'],
    ticks: 4,
    rotation: 1,
    counters: { mistakes: 1 },
    puzzles: { lock: { tries: 1, solved: false } },
    ...overrides,
  });
}

describe('restoreState', () => {
  it('loads a bare state without an envelope as version 1', () => {
    expect(restoreState(makeDefinition(), savedState(), {}, kinds)).toEqual(savedState());
  });

  it('unwraps an envelope of the current version', () => {
    const stored = { version: 2, state: savedState() };
    expect(restoreState(makeDefinition(2), stored, { 1: () => undefined }, kinds)).toEqual(savedState());
  });

  it('refuses a save from a newer build', () => {
    expect(restoreState(makeDefinition(1), { version: 2, state: savedState() }, {}, kinds)).toBeUndefined();
  });

  it('refuses a save when a migration on the way is missing', () => {
    const stored = { version: 1, state: savedState() };
    expect(restoreState(makeDefinition(3), stored, { 1: (state) => state }, kinds)).toBeUndefined();
  });

  it('migrates in increasing order, each step from the previous result', () => {
    const applied: number[] = [];
    const migrations = {
      2: (state: unknown) => {
        applied.push(2);
        return { ...(state as GameState), flags: [...(state as GameState).flags, 'two'] };
      },
      1: (state: unknown) => {
        applied.push(1);
        return { ...(state as GameState), flags: [...(state as GameState).flags, 'one'] };
      },
    };
    const restored = restoreState(makeDefinition(3), { version: 1, state: savedState() }, migrations, kinds);
    expect(applied).toEqual([1, 2]);
    expect(restored?.flags).toEqual(['door_open', 'one', 'two']);
  });

  it('keeps the state as it was when a migration gives nothing', () => {
    const restored = restoreState(
      makeDefinition(2),
      { version: 1, state: savedState() },
      { 1: () => undefined },
      kinds,
    );
    expect(restored).toEqual(savedState());
  });

  it.each([
    ['a version that is not a whole number', 1.5],
    ['an infinite version', -Infinity],
  ])('refuses %s', (_name, version) => {
    expect(
      restoreState(makeDefinition(2), { version, state: savedState() }, { 1: (s) => s }, kinds),
    ).toBeUndefined();
  });

  it('validates the migrated result', () => {
    const migrations = { 1: (state: unknown) => ({ ...(state as GameState), inventory: ['sword'] }) };
    expect(restoreState(makeDefinition(2), savedState(), migrations, kinds)).toBeUndefined();
  });
});

describe('validateState', () => {
  const definition = makeDefinition();

  it('keeps exactly the eleven fields', () => {
    const state = validateState(definition, { ...savedState(), extra: 1, held: 'key' }, kinds);
    expect(Object.keys(state ?? {}).sort()).toEqual(Object.keys(savedState()).sort());
    expect(Object.keys(state ?? {})).toHaveLength(11);
  });

  it.each<[string, unknown]>([
    ['an array', []],
    ['null', null],
    ['a scene the definition lacks', savedState({ scene: 'attic' })],
    ['an inventory item the definition no longer has', savedState({ inventory: ['key', 'sword'] })],
    ['a non-string flag', { ...savedState(), flags: ['a', 1] }],
    ['visited missing', { ...savedState(), visited: undefined }],
    ['a log that is not an array', { ...savedState(), log: 'x' }],
    ['a journal entry without ticks', { ...savedState(), journal: [{ key: 'a' }] }],
    ['a journal entry that is not an object', { ...savedState(), journal: ['a'] }],
    ['ticks as text', { ...savedState(), ticks: '4' }],
    ['rotation missing', { ...savedState(), rotation: undefined }],
    ['a counter that is not a number', { ...savedState(), counters: { mistakes: '2' } }],
    ['counters as an array', { ...savedState(), counters: [1] }],
    ['puzzles as an array', { ...savedState(), puzzles: [] }],
    ['ended as false', { ...savedState(), ended: false }],
  ])('rejects %s', (_name, value) => {
    expect(validateState(definition, value, kinds)).toBeUndefined();
  });

  it('resets only the puzzle entries their kind rejects', () => {
    const state = validateState(
      definition,
      savedState({
        puzzles: {
          lock: { tries: 'many' },
          chat: 'anything',
          ghost: [1],
          removed: { x: 1 },
        },
      }),
      kinds,
    );
    expect(state?.puzzles).toEqual({ chat: 'anything', ghost: [1], removed: { x: 1 } });
  });

  it('keeps an accepted puzzle entry', () => {
    expect(validateState(definition, savedState(), kinds)?.puzzles).toEqual({
      lock: { tries: 1, solved: false },
    });
  });

  it('gives a copy that does not share lists with the stored value', () => {
    const stored = savedState();
    const state = validateState(definition, stored, kinds);
    state?.flags.push('changed');
    expect(stored.flags).toEqual(['door_open']);
  });
});

describe('mergeStates', () => {
  it('keeps the current counter value and adds required flags after the current ones', () => {
    const current = savedState({ flags: ['a', 'b'], counters: { mistakes: 2 } });
    const required = savedState({ flags: ['c', 'a'], counters: { mistakes: 5, calls: 1 } });
    const merged = mergeStates(current, required);
    expect(merged.flags).toEqual(['a', 'b', 'c']);
    expect(merged.counters).toEqual({ mistakes: 2, calls: 1 });
  });

  it('unites lists, journals by key, overlays puzzles and takes the rest from the current state', () => {
    const current = savedState({
      scene: 'kitchen',
      inventory: ['key'],
      visited: ['hall', 'kitchen'],
      journal: [{ ticks: 3, key: 'j.a' }],
      puzzles: { lock: 'mine' },
      log: ['mine'],
      ticks: 9,
      rotation: 2,
      ended: '',
    });
    const required = savedState({
      scene: 'hall',
      inventory: ['note', 'key'],
      visited: ['attic'],
      journal: [
        { ticks: 1, key: 'j.a' },
        { ticks: 2, key: 'j.b' },
      ],
      puzzles: { lock: 'theirs', chat: 'theirs' },
      log: ['theirs'],
      ticks: 1,
      rotation: 0,
      ended: 'end',
    });
    expect(mergeStates(current, required)).toEqual({
      ...current,
      inventory: ['key', 'note'],
      visited: ['hall', 'kitchen', 'attic'],
      journal: [
        { ticks: 3, key: 'j.a' },
        { ticks: 2, key: 'j.b' },
      ],
      puzzles: { lock: 'mine', chat: 'theirs' },
      flags: ['door_open'],
    });
  });
});
