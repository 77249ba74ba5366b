// The built-in puzzle views by kind name; a game module's own views win over these.
import type { Component } from 'vue';
import CombinationLock from './locks/CombinationLock.vue';
import KeypadLock from './locks/KeypadLock.vue';

export const builtinPuzzleViews: Record<string, Component> = {
  combination: CombinationLock,
  keypad: KeypadLock,
};
