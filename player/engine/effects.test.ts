// Each action's effect, run through a click on a hotspot that holds the list.
import { describe, expect, it } from 'vitest';
import {
  always,
  count,
  doc,
  end,
  give,
  goto,
  hint,
  hotspotOf,
  journal,
  puzzle,
  rectPct,
  remove,
  say,
  set,
  unset,
} from './build';
import { reduce } from './reduce';
import type { Action, GameDefinition, GameState } from './types';
import { fixtureKinds, makeGame, makeScene, makeState } from '../../tests/fixtures';

function definitionRunning(actions: Action[]): GameDefinition {
  return makeGame({
    scenes: {
      a: makeScene({ hotspots: [hotspotOf('run', 'Run', rectPct(0, 0, 10, 10), [always(actions)])] }),
      b: makeScene({ onFirstEnter: [say('b.first'), goto('c')] }),
      c: makeScene({ onFirstEnter: [say('c.first')] }),
    },
    puzzles: {
      safe: { type: 'fixture.code', params: { title: 'Safe', code: '1' } },
      odd: { type: 'unregistered', params: {} },
    },
  });
}

function run(actions: Action[], state: Partial<GameState> = {}) {
  return reduce(definitionRunning(actions), fixtureKinds, makeState({ scene: 'a', ...state }), {
    type: 'click',
    hotspot: 'run',
  });
}

describe('actions', () => {
  it('say appends to the log and keeps only the last 60 lines', () => {
    const log = Array.from({ length: 60 }, (_, i) => `line${i + 1}`);
    const result = run([say('new')], { log });
    expect(result.events).toEqual([{ type: 'say', key: 'new' }]);
    expect(result.state.log).toHaveLength(60);
    expect(result.state.log[0]).toBe('line2');
    expect(result.state.log.at(-1)).toBe('new');
  });

  it.each([
    [[set('a', 'b', 'a')], ['b'], ['b', 'a']],
    [[set()], ['x'], ['x']],
    [[unset('a', 'c')], ['a', 'b'], ['b']],
    [
      [set('c'), unset('a'), set('a')],
      ['a', 'b'],
      ['b', 'c', 'a'],
    ],
  ])('%j on %j leaves %j', (actions, flags, expected) => {
    const result = run(actions, { flags });
    expect(result.state.flags).toEqual(expected);
    expect(result.events).toEqual([]);
  });

  it('give appends once and says whether it added', () => {
    const result = run([give('key'), give('key')], { inventory: ['pen'] });
    expect(result.state.inventory).toEqual(['pen', 'key']);
    expect(result.events).toEqual([
      { type: 'give', item: 'key', added: true },
      { type: 'give', item: 'key', added: false },
    ]);
  });

  it('remove takes the item away, and reports even an absent one', () => {
    expect(run([remove('key')], { inventory: ['key', 'pen'] }).state.inventory).toEqual(['pen']);
    const absent = run([remove('ghost')], { inventory: ['pen'] });
    expect(absent.state.inventory).toEqual(['pen']);
    expect(absent.events).toEqual([{ type: 'remove', item: 'ghost' }]);
  });

  it('goto emits the scene first, then the first-enter events, which may enter further scenes', () => {
    const result = run([goto('b'), say('after')]);
    expect(result.events).toEqual([
      { type: 'scene', id: 'b' },
      { type: 'say', key: 'b.first' },
      { type: 'scene', id: 'c' },
      { type: 'say', key: 'c.first' },
      { type: 'say', key: 'after' },
    ]);
    expect(result.state.scene).toBe('c');
    expect(result.state.visited).toEqual(['b', 'c']);
  });

  it('goto a visited scene emits only the scene', () => {
    const result = run([goto('b')], { visited: ['a', 'b', 'c'] });
    expect(result.events).toEqual([{ type: 'scene', id: 'b' }]);
    expect(result.state.visited).toEqual(['a', 'b', 'c']);
  });

  it('journal records the ticks after the counted click', () => {
    const result = run([journal('found')], { ticks: 5, journal: [{ ticks: 1, key: 'old' }] });
    expect(result.state.journal).toEqual([
      { ticks: 1, key: 'old' },
      { ticks: 6, key: 'found' },
    ]);
    expect(result.events).toEqual([{ type: 'journal', key: 'found' }]);
  });

  it.each([
    [
      doc('t', ['doc:a', '/b.webp'], 'c'),
      { type: 'doc', title: 't', pages: ['doc:a', '/b.webp'], caption: 'c' },
    ],
    [doc('t', []), { type: 'doc', title: 't', pages: [], caption: '' }],
  ])('doc %j', (action, event) => {
    expect(run([action]).events).toEqual([event]);
  });

  it('hint, count and end', () => {
    const result = run([hint(), count('mistakes'), count('mistakes'), count('other'), end('caught')], {
      counters: { other: 4 },
    });
    expect(result.events).toEqual([{ type: 'hint' }, { type: 'end', id: 'caught' }]);
    expect(result.state.counters).toEqual({ other: 5, mistakes: 2 });
    expect(result.state.ended).toBe('caught');
  });

  it('counts a counter named like an inherited property from 0', () => {
    expect(run([count('constructor')]).state.counters).toEqual({ constructor: 1 });
  });

  describe('puzzle', () => {
    it('opens a puzzle with its first state', () => {
      const result = run([puzzle('safe')]);
      expect(result.state.puzzles).toEqual({ safe: { tries: 0, solved: false } });
      expect(result.events).toEqual([{ type: 'puzzle', id: 'safe' }]);
    });

    it('resumes a reopened puzzle where it was', () => {
      const stored = { tries: 3, solved: true };
      expect(run([puzzle('safe')], { puzzles: { safe: stored } }).state.puzzles.safe).toBe(stored);
    });

    it.each(['ghost', 'odd', 'toString'])('fails for %j', (id) => {
      expect(() => run([puzzle(id)])).toThrow(`unknown puzzle ${id}`);
    });
  });

  it('counts a record with several keys as its first kind only', () => {
    const result = run([{ give: 'key', say: 'line', end: 'x' } as Action]);
    expect(result.events).toEqual([{ type: 'say', key: 'line' }]);
    expect(result.state.inventory).toEqual([]);
    expect(result.state.ended).toBe('');
  });

  it('does nothing for a record without a known key', () => {
    const result = run([{} as Action, { wave: true } as unknown as Action]);
    expect(result.events).toEqual([]);
    expect(result.ok).toBe(true);
  });
});
