export { silentEffects, silentVoice } from './silent';
export type { EffectsPlayer, VoicePlayer } from './types';
