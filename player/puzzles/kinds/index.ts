// The built-in puzzle kinds. Pure: no view or platform, so headless tools can use them.
import type { PuzzleKinds } from 'lumo/engine';
import { combinationKind } from './combination';
import { conversationKind } from './conversation';
import { dialogueKind } from './dialogue';
import { keypadKind } from './keypad';

/** A game module spreads these into its own kind map; a kind missing there does not exist. */
export const builtinPuzzleKinds: PuzzleKinds = {
  combination: combinationKind,
  keypad: keypadKind,
  dialogue: dialogueKind,
  conversation: conversationKind,
};

export { combinationKind, type CombinationParams, type CombinationState } from './combination';
export { defaultHintAfter, keypadKind, type KeypadParams, type KeypadState } from './keypad';
export { dialogueKind, type DialogueParams, type DialogueQuestion, type DialogueState } from './dialogue';
export {
  availableTopics,
  conversationKind,
  type ConversationParams,
  type ConversationState,
  type ConversationTopic,
} from './conversation';
