// Puzzles: the built-in kinds and their views, and the glue every puzzle view uses.
export * from './kinds';
export { builtinPuzzleViews } from './views';
export { usePuzzle, type OutcomeHandler, type PuzzleHandle } from './framework/usePuzzle';
export { default as PuzzleHost } from './framework/PuzzleHost.vue';
export { default as CombinationLock } from './locks/CombinationLock.vue';
export { default as KeypadLock } from './locks/KeypadLock.vue';
export { default as ConversationView } from './talk/ConversationView.vue';
export { default as DialogueView } from './talk/DialogueView.vue';
export { typewriterRandomKey, type RandomSource } from './talk/typewriter';
