// Who asks which question when a party holds a conversation.
import { conditionsHold } from './conditions';
import { entryOf } from './records';
import type { GameState, Party, PartyParams, PartyTopic } from './types';

/** Members in map order: the lead, and those present whose own conditions hold. */
export function availableMembers(party: Party, params: PartyParams, state: GameState): string[] {
  return Object.entries(party.members)
    .filter(
      ([id, member]) =>
        id === party.lead ||
        ((params.present === undefined || params.present.includes(id)) && conditionsHold(state, member.if)),
    )
    .map(([id]) => id);
}

/** The topic's `by`, else its flavour's member, when available; otherwise the lead. */
export function askerOf(party: Party, params: PartyParams, topic: PartyTopic, state: GameState): string {
  const wanted =
    topic.by ?? (topic.flavour === undefined ? undefined : entryOf(party.flavours, topic.flavour));
  return wanted !== undefined && availableMembers(party, params, state).includes(wanted)
    ? wanted
    : party.lead;
}

/** The distinct askers of all topics, in order of first appearance. */
export function askersOf(party: Party, params: PartyParams, state: GameState): string[] {
  return [...new Set((params.topics ?? []).map((topic) => askerOf(party, params, topic, state)))];
}
