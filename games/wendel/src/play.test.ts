// The case played headlessly: the full walkthrough, a clumsy call, a player who only follows the
// hints, and the rules a player meets on the way.
import { describe, expect, it } from 'vitest';
import {
  clockText,
  currentHint,
  findRoute,
  hintTarget,
  itemView,
  localiseDefinition,
  rankOf,
  reduce,
  scoreOf,
  visibleHotspots,
} from 'lumo/engine';
import type { GameState } from 'lumo/engine';
import { runWalkthrough, simulate } from 'lumo/runtime/dev';
import type { Simulator } from 'lumo/runtime/dev';
import { interfaceTexts } from 'lumo/services/locale';
import { wendelDefinition } from './definition';
import { wendelKinds } from './kinds';
import { caseFlags, clientNumber } from './puzzles';
import { headlessArt } from './testing/headlessArt';
import { beforeTheCall, rightAnswers, theCall, walkthrough } from './testing/walkthrough';

const { game } = localiseDefinition(wendelDefinition(headlessArt), wendelKinds, interfaceTexts);

function played(steps = walkthrough) {
  const result = runWalkthrough(game, wendelKinds, steps);
  expect(result.errors).toEqual([]);
  return result.state;
}

const wrongAnswerFirst = (wrong: number[]) =>
  rightAnswers.flatMap((right, i) => (wrong.includes(i) ? [(right + 1) % 4, right] : [right]));

describe('the walkthrough', () => {
  it('closes the case with every optional clue: score 100 and the top rank', () => {
    const state = played();
    expect(state.ended).toBe('epilogue');
    expect(state.flags).toContain('case_closed');
    expect(game.rules.score?.optional?.flags.every((flag) => state.flags.includes(flag))).toBe(true);
    expect(scoreOf(game, state)).toBe(100);
    expect(rankOf(game, state)?.title).toBe('rank.the_wendel_whisperer.title');
    expect(clockText(game, state.ticks) <= '18:39').toBe(true);
  });

  it.each([
    ['one', [2], 96],
    ['three', [0, 3, 5], 88],
  ])('costs four points for each of %s wrong answers in the final call', (_, wrong, score) => {
    const state = played([...beforeTheCall, theCall(wrongAnswerFirst(wrong))]);
    expect(state.ended).toBe('epilogue');
    expect(state.counters.mistakes).toBe(wrong.length);
    expect(scoreOf(game, state)).toBe(score);
  });
});

