import { describe, expect, it, vi } from 'vitest';
import { nextTick, shallowRef } from 'vue';
import type { GameState, PuzzleKind } from '../../engine';
import { codeKind, makeGame, makeScene, makeState } from '../../../tests/fixtures';
import type { Theme } from '../../shared/constants';
import { createWebPlatform } from '../platform/web';
import { clearSave, loadSave, saveGame } from './save';
import { loadRecords } from './bootRecords';
import { applySettings, storeSettings, watchSettings } from './settings';
import type { Migrations, RecordsRuntime, ReviewRecord } from './types';

const available = ['de-DE', 'en-US', 'ru-RU'];

const definition = makeGame({
  id: 'wendel',
  scenes: { hall: makeScene() },
  items: { key: { name: 'Key', desc: 'A key.', icon: '/key.webp' } },
  puzzles: { lock: { type: 'code', params: { code: '1' } } },
  save: { version: 2 },
});

const playing: GameState = makeState({ scene: 'hall', visited: ['hall'], inventory: ['key'], ticks: 3 });

/** A web platform over an in-memory local storage, at the given page address. */
function makePlatform(records: Record<string, string> = {}, address = 'https://site.example/game/') {
  const stored = new Map(Object.entries(records));
  const storage = {
    full: false,
    getItem: (key: string) => stored.get(key) ?? null,
    setItem(key: string, text: string) {
      if (storage.full) throw new DOMException('quota exceeded', 'QuotaExceededError');
      stored.set(key, text);
    },
    removeItem: (key: string) => void stored.delete(key),
  };
  const location = { href: address };
  const win = {
    localStorage: storage,
    location,
    history: {
      state: null,
      replaceState: (_state: unknown, _title: string, url: string) => (location.href = url),
    },
    navigator: { languages: ['de-AT', 'en-GB'], language: 'de-AT' },
  };
  return { platform: createWebPlatform('../', win as unknown as Window), stored, storage, location };
}

function makeRuntime(platform = makePlatform().platform, migrations: Migrations = {}) {
  return {
    game: definition,
    options: { platform, puzzles: { code: codeKind as unknown as PuzzleKind }, migrations },
    state: shallowRef(playing),
    hasSave: shallowRef(false),
    saveFailed: shallowRef(false),
    voiced: shallowRef<string[]>([]),
    locale: shallowRef('en-US'),
    theme: shallowRef<Theme>('dark'),
    voiceVolume: shallowRef(1),
    effectsVolume: shallowRef(0.5),
    channel: shallowRef('web'),
    review: shallowRef<ReviewRecord>({ docs: [], asked: false, ended: false }),
    tips: shallowRef<string[]>([]),
    voice: { stop: vi.fn() },
  } satisfies RecordsRuntime & { voice: { stop(): void } };
}

describe('saveGame', () => {
  it('writes the envelope of the current state under the game key', async () => {
    const { platform, stored } = makePlatform();
    const runtime = makeRuntime(platform);
    await saveGame(runtime, () => {});
    expect(JSON.parse(stored.get('wendel.save') ?? '')).toEqual({ version: 2, state: playing });
    expect(runtime.hasSave.value).toBe(true);
  });

  it('shows the failure toast once per run of failures', async () => {
    const { platform, storage } = makePlatform();
    const runtime = makeRuntime(platform);
    const toasts: string[] = [];
    const showToast = (key: string) => toasts.push(key);

    storage.full = true;
    await saveGame(runtime, showToast);
    await saveGame(runtime, showToast);
    expect(toasts).toEqual(['ui.toast.save_failed']);
    expect(runtime.saveFailed.value).toBe(true);
    expect(runtime.hasSave.value).toBe(false);

    storage.full = false;
    await saveGame(runtime, showToast);
    expect(runtime.saveFailed.value).toBe(false);

    storage.full = true;
    await saveGame(runtime, showToast);
    expect(toasts).toEqual(['ui.toast.save_failed', 'ui.toast.save_failed']);
  });
});

describe('clearSave', () => {
  it('removes the save and the voiced list only', async () => {
    const { platform, stored } = makePlatform({
      'wendel.save': '{}',
      'wendel.voiced': '[]',
      'wendel.tips': '[]',
    });
    const runtime = makeRuntime(platform);
    runtime.hasSave.value = true;
    runtime.voiced.value = ['hint.1'];
    await clearSave(runtime);
    expect([...stored.keys()]).toEqual(['wendel.tips']);
    expect(runtime.hasSave.value).toBe(false);
    expect(runtime.voiced.value).toEqual([]);
  });
});

