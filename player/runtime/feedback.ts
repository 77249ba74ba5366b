// What the player sees and hears in answer to the game: narration, toasts, effects, voice, hints.
import { hintOf, hintTarget, logLimit } from '../engine';
import { storeVoiced } from '../services/persistence';
import type { Serial } from './serial';
import type { Runtime, RuntimeOperations } from './types';

export const toastDuration = 3200;

type FeedbackOperations = Pick<
  RuntimeOperations,
  'showToast' | 'appendLog' | 'playEffect' | 'playVoice' | 'voiceOnce' | 'showHint'
>;

export function feedbackOperations(runtime: Runtime, serial: Serial): FeedbackOperations {
  return {
    showToast(key, item = '') {
      const id = serial();
      runtime.toasts.value = [{ id, key, item }];
      setTimeout(() => {
        if (runtime.toasts.value.some((toast) => toast.id === id)) {
          runtime.toasts.value = runtime.toasts.value.filter((toast) => toast.id !== id);
        }
      }, toastDuration);
    },

    appendLog(kind, key, literal = false) {
      const last = runtime.log.value.at(-1);
      if (last?.kind === kind && last.key === key) return;
      runtime.log.value = [...runtime.log.value, { id: serial(), kind, key, literal }].slice(-logLimit);
    },

    playEffect(name) {
      const volume = runtime.effectsVolume.value;
      if (volume > 0) runtime.sound.play(name, volume);
    },

    playVoice(key) {
      const volume = runtime.voiceVolume.value;
      const recordings = runtime.options.voices[runtime.locale.value];
      const address = recordings && Object.hasOwn(recordings, key) ? recordings[key] : undefined;
      if (address !== undefined && volume > 0) runtime.voice.play(address, volume);
    },

    voiceOnce(key) {
      if (runtime.voiced.value.includes(key)) return;
      runtime.voiced.value = [...runtime.voiced.value, key];
      void storeVoiced(runtime);
      runtime.playVoice(key);
    },

    // Changes no game state, so nothing is saved.
    showHint() {
      const text = hintOf(runtime.game, runtime.state.value);
      const target = hintTarget(runtime.game, runtime.state.value);
      if (text !== '') {
        runtime.appendLog('hint', text);
        runtime.playEffect('hint');
        runtime.voiceOnce(text);
      }
      runtime.sparkle.value = target ? { ...target, serial: serial() } : undefined;
    },
  };
}
