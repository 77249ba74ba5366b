import { describe, expect, it } from 'vitest';
import {
  always,
  doc,
  exitHotspotOf,
  exitOf,
  give,
  hotspotOf,
  puzzle,
  rectPct,
  say,
  zoomHotspotOf,
} from '../../engine';
import type { Action, Hit } from '../../engine';
import { makeGame, makeScene, makeState } from '../../../tests/fixtures';
import { cursorKind, cursorKinds, cursorSprite, cursorTable, type CursorKind } from './cursors';

const box = rectPct(10, 10, 20, 20);
const spot = (id: string, actions: Action[]) => hotspotOf(id, id, box, [always(actions)]);

const game = makeGame({
  scenes: {
    room: makeScene({
      exits: [exitOf('back', 'hall', 'Hall'), exitOf('left', 'hall', 'Hall')],
      hotspots: [
        spot('plain', [say('Nothing.')]),
        spot('towel', [say('A towel.'), give('towel')]),
        spot('combination', [puzzle('lock')]),
        spot('keypad', [puzzle('pad')]),
        spot('dialogue', [puzzle('chat')]),
        spot('conversation', [puzzle('talk')]),
        spot('phone', [puzzle('phone')]),
        spot('unknown', [puzzle('missing')]),
        spot('letter', [doc('Letter', [])]),
        spot('both', [doc('Note', []), puzzle('lock'), give('towel')]),
        spot('puzzle-first', [doc('Note', []), puzzle('chat'), puzzle('lock')]),
        zoomHotspotOf('desk', 'Desk', box, 'desk'),
        exitHotspotOf('door', 'Door', box, 'hall'),
      ],
    }),
    desk: makeScene({ exits: [exitOf('back', 'room', 'Room')] }),
    hall: makeScene(),
  },
  puzzles: {
    lock: { type: 'combination', params: {} },
    pad: { type: 'keypad', params: {} },
    chat: { type: 'dialogue', params: {} },
    talk: { type: 'conversation', params: {} },
    phone: { type: 'wendel.phone', params: {} },
  },
});

const at = (id: string): Hit => ({ kind: 'hotspot', id });

function kindOf(hit: Hit | undefined, { held = '', inventory = [] as string[], scene = 'room' } = {}) {
  return cursorKind({ game, state: makeState({ scene, inventory }), hit, held });
}

describe('cursorKind', () => {
  it.each<[string, Hit | undefined, CursorKind]>([
    ['no hit', undefined, 'default'],
    ['a back exit of a room', { kind: 'exit', id: 'back' }, 'walk'],
    ['a side exit', { kind: 'exit', id: 'left' }, 'walk'],
    ['an exit hotspot', at('door'), 'walk'],
    ['a zoom hotspot', at('desk'), 'closeup'],
    ['an item to take', at('towel'), 'pickup'],
    ['a combination lock', at('combination'), 'unlock'],
    ['a keypad', at('keypad'), 'unlock'],
    ['a dialogue', at('dialogue'), 'talk'],
    ['a conversation', at('conversation'), 'talk'],
    ['a puzzle of another kind', at('phone'), 'operate'],
    ['a puzzle the game lacks', at('unknown'), 'operate'],
    ['a document', at('letter'), 'read'],
    ['a give before a puzzle and a document', at('both'), 'pickup'],
    ['the first puzzle among several', at('puzzle-first'), 'talk'],
    ['a plain look', at('plain'), 'look'],
  ])('%s', (_, hit, kind) => {
    expect(kindOf(hit)).toBe(kind);
  });

  it('shows back on the back exit of a close-up', () => {
    expect(kindOf({ kind: 'exit', id: 'back' }, { scene: 'desk' })).toBe('back');
  });

  it('looks at an item already held instead of picking it up', () => {
    expect(kindOf(at('towel'), { inventory: ['towel'] })).toBe('look');
  });

  it('uses the item in hand on any hotspot except ways out and close-ups', () => {
    expect(kindOf(at('towel'), { held: 'key' })).toBe('use');
    expect(kindOf(at('letter'), { held: 'key' })).toBe('use');
    expect(kindOf(at('door'), { held: 'key' })).toBe('walk');
    expect(kindOf(at('desk'), { held: 'key' })).toBe('closeup');
    expect(kindOf({ kind: 'exit', id: 'left' }, { held: 'key' })).toBe('walk');
  });
});

describe('cursor sheets', () => {
  it('has one sheet per kind, with the arrow tip as hot spot', () => {
    for (const kind of cursorKinds) {
      expect(cursorTable[kind].sheet).toMatch(new RegExp(`${kind}\\.svg`));
      expect(cursorTable[kind].hotspot).toEqual([0.035, 0.035]);
    }
  });

  it('animates only the pickup hand: two frames at 2.5 per second', () => {
    expect(cursorTable.pickup).toMatchObject({ frames: 2, fps: 2.5 });
    const still = cursorKinds.filter((kind) => cursorTable[kind].frames === 1 && cursorTable[kind].fps === 1);
    expect(still).toHaveLength(10);
  });

  it('takes the game module’s cursor for a kind it overrides', () => {
    const own = { sheet: '/own.png', frames: 4, fps: 8, hotspot: [0.5, 0.5] as [number, number] };
    expect(cursorSprite('look', { look: own })).toBe(own);
    expect(cursorSprite('walk', { look: own })).toBe(cursorTable.walk);
  });
});
