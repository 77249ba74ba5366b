import { describe, expect, it } from 'vitest';
import { startGame } from '../../engine';
import { fixtureGame, fixtureKinds, makeState } from '../../../tests/fixtures';
import { fixtureModule } from '../../../tests/fixtures/module';
import { createRuntime } from '../create';
import type { GameModule } from '../types';
import { devGoTo } from './goto';
import { headlessPlatform } from './headless';
import { showScenario } from './scenario';
import type { WalkthroughStep } from './types';

/** Steps 0 to 5 open the safe, which unlocks the front door to the landing. */
const walkthrough: WalkthroughStep[] = [
  { op: 'click', scene: 'hall', hs: 'coat' },
  { op: 'click', scene: 'kitchen', hs: 'sink' },
  { op: 'use', scene: 'kitchen', hs: 'sink', item: 'towel' },
  { op: 'click', scene: 'kitchen', hs: 'drawer' },
  { op: 'combine', a: 'key', b: 'towel' },
  { op: 'click', scene: 'study', hs: 'safe', puzzles: [{ id: 'safe', inputs: ['1234'] }] },
  { op: 'click', scene: 'desk', hs: 'letter' },
];

function setup(overrides: Partial<GameModule> = {}) {
  const records = new Map<string, string>();
  const runtime = createRuntime(fixtureModule(headlessPlatform(records), { walkthrough, ...overrides }));
  runtime.screen.value = 'title';
  return { runtime, records };
}

describe('showScenario', () => {
  it('plays the steps, saves the result, replays its narration and shows play', async () => {
    const { runtime, records } = setup();
    await showScenario(runtime, { steps: walkthrough.slice(0, 1) });
    expect(runtime.screen.value).toBe('play');
    expect(runtime.state.value.inventory).toEqual(['towel']);
    expect(runtime.log.value.map((entry) => entry.key)).toEqual(runtime.state.value.log);
    expect(JSON.parse(records.get('fixture.save') ?? '{}').state).toEqual(runtime.state.value);
  });

  it('without steps or a state starts a new game and clears the save', async () => {
    const { runtime, records } = setup();
    records.set('fixture.save', '{}');
    runtime.hasSave.value = true;
    await showScenario(runtime, { screen: 'title' });
    expect(runtime.state.value).toEqual(startGame(runtime.game, fixtureKinds).state);
    expect(runtime.screen.value).toBe('title');
    expect(records.has('fixture.save')).toBe(false);
    expect(runtime.hasSave.value).toBe(false);
  });

  it('dispatches the commands, then puts the item in hand, examines and opens dialogs in order', async () => {
    const { runtime } = setup();
    await showScenario(runtime, {
      state: makeState({ scene: 'hall', visited: ['hall'], inventory: ['towel', 'key'] }),
      commands: [{ type: 'goto', scene: 'kitchen' }],
      held: 'key',
      examine: 'towel',
      modals: [{ type: 'casefile' }],
    });
    expect(runtime.state.value.scene).toBe('kitchen');
    expect([runtime.held.value, runtime.selected.value, runtime.combining.value]).toEqual([
      'key',
      'key',
      false,
    ]);
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['doc', 'casefile']);
  });

  it.each([
    [{ held: 'key', combining: true }, true],
    [{ held: 'key' }, false],
    [{ combining: true }, false],
  ])('%j starts with combining %s', async (hand, combining) => {
    const { runtime } = setup();
    await showScenario(runtime, { state: makeState({ scene: 'hall', inventory: ['key'] }), ...hand });
    expect(runtime.combining.value).toBe(combining);
  });

  it('switches the locale and empties the dismissed tips only for tips true, storing neither list', async () => {
    const { runtime, records } = setup({ locales: { 'de-DE': {} } });
    await showScenario(runtime, { locale: 'de-DE', tips: true });
    expect(runtime.locale.value).toBe('de-DE');
    expect(runtime.tips.value).toEqual([]);
    await showScenario(runtime, {});
    expect(runtime.tips.value).toEqual(['look', 'inventory', 'hint']);
    expect(records.has('fixture.tips')).toBe(false);
  });

  it('fails with every walkthrough error, one per line, and changes nothing', async () => {
    const { runtime, records } = setup();
    const state = makeState({ scene: 'study', visited: ['hall', 'study'], inventory: ['letter'] });
    runtime.state.value = state;
    runtime.screen.value = 'play';
    runtime.held.value = 'letter';
    runtime.openModal({ type: 'pause' });
    const modals = runtime.modals.value;
    await expect(
      showScenario(runtime, {
        steps: [
          { op: 'click', scene: 'hall', hs: 'front_door' },
          { op: 'combine', a: 'key', b: 'towel' },
        ],
      }),
    ).rejects.toThrow(
      new Error(
        'step 0: hotspot front_door not visible in hall\nstep 1: combining key and towel had no effect',
      ),
    );
    expect(runtime.state.value).toBe(state);
    expect([runtime.screen.value, runtime.held.value, runtime.modals.value]).toEqual([
      'play',
      'letter',
      modals,
    ]);
    expect(records.size).toBe(0);
  });
});

describe('devGoTo', () => {
  /** A player in the desk close-up holding the letter, which no way to the landing requires. */
  function elsewhere() {
    const { runtime, records } = setup();
    runtime.state.value = makeState({
      scene: 'desk',
      visited: ['hall', 'study', 'desk'],
      flags: ['read_letter'],
      inventory: ['letter'],
      counters: { mistakes: 2 },
    });
    return { runtime, records };
  }

  it('with keep off arrives with only what the way requires', async () => {
    const { runtime } = elsewhere();
    await devGoTo(runtime, 'landing', false);
    expect(runtime.state.value.scene).toBe('landing');
    expect(runtime.state.value.inventory).toEqual(['towel', 'key', 'spoon']);
    expect(runtime.state.value.flags).not.toContain('read_letter');
    expect(runtime.state.value.counters).toEqual({});
    expect(runtime.screen.value).toBe('play');
  });

  it('with keep on keeps the current inventory and adds the required items after it', async () => {
    const { runtime, records } = elsewhere();
    await devGoTo(runtime, 'landing', true);
    const { state } = runtime;
    expect(state.value.scene).toBe('landing');
    expect(state.value.inventory).toEqual(['letter', 'towel', 'key', 'spoon']);
    expect(state.value.flags.slice(0, 1)).toEqual(['read_letter']);
    expect(state.value.flags).toContain('door_unlocked');
    expect(state.value.counters).toEqual({ mistakes: 2 });
    expect(JSON.parse(records.get('fixture.save') ?? '{}').state).toEqual(state.value);
  });

  it('reaches a scene open from the start with the state of a new game', async () => {
    const { runtime } = elsewhere();
    await devGoTo(runtime, 'kitchen', false);
    const fresh = startGame(fixtureGame, fixtureKinds).state;
    expect(runtime.state.value.inventory).toEqual(fresh.inventory);
    expect(runtime.state.value.visited).toEqual(['hall', 'kitchen']);
  });

  it('still jumps to a scene no prefix reaches, from a new game', async () => {
    const { runtime } = setup({ walkthrough: [] });
    await devGoTo(runtime, 'landing', false);
    expect(runtime.state.value.scene).toBe('landing');
    expect(runtime.state.value.inventory).toEqual([]);
  });
});
