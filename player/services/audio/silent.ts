// Players that make no sound, standing in until the Web Audio players exist.
import type { EffectsPlayer, VoicePlayer } from './types';

export function silentEffects(): EffectsPlayer {
  return { unlock() {}, play() {}, context: () => undefined };
}

export function silentVoice(): VoicePlayer {
  return { unlock() {}, play() {}, stop() {} };
}
