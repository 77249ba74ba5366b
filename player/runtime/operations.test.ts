// Dispatch, reactions and the interaction operations, on the fixture game.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { always, end, hotspotOf, puzzle, rectPct } from '../engine';
import { makeGame, makeScene } from '../../tests/fixtures';
import { fixtureRuntime, inPlay } from '../../tests/fixtures/runtime';
import towelIcon from '../../tests/fixtures/assets/towel.webp';
import { toastDuration } from './feedback';
import type { Runtime } from './types';

const saved = (records: Map<string, string>) => records.get('fixture.save');
const logKeys = (runtime: Runtime) => runtime.log.value.map((entry) => entry.key);

afterEach(() => {
  vi.useRealTimers();
});

describe('dispatch', () => {
  it('turns a click into narration, a toast, the selection, an effect and a save', async () => {
    const { runtime, records, sound } = fixtureRuntime();
    inPlay(runtime);

    runtime.clickHotspot('coat');

    expect(runtime.state.value.inventory).toEqual(['towel']);
    expect(logKeys(runtime)).toEqual(['scene.hall.coat.click.b0.say']);
    expect(runtime.toasts.value).toEqual([
      expect.objectContaining({ key: 'ui.toast.added', item: 'item.towel.name' }),
    ]);
    expect(runtime.selected.value).toBe('towel');
    expect(sound.play).toHaveBeenCalledWith('select', 0.5);
    await vi.waitFor(() => expect(saved(records)).toBeDefined());
    expect(JSON.parse(saved(records) as string)).toEqual({ version: 1, state: runtime.state.value });
    expect(runtime.hasSave.value).toBe(true);
  });

  it('saves even when the input had no effect', async () => {
    const { runtime, records } = fixtureRuntime();
    inPlay(runtime);
    expect(runtime.dispatch({ type: 'click', hotspot: 'drawer' })).toBe(false);
    await vi.waitFor(() => expect(saved(records)).toBeDefined());
  });

  it('plays the move effect on a change of scene and the journal effect, toast and voice for an entry', () => {
    const voices = { 'en-US': { 'scene.desk.letter.click.b0.journal': '/voice/letter.mp3' } };
    const { runtime, sound, voice } = fixtureRuntime({ voices });
    inPlay(runtime, { scene: 'desk' });

    runtime.clickHotspot('letter');

    expect(sound.play.mock.calls.map(([name]) => name)).toEqual(['select', 'journal']);
    expect(runtime.toasts.value[0]?.key).toBe('ui.toast.journal');
    expect(voice.play).toHaveBeenCalledWith('/voice/letter.mp3', 1);
    expect(runtime.modals.value).toEqual([
      {
        type: 'doc',
        key: expect.any(Number),
        title: 'scene.desk.letter.click.b0.doc.title',
        pages: ['doc:letter'],
        caption: 'scene.desk.letter.click.b0.doc.caption',
      },
    ]);

    runtime.clearModals();
    runtime.takeExit('back');
    expect(sound.play).toHaveBeenLastCalledWith('move', 0.5);
  });

  it('shows no toast and keeps the selection for an item already in the inventory', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['towel', 'key'] });
    runtime.selected.value = 'key';

    runtime.applyEvent({ type: 'give', item: 'towel', added: false });

    expect(runtime.toasts.value).toEqual([]);
    expect(runtime.selected.value).toBe('key');
  });

  it('puts a removed item away and out of the detail panel', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['towel'] });
    runtime.held.value = 'towel';
    runtime.selected.value = 'towel';
    runtime.combining.value = true;

    runtime.applyEvent({ type: 'remove', item: 'towel' });

    expect([runtime.held.value, runtime.selected.value, runtime.combining.value]).toEqual(['', '', false]);
  });

  it('opens a puzzle once and hands its outcomes to the open view', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { scene: 'study' });

    runtime.clickHotspot('safe');
    runtime.applyEvent({ type: 'puzzle', id: 'safe' });
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['puzzle']);

    expect(runtime.sendPuzzleInput('safe', '0000')).toBe(true);
    const first = runtime.outcome.value;
    expect(first).toMatchObject({ id: 'safe', outcome: 'failed' });
    expect(logKeys(runtime)).toContain('puzzle.safe.on.failed.say');

    runtime.sendPuzzleInput('safe', '0001');
    expect(runtime.outcome.value?.outcome).toBe('failed');
    expect(runtime.outcome.value?.serial).toBeGreaterThan(first?.serial ?? Infinity);
  });

  it('leaves an end reached inside a puzzle pending while the puzzle stays open', () => {
    const lock = {
      type: 'fixture.code',
      params: { title: 'Lock', code: '1' },
      on: { solved: [always([end('done')])] },
    };
    const box = hotspotOf('box', 'Box', rectPct(0, 0, 50, 50), [always([puzzle('lock')])]);
    const source = makeGame({ puzzles: { lock }, scenes: { a: makeScene({ hotspots: [box] }) } });
    const { runtime } = fixtureRuntime({ source });
    inPlay(runtime);

    runtime.clickHotspot('box');
    runtime.sendPuzzleInput('lock', '1');

    expect(runtime.pendingEnd.value).toBe('done');
    expect(runtime.state.value.ended).toBe('done');
    expect(runtime.modals.value).toEqual([expect.objectContaining({ type: 'puzzle', id: 'lock' })]);
    expect(runtime.screen.value).toBe('play');
  });
});

