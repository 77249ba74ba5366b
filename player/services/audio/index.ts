export { silentEffects, silentVoice } from './silent';
export { voiceTable, type VoiceTable } from './voiceTable';
export type { EffectsPlayer, VoicePlayer } from './types';