describe('loadSave', () => {
  it.each<[string, string | undefined]>([
    ['absent', undefined],
    ['empty', ''],
    ['broken JSON', '{"version": 2, "state": '],
    ['from a newer build', JSON.stringify({ version: 3, state: playing })],
    ['without a migration from version 1', JSON.stringify(playing)],
  ])('gives nothing for a save that is %s', async (_name, text) => {
    const records: Record<string, string> = text === undefined ? {} : { 'wendel.save': text };
    expect(await loadSave(makeRuntime(makePlatform(records).platform))).toBeUndefined();
  });

  it('gives the validated state of a current envelope', async () => {
    const { platform } = makePlatform({
      'wendel.save': JSON.stringify({ version: 2, state: playing, extra: 1 }),
    });
    expect(await loadSave(makeRuntime(platform))).toEqual(playing);
  });

  it('gives nothing when a migration fails', async () => {
    const { platform } = makePlatform({ 'wendel.save': JSON.stringify(playing) });
    const migrations = {
      1: () => {
        throw new Error('bad save');
      },
    };
    expect(await loadSave(makeRuntime(platform, migrations))).toBeUndefined();
  });

  it('migrates a bare state of version 1', async () => {
    const { platform } = makePlatform({ 'wendel.save': JSON.stringify({ ...playing, ticks: 1 }) });
    const migrations = { 1: (state: unknown) => ({ ...(state as GameState), ticks: 10 }) };
    expect((await loadSave(makeRuntime(platform, migrations)))?.ticks).toBe(10);
  });
});