describe('interaction', () => {
  it.each([
    ['a hotspot click', (runtime: Runtime) => runtime.clickHotspot('coat')],
    ['an exit', (runtime: Runtime) => runtime.takeExit('right')],
    ['an inventory pick', (runtime: Runtime) => runtime.selectItem('key')],
  ])('ignores %s while a dialog is open', (_case, act) => {
    const { runtime, sound } = fixtureRuntime();
    inPlay(runtime, { inventory: ['key'] });
    const before = runtime.state.value;
    runtime.openModal({ type: 'doc', title: 'doc.letter', pages: [], caption: '' });

    act(runtime);

    expect(runtime.state.value).toBe(before);
    expect(runtime.held.value).toBe('');
    expect(sound.play).not.toHaveBeenCalled();
  });

  it('ignores a hotspot that the current scene does not have', () => {
    const { runtime, sound } = fixtureRuntime();
    inPlay(runtime);
    const before = runtime.state.value;
    runtime.clickHotspot('drawer');
    expect(runtime.state.value).toBe(before);
    expect(sound.play).not.toHaveBeenCalled();
  });

  it.each([
    ['an exit hotspot', 'hall', 'front_door', 'landing', 'key'],
    ['a close-up', 'study', 'desk', 'desk', 'key'],
  ])('walks through %s with the item still in hand', (_case, scene, hotspot, reached, held) => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { scene, flags: ['door_unlocked'], inventory: ['key'] });
    runtime.held.value = held;

    runtime.clickHotspot(hotspot);

    expect(runtime.state.value.scene).toBe(reached);
    expect(runtime.held.value).toBe(held);
  });

  it.each([
    ['with an effect', 'key', 'scene.hall.mirror.use.key.say'],
    ['without an effect', 'towel', expect.stringMatching(/^generic\.use\.\d$/)],
  ])(
    'uses the held item on a look hotspot, empties the hand and leaves combine mode, %s',
    (_case, item, line) => {
      const { runtime } = fixtureRuntime();
      inPlay(runtime, { inventory: ['key', 'towel'] });
      runtime.held.value = item;
      runtime.combining.value = true;

      runtime.clickHotspot('mirror');

      expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
      expect(logKeys(runtime).at(-1)).toEqual(line);
    },
  );

  it('picks an item up, puts it back when clicked again, and combines two in combine mode', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['towel', 'key'] });

    runtime.selectItem('key');
    expect([runtime.held.value, runtime.selected.value]).toEqual(['key', 'key']);
    runtime.selectItem('key');
    expect(runtime.held.value).toBe('');

    runtime.selectItem('key');
    runtime.toggleCombine();
    expect(runtime.combining.value).toBe(true);
    runtime.selectItem('towel');

    expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
    expect(runtime.state.value.flags).toContain('key_clean');
    expect(logKeys(runtime).at(-1)).toBe('combo.towel.key.say');
  });

  it('switches the held item without combining when combine mode is off', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['towel', 'key'] });
    runtime.selectItem('key');
    runtime.selectItem('towel');
    expect([runtime.held.value, runtime.selected.value]).toEqual(['towel', 'towel']);
    expect(runtime.state.value.flags).not.toContain('key_clean');
  });

  it('turns combine mode on only with an item in hand, and off again', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['key'] });
    runtime.toggleCombine();
    expect(runtime.combining.value).toBe(false);
    runtime.selectItem('key');
    runtime.toggleCombine();
    runtime.toggleCombine();
    expect(runtime.combining.value).toBe(false);
    runtime.toggleCombine();
    runtime.putAway();
    expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
  });

  it.each([
    ['an item with pages', 'letter', { pages: ['doc:letter'] }],
    ['an item without pages, by its icon', 'towel', { pages: [], image: towelIcon }],
  ])('examines %s', (_case, item, shown) => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { inventory: ['letter', 'towel'] });
    runtime.examineItem(item);
    expect(runtime.modals.value).toEqual([
      {
        type: 'doc',
        key: expect.any(Number),
        title: `item.${item}.name`,
        caption: `item.${item}.desc`,
        ...shown,
      },
    ]);
  });

  it('examines only items in the inventory', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime);
    runtime.examineItem('letter');
    expect(runtime.modals.value).toEqual([]);
  });

  it('stores a dismissed tip once', async () => {
    const { runtime, records } = fixtureRuntime();
    runtime.dismissTip('look');
    runtime.dismissTip('look');
    expect(runtime.tips.value).toEqual(['look']);
    await vi.waitFor(() => expect(records.get('fixture.tips')).toBe('["look"]'));
  });
});

