// The player's settings: language, theme and the two volumes.
import { watch, type WatchHandle } from 'vue';
import { defaultTheme, themes, type Theme } from '../../shared/constants';
import type { VoicePlayer } from '../audio/types';
import { chooseLocale, matchLocale } from '../locale/match';
import { isObject, readRecord, writeRecord } from './records';
import type { RecordsRuntime, SettingsRecord } from './types';

const defaultVoiceVolume = 1;
const defaultEffectsVolume = 0.5;

type SettingsRuntime = Pick<
  RecordsRuntime,
  'game' | 'options' | 'locale' | 'theme' | 'voiceVolume' | 'effectsVolume'
>;

function volumeOf(stored: unknown, fallback: number): number {
  return typeof stored === 'number' ? Math.min(1, Math.max(0, stored)) : fallback;
}

function themeOf(stored: unknown): Theme {
  return themes.find((theme) => theme === stored) ?? defaultTheme;
}

/**
 * Reads the settings and chooses the locale. A language handed over by the page address that differs
 * from the stored one is stored at once, so a reload without it keeps the language.
 */
export async function loadSettings(runtime: SettingsRuntime, available: readonly string[]): Promise<void> {
  const { platform } = runtime.options;
  const stored = await readRecord(runtime, 'settings');
  const settings = isObject(stored) ? stored : {};

  const handedOver = platform.takeLocale?.() ?? '';
  runtime.locale.value = chooseLocale(available, handedOver, settings.locale, platform.locales());

  const muted = settings.muted === true;
  runtime.voiceVolume.value = volumeOf(settings.voiceVolume, muted ? 0 : defaultVoiceVolume);
  runtime.effectsVolume.value = volumeOf(settings.effectsVolume, muted ? 0 : defaultEffectsVolume);
  runtime.theme.value = themeOf(settings.theme);

  const handed = handedOver === '' ? undefined : matchLocale([handedOver], available);
  if (handed !== undefined && handed !== settings.locale) await storeSettings(runtime);
}

export async function storeSettings(runtime: SettingsRuntime): Promise<void> {
  const settings: SettingsRecord = {
    locale: runtime.locale.value,
    theme: runtime.theme.value,
    voiceVolume: runtime.voiceVolume.value,
    effectsVolume: runtime.effectsVolume.value,
  };
  await writeRecord(runtime, 'settings', settings);
}

/** Sets all four at once; the settings watcher then stores them. */
export function applySettings(runtime: SettingsRuntime, settings: SettingsRecord): void {
  runtime.locale.value = settings.locale;
  runtime.theme.value = settings.theme;
  runtime.voiceVolume.value = settings.voiceVolume;
  runtime.effectsVolume.value = settings.effectsVolume;
}

/** Stores the settings whenever one changes; a voice volume of 0 also stops the line playing. */
export function watchSettings(runtime: SettingsRuntime & { voice: Pick<VoicePlayer, 'stop'> }): WatchHandle {
  return watch([runtime.locale, runtime.voiceVolume, runtime.effectsVolume, runtime.theme], () => {
    if (runtime.voiceVolume.value === 0) runtime.voice.stop();
    void storeSettings(runtime);
  });
}