describe('loadRecords', () => {
  async function loaded(records: Record<string, string>, address?: string) {
    const setup = makePlatform(records, address);
    const runtime = makeRuntime(setup.platform);
    await loadRecords(runtime, available);
    return { ...setup, runtime };
  }

  it('takes the defaults and the preferred language when nothing is stored', async () => {
    const { runtime, stored } = await loaded({});
    expect(runtime.locale.value).toBe('de-DE');
    expect([runtime.voiceVolume.value, runtime.effectsVolume.value, runtime.theme.value]).toEqual([
      1,
      0.5,
      'dark',
    ]);
    expect(runtime.hasSave.value).toBe(false);
    expect(runtime.channel.value).toBe('web');
    expect(runtime.review.value).toEqual({ docs: [], asked: false, ended: false });
    expect(runtime.tips.value).toEqual([]);
    expect(stored.size).toBe(0);
  });

  it.each<[string, unknown, [number, number, Theme]]>([
    ['clamped volumes', { voiceVolume: 1.7, effectsVolume: -0.2 }, [1, 0, 'dark']],
    ['muted without volumes', { muted: true }, [0, 0, 'dark']],
    ['muted with a stored voice volume', { muted: true, voiceVolume: 0.4 }, [0.4, 0, 'dark']],
    ['volumes that are not numbers', { voiceVolume: '0.2', effectsVolume: null }, [1, 0.5, 'dark']],
    ['a light theme', { theme: 'light' }, [1, 0.5, 'light']],
    ['an unknown theme', { theme: 'blue' }, [1, 0.5, 'dark']],
    ['an array', [1, 2], [1, 0.5, 'dark']],
  ])('reads %s', async (_name, settings, expected) => {
    const { runtime } = await loaded({ 'wendel.settings': JSON.stringify(settings) });
    expect([runtime.voiceVolume.value, runtime.effectsVolume.value, runtime.theme.value]).toEqual(expected);
  });

  it('falls back to the defaults for broken records without rewriting them', async () => {
    const records = {
      'wendel.settings': '{oops',
      'wendel.voiced': '{"hint.1": true}',
      'wendel.review': '"asked"',
      'wendel.tips': 'nope',
    };
    const { runtime, stored } = await loaded(records);
    expect(runtime.theme.value).toBe('dark');
    expect(runtime.voiced.value).toEqual([]);
    expect(runtime.review.value).toEqual({ docs: [], asked: false, ended: false });
    expect(runtime.tips.value).toEqual([]);
    expect(Object.fromEntries(stored)).toEqual(records);
  });

  it('keeps only the well-typed parts of the voiced, review and tips records', async () => {
    const { runtime } = await loaded({
      'wendel.voiced': JSON.stringify(['hint.1', 2, 'hint.2']),
      'wendel.review': JSON.stringify({ docs: ['doc.a.title', 7], asked: 'yes', ended: true }),
      'wendel.tips': JSON.stringify(['look', null]),
    });
    expect(runtime.voiced.value).toEqual(['hint.1', 'hint.2']);
    expect(runtime.review.value).toEqual({ docs: ['doc.a.title'], asked: false, ended: true });
    expect(runtime.tips.value).toEqual(['look']);
  });

  it('offers Continue only for a loadable save, leaving an unloadable one stored', async () => {
    const newer = JSON.stringify({ version: 3, state: playing });
    const current = JSON.stringify({ version: 2, state: playing });
    expect((await loaded({ 'wendel.save': current })).runtime.hasSave.value).toBe(true);
    const { runtime, stored } = await loaded({ 'wendel.save': newer });
    expect(runtime.hasSave.value).toBe(false);
    expect(stored.get('wendel.save')).toBe(newer);
  });

  it('keeps a stored exact locale over the preferred languages', async () => {
    const { runtime } = await loaded({ 'wendel.settings': JSON.stringify({ locale: 'ru-RU' }) });
    expect(runtime.locale.value).toBe('ru-RU');
  });

  it('stores a handed-over language at once and removes it from the address', async () => {
    const settings = JSON.stringify({
      locale: 'de-DE',
      theme: 'light',
      voiceVolume: 0.3,
      effectsVolume: 0.2,
    });
    const { runtime, stored, location } = await loaded(
      { 'wendel.settings': settings },
      'https://site.example/game/?locale=ru',
    );
    expect(runtime.locale.value).toBe('ru-RU');
    expect(location.href).toBe('https://site.example/game/');
    expect(JSON.parse(stored.get('wendel.settings') ?? '')).toEqual({
      locale: 'ru-RU',
      theme: 'light',
      voiceVolume: 0.3,
      effectsVolume: 0.2,
    });
  });

  it.each([
    ['an unknown language', '?locale=fr'],
    ['the stored language', '?locale=de-DE'],
  ])('ignores %s handed over, storing nothing', async (_name, query) => {
    const settings = JSON.stringify({ locale: 'de-DE' });
    const { runtime, stored, location } = await loaded(
      { 'wendel.settings': settings },
      `https://site.example/game/${query}`,
    );
    expect(runtime.locale.value).toBe('de-DE');
    expect(location.href).toBe('https://site.example/game/');
    expect(stored.get('wendel.settings')).toBe(settings);
  });
});

describe('keeping the settings', () => {
  it('stores the four settings as one record', async () => {
    const { platform, stored } = makePlatform();
    const runtime = makeRuntime(platform);
    runtime.theme.value = 'light';
    await storeSettings(runtime);
    expect(JSON.parse(stored.get('wendel.settings') ?? '')).toEqual({
      locale: 'en-US',
      theme: 'light',
      voiceVolume: 1,
      effectsVolume: 0.5,
    });
  });

  it('stores once per applied change and stops the voice when it is muted', async () => {
    const { platform, stored } = makePlatform();
    const runtime = makeRuntime(platform);
    const write = vi.spyOn(platform.storage, 'write');
    const stop = watchSettings(runtime);

    applySettings(runtime, { locale: 'ru-RU', theme: 'light', voiceVolume: 0.6, effectsVolume: 0 });
    await nextTick();
    expect(write).toHaveBeenCalledOnce();
    expect(runtime.voice.stop).not.toHaveBeenCalled();
    await vi.waitFor(() => expect(stored.has('wendel.settings')).toBe(true));
    expect(JSON.parse(stored.get('wendel.settings') ?? '')).toMatchObject({
      locale: 'ru-RU',
      voiceVolume: 0.6,
    });

    runtime.voiceVolume.value = 0;
    await nextTick();
    expect(runtime.voice.stop).toHaveBeenCalledOnce();
    expect(write).toHaveBeenCalledTimes(2);

    stop();
    runtime.theme.value = 'dark';
    await nextTick();
    expect(write).toHaveBeenCalledTimes(2);
  });
});