describe('narration, toasts and dialogs', () => {
  it('shows two identical lines in a row once', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime);
    runtime.clickHotspot('mirror');
    runtime.clickHotspot('mirror');
    expect(logKeys(runtime)).toEqual(['scene.hall.mirror.click.say']);

    runtime.appendLog('hint', 'scene.hall.mirror.click.say');
    runtime.clickHotspot('mirror');
    expect(runtime.log.value.map((entry) => entry.kind)).toEqual(['say', 'hint', 'say']);
  });

  it('keeps the last 60 lines', () => {
    const { runtime } = fixtureRuntime();
    for (let line = 1; line <= 65; line++) runtime.appendLog('say', `line ${line}`, true);
    expect(runtime.log.value).toHaveLength(60);
    expect(runtime.log.value[0]).toMatchObject({ key: 'line 6', literal: true });
  });

  it('removes a toast after 3200 ms, unless a newer one replaced it', () => {
    vi.useFakeTimers();
    const { runtime } = fixtureRuntime();

    runtime.showToast('ui.toast.journal');
    vi.advanceTimersByTime(toastDuration - 1);
    expect(runtime.toasts.value).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(runtime.toasts.value).toEqual([]);

    runtime.showToast('ui.toast.journal');
    vi.advanceTimersByTime(toastDuration - 100);
    runtime.showToast('ui.toast.added', 'item.key.name');
    vi.advanceTimersByTime(100);
    expect(runtime.toasts.value).toEqual([expect.objectContaining({ key: 'ui.toast.added' })]);
    vi.advanceTimersByTime(toastDuration);
    expect(runtime.toasts.value).toEqual([]);
  });

  it('closes the top dialog, every dialog of one puzzle, or all', () => {
    const { runtime } = fixtureRuntime();
    runtime.openModal({ type: 'puzzle', id: 'safe' });
    runtime.openModal({ type: 'settings' });
    runtime.openModal({ type: 'puzzle', id: 'safe' });
    runtime.openModal({ type: 'help' });

    runtime.closeModal();
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['puzzle', 'settings', 'puzzle']);
    runtime.closePuzzle('safe');
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['settings']);
    runtime.clearModals();
    expect(runtime.modals.value).toEqual([]);
  });

  it('stamps every new record with a fresh serial', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime);
    runtime.openModal({ type: 'pause' });
    runtime.appendLog('say', 'a');
    runtime.showToast('ui.toast.journal');
    runtime.showHint();
    runtime.applyEvent({ type: 'outcome', id: 'safe', outcome: 'open' });

    const serials = [
      runtime.modals.value[0]?.key,
      runtime.log.value[0]?.id,
      runtime.toasts.value[0]?.id,
      runtime.log.value[1]?.id,
      runtime.sparkle.value?.serial,
      runtime.outcome.value?.serial,
    ];
    expect(serials).toEqual([...serials].sort((a = 0, b = 0) => a - b));
    expect(new Set(serials).size).toBe(serials.length);
    expect(serials[0]).toBe(1);
  });
});