describe('a player who follows only the hints', () => {
  /** Walks the shortest way to a scene, through exits and doorways as a player would. */
  function walkTo(simulator: Simulator, scene: string) {
    for (const step of findRoute(game, simulator.state, scene) ?? []) {
      simulator.send(
        step.kind === 'exit' ? { type: 'exit', dir: step.id as 'left' } : { type: 'click', hotspot: step.id },
      );
    }
    expect(simulator.state.scene).toBe(scene);
  }

  /** Enters each puzzle that opened the way its kind says solves it. */
  function solveOpened(simulator: Simulator) {
    while (simulator.opened.length > 0) {
      const id = simulator.opened.shift() as string;
      const puzzle = game.puzzles[id];
      const kind = puzzle && wendelKinds[puzzle.type];
      if (!puzzle || !kind) throw new Error(`no kind for ${id}`);
      for (const input of kind.solution(puzzle.params, simulator.state))
        simulator.send({ type: 'puzzle', id, input });
    }
  }

  const progress = (state: GameState) =>
    JSON.stringify([state.flags, state.inventory, state.ended, currentHint(game, state)?.text]);

  /** Clicks a place, then tries every item in hand on it, until something changes. */
  function actAt(simulator: Simulator, scene: string, hotspot: string): boolean {
    walkTo(simulator, scene);
    const before = progress(simulator.state);
    simulator.send({ type: 'click', hotspot });
    solveOpened(simulator);
    for (const item of [...simulator.state.inventory]) {
      if (progress(simulator.state) !== before) break;
      if (simulator.state.scene === scene) simulator.send({ type: 'use', item, hotspot });
    }
    return progress(simulator.state) !== before;
  }

  /** Tries every pair of items in hand until one combination changes something. */
  function combineSomething(simulator: Simulator): boolean {
    const before = progress(simulator.state);
    const held = simulator.state.inventory;
    for (const a of held)
      for (const b of held) {
        if (a >= b) continue;
        simulator.send({ type: 'combine', a, b });
        if (progress(simulator.state) !== before) return true;
      }
    return false;
  }

  it('reaches the end of the case', () => {
    const simulator = simulate(game, wendelKinds);
    const followed: string[] = [];
    let previous: { scene: string; hotspot: string }[] = [];
    for (let turn = 0; turn < 300 && !simulator.state.ended; turn++) {
      const hint = currentHint(game, simulator.state);
      if (!hint) throw new Error('no hint');
      if (!followed.includes(hint.text)) followed.push(hint.text);
      expect(hint.text).not.toBe('hint.33');
      const places = hint.at ?? [];
      if (places.length > 0) expect(hintTarget(game, simulator.state)).toBeDefined();
      const moved =
        places.length === 0
          ? combineSomething(simulator)
          : places.some((place) => actAt(simulator, place.scene, place.hotspot)) ||
            // A hint that names a code sends the player back to the lock the hint before pointed at.
            previous.some((place) => actAt(simulator, place.scene, place.hotspot));
      expect(moved, `stuck at ${hint.text}`).toBe(true);
      if (places.length > 0 && currentHint(game, simulator.state)?.text !== hint.text) previous = places;
    }
    expect(simulator.state.ended).toBe('epilogue');
    expect(followed.length).toBeGreaterThan(25);
  });
});

