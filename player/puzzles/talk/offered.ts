// Which topics a conversation view offers, and who asks them.
import { askerOf, askersOf, type GameState, type Party } from 'lumo/engine';
import {
  availableTopics,
  type ConversationParams,
  type ConversationState,
  type ConversationTopic,
} from '../kinds';

/** Small windows offer this many topics at most. */
export const smallWindowTopics = 3;

/** Available topics, vital ones first, each group in list order; at most `limit`. */
export function offeredTopics(
  params: ConversationParams,
  state: ConversationState,
  game: GameState,
  limit = Infinity,
): ConversationTopic[] {
  const available = availableTopics(params, state, game);
  const vital = available.filter((topic) => topic.key === true);
  const other = available.filter((topic) => topic.key !== true);
  return [...vital, ...other].slice(0, limit);
}

/** Without a party, or with fewer than two askers, nobody's face is drawn. */
export function isSolo(party: Party | undefined, params: ConversationParams, game: GameState): boolean {
  return party === undefined || askersOf(party, params, game).length < 2;
}

/** The portrait of whoever asks the topic; nothing without a party. */
export function askerFace(
  party: Party | undefined,
  params: ConversationParams,
  topic: ConversationTopic,
  game: GameState,
): string | undefined {
  if (party === undefined) return undefined;
  const asker = askerOf(party, params, topic, game);
  return Object.hasOwn(party.members, asker) ? party.members[asker]!.portrait : undefined;
}

export function leadFace(party: Party | undefined): string | undefined {
  return party !== undefined && Object.hasOwn(party.members, party.lead)
    ? party.members[party.lead]!.portrait
    : undefined;
}
