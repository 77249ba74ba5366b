export { default as NarrationLog } from './NarrationLog.vue';
export { default as ObjectiveList } from './ObjectiveList.vue';
export { default as ToastStack } from './ToastStack.vue';
export { default as TipBar } from './TipBar.vue';
export { default as VoiceIndicator } from './VoiceIndicator.vue';
