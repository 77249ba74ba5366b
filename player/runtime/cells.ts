// The observable fields of a new runtime, before any operation is attached.
import { computed, shallowRef } from 'vue';
import { clockText, newState, type GameDefinition } from '../engine';
import { createEffectsPlayer, createVoicePlayer } from '../services/audio';
import { defaultLocale, defaultTheme, type Theme } from '../shared/constants';
import { createPreloader } from './preload';
import type { GameModule, RuntimeCells, ScreenName } from './types';

const defaultVoiceVolume = 1;
const defaultEffectsVolume = 0.5;
const defaultSceneAspect = 0.75;

export function createCells(
  options: GameModule,
  game: GameDefinition,
  strings: Record<string, string>,
): RuntimeCells {
  const state = shallowRef(newState());
  const theme = shallowRef<Theme>(defaultTheme);
  const sound = createEffectsPlayer({ sounds: options.sounds });
  const speaking = shallowRef(false);
  return {
    game,
    strings,
    options,
    state,
    screen: shallowRef<ScreenName>('loading'),
    modals: shallowRef([]),
    held: shallowRef(''),
    combining: shallowRef(false),
    selected: shallowRef(''),
    log: shallowRef([]),
    toasts: shallowRef([]),
    outcome: shallowRef(undefined),
    sparkle: shallowRef(undefined),
    shownScene: shallowRef(''),
    sceneAspect: shallowRef(defaultSceneAspect),
    opening: shallowRef(false),
    locale: shallowRef(defaultLocale),
    voiceVolume: shallowRef(defaultVoiceVolume),
    effectsVolume: shallowRef(defaultEffectsVolume),
    theme,
    appearance: computed(() => (options.themes ? theme.value : defaultTheme)),
    channel: shallowRef('web'),
    review: shallowRef({ docs: [], asked: false, ended: false }),
    tips: shallowRef([]),
    sound,
    speaking,
    voice: createVoicePlayer(sound, speaking),
    voiced: shallowRef([]),
    preload: createPreloader(game),
    hasSave: shallowRef(false),
    saveFailed: shallowRef(false),
    crashed: shallowRef(false),
    pendingEnd: shallowRef(''),
    clock: computed(() => clockText(game, state.value.ticks)),
  };
}