describe('on the way', () => {
  it('starts in the living room at 16:31 with the first journal entry and the opening line', () => {
    const simulator = simulate(game, wendelKinds);
    const { state } = simulator;
    expect(state.scene).toBe('living');
    expect(clockText(game, state.ticks)).toBe('16:31');
    expect(state.journal.map((entry) => entry.key)).toEqual(['story.first_journal']);
    expect(state.log).toContain('story.opening');
    for (const hotspot of ['cabinet', 'switch', 'small_wendel']) simulator.send({ type: 'click', hotspot });
    expect(clockText(game, simulator.state.ticks)).toBe('16:32');
    for (let i = 0; i < 500; i++) simulator.send({ type: 'click', hotspot: 'cabinet' });
    expect(clockText(game, simulator.state.ticks)).toBe('18:39');
  });

  it('makes the call only once all seven case flags are set, and says why not before', () => {
    const ready = runWalkthrough(game, wendelKinds, [
      ...beforeTheCall,
      { op: 'click', scene: 'bedroom_desk', hs: 'phone' },
    ]).state;
    const call = (state: GameState) => {
      const unlocked = reduce(game, wendelKinds, state, {
        type: 'puzzle',
        id: 'daughter_phone',
        input: { pin: '2709' },
      });
      return reduce(game, wendelKinds, unlocked.state, {
        type: 'puzzle',
        id: 'daughter_phone',
        input: { call: clientNumber },
      }).events;
    };
    expect(caseFlags.every((flag) => ready.flags.includes(flag))).toBe(true);
    expect(call(ready)).toContainEqual({ type: 'puzzle', id: 'final_call' });
    for (const missing of caseFlags) {
      const events = call({ ...ready, flags: ready.flags.filter((flag) => flag !== missing) });
      expect(events.filter((event) => event.type !== 'outcome')).toEqual([
        { type: 'say', key: `puzzle.daughter_phone.on.call:${clientNumber}.b1.say` },
        { type: 'hint' },
      ]);
    }
  });

  it.each([
    ['top and left, then the right corner', ['torn_a', 'torn_b'], ['torn_ab', 'torn_c']],
    ['the bottom corners, then the top', ['torn_b', 'torn_c'], ['torn_bc', 'torn_a']],
  ])('mends the note either way: %s', (_, first, second) => {
    const simulator = simulate(game, wendelKinds);
    simulator.state = { ...simulator.state, inventory: ['torn_a', 'torn_b', 'torn_c'] };
    simulator.send({ type: 'combine', a: 'torn_a', b: 'torn_c' });
    expect(simulator.state.inventory).toEqual(['torn_a', 'torn_b', 'torn_c']);
    simulator.send({ type: 'combine', a: first[0] as string, b: first[1] as string });
    simulator.send({ type: 'combine', a: second[0] as string, b: second[1] as string });
    expect(simulator.state.inventory).toEqual(['client_note']);
    expect(simulator.state.flags).toContain('client_number');
  });

  it('takes the reading glasses off on leaving the sideboard', () => {
    const simulator = simulate(game, wendelKinds);
    simulator.state = { ...simulator.state, flags: ['found_note5'] };
    simulator.send({ type: 'goto', scene: 'hall_sideboard' });
    simulator.send({ type: 'click', hotspot: 'glasses' });
    expect(simulator.state.flags).toContain('glasses_on');
    simulator.send({ type: 'exit', dir: 'back' });
    simulator.send({ type: 'goto', scene: 'hall_sideboard' });
    expect(simulator.state.flags).not.toContain('glasses_on');
    simulator.send({ type: 'click', hotspot: 'earring_real' });
    expect(simulator.state.inventory).not.toContain('earring');
  });

  it.each([
    ['scissors', 'has_taken_scissors', 'sideboard_no_scissors'],
    ['earring_real', 'earring_found', 'sideboard_no_earring'],
  ])('hides %s once taken and draws the patch without it', (hotspot, flag, patch) => {
    const sideboard = game.scenes.hall_sideboard;
    const visible = (flags: string[]) =>
      visibleHotspots(game, { ...simulate(game, wendelKinds).state, scene: 'hall_sideboard', flags }).map(
        (spot) => spot.id,
      );
    expect(visible([])).toContain(hotspot);
    expect(visible([flag])).not.toContain(hotspot);
    const overlay = sideboard?.overlays?.find((o) => o.type === 'image' && o.image.includes(patch));
    expect(overlay?.if).toEqual([flag]);
  });

  it('shows the pawn ticket blurred until it is read, both sheets sharing their texts', () => {
    const state = simulate(game, wendelKinds).state;
    const before = itemView(game, state, 'pawn_ticket');
    const after = itemView(game, { ...state, flags: ['pawn_read'] }, 'pawn_ticket');
    expect([before?.icon, after?.icon]).toEqual(['doc:pawn_blur', 'doc:pawn_sharp']);
    expect(after?.desc).toBe('item.pawn_ticket.desc_alt');
    const keys = (id: string) => game.documents[id]?.blocks.map((block) => block.key ?? block.literal);
    expect(keys('pawn_blur')).toEqual(keys('pawn_sharp'));
    expect(game.documents.pawn_blur?.blocks.filter((block) => block.blur).map((block) => block.name)).toEqual(
      ['value_date', 'value_pledger', 'value_pledge', 'value_loan', 'value_fees'],
    );
    expect(game.documents.pawn_sharp?.blocks.some((block) => block.blur)).toBe(false);
  });
});

describe('on the phone', () => {
  const start = simulate(game, wendelKinds).state;
  const unlocked = { ...start, puzzles: { ...start.puzzles, daughter_phone: { unlocked: true, fails: 0 } } };

  it.each([
    ['a wrong PIN', start, { pin: '0000' }, 0],
    ['the right PIN', start, { pin: '2709' }, 0],
    ['an unknown number', unlocked, { call: '030 1234 5678' }, 1],
    ['the police', unlocked, { call: '110' }, 1],
    ['the client before the case is whole', unlocked, { call: clientNumber }, 1],
  ])('%s costs %i ticks of the clock', (_, state, input, ticks) => {
    const { state: after } = reduce(game, wendelKinds, state, {
      type: 'puzzle',
      id: 'daughter_phone',
      input,
    });
    expect(after.ticks - state.ticks).toBe(ticks);
  });
});
