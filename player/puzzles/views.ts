// The built-in puzzle views by kind name; a game module's own views win over these.
import type { Component } from 'vue';
import CombinationLock from './locks/CombinationLock.vue';
import KeypadLock from './locks/KeypadLock.vue';
import ConversationView from './talk/ConversationView.vue';
import DialogueView from './talk/DialogueView.vue';

export const builtinPuzzleViews: Record<string, Component> = {
  combination: CombinationLock,
  conversation: ConversationView,
  dialogue: DialogueView,
  keypad: KeypadLock,
};
