export { createEffectsPlayer, effectTable } from './effects';
export { createVoicePlayer, voiceStartDelay } from './voice';
export { voiceTable, type VoiceTable } from './voiceTable';
export type { EffectsPlayer, EffectTable, VoicePlayer } from './types';
