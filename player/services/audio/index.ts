export { createEffectsPlayer, effectTable } from './effects';
export { createVoicePlayer, voiceStartDelay } from './voice';
export type { EffectsPlayer, EffectTable, VoicePlayer } from './types';