describe('sound and voice', () => {
  it.each([
    ['plays at the effects volume', 0.3, [['hint', 0.3]]],
    ['plays nothing at volume 0', 0, []],
  ])('an effect %s', (_case, volume, calls) => {
    const { runtime, sound } = fixtureRuntime();
    runtime.effectsVolume.value = volume;
    runtime.playEffect('hint');
    expect(sound.play.mock.calls).toEqual(calls);
  });

  it.each([
    ['a recording of the active locale', 'de-DE', 0.8, 'hint.1', [['/de/hint.1.mp3', 0.8]]],
    ['no recording in the active locale', 'en-US', 0.8, 'hint.1', []],
    ['no recording of that key', 'de-DE', 0.8, 'hint.2', []],
    ['voice volume 0', 'de-DE', 0, 'hint.1', []],
  ])('a voice line with %s', (_case, locale, volume, key, calls) => {
    const { runtime, voice } = fixtureRuntime({ voices: { 'de-DE': { 'hint.1': '/de/hint.1.mp3' } } });
    runtime.locale.value = locale;
    runtime.voiceVolume.value = volume;
    runtime.playVoice(key);
    expect(voice.play.mock.calls).toEqual(calls);
  });

  it('shows a hint in the log, points at its place and voices it once per play-through', async () => {
    const { runtime, records, voice, sound } = fixtureRuntime({
      voices: { 'en-US': { 'hint.1': '/hint.1.mp3' } },
    });
    inPlay(runtime);
    const before = runtime.state.value;

    runtime.showHint();
    runtime.showHint();

    expect(runtime.log.value).toEqual([
      { id: expect.any(Number), kind: 'hint', key: 'hint.1', literal: false },
    ]);
    expect(runtime.sparkle.value).toMatchObject({ scene: 'hall', kind: 'hotspot', id: 'coat' });
    expect(sound.play.mock.calls).toEqual([
      ['hint', 0.5],
      ['hint', 0.5],
    ]);
    expect(voice.play).toHaveBeenCalledTimes(1);
    expect(runtime.state.value).toBe(before);
    await vi.waitFor(() => expect(records.get('fixture.voiced')).toBe('["hint.1"]'));
    expect(records.has('fixture.save')).toBe(false);

    await runtime.newGame();
    runtime.beginPlay();
    runtime.showHint();
    expect(voice.play.mock.calls.filter(([address]) => address === '/hint.1.mp3')).toHaveLength(2);
  });

  it('clears the sparkle when the hint points nowhere', () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { flags: ['coat_searched', 'drawer_open'] });
    runtime.sparkle.value = { scene: 'hall', kind: 'hotspot', id: 'coat', serial: 1 };
    runtime.showHint();
    expect(runtime.log.value.at(-1)?.key).toBe('hint.3');
    expect(runtime.sparkle.value).toBeUndefined();
  });
});
