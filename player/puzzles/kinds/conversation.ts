// An interview: topics offered by conditions and by what was asked; each asked topic is its own outcome.
import { conditionsHold } from 'lumo/engine';
import type { ConditionList, GameState, PartyParams, PartyTopic, PuzzleKind } from 'lumo/engine';
import { isRecord } from './shape';

export interface ConversationTopic extends PartyTopic {
  /** Unique within the conversation; also the outcome name. */
  id: string;
  ask: string;
  reply: string[];
  if?: ConditionList;
  /** Topic ids that must all have been asked first. */
  after?: string[];
  /** A vital topic: offered first and marked. */
  key?: boolean;
}

export interface ConversationParams extends PartyParams {
  partner: string;
  portrait: string;
  intro: string;
  /** Added when the conversation is reopened after something was asked. */
  again?: string;
  leave: string;
  topics: ConversationTopic[];
}

export interface ConversationState {
  /** Topic ids in the order they were asked. */
  asked: string[];
}

/** Topics in list order that are not asked yet, whose `if` holds and whose every `after` was asked. */
export function availableTopics(
  params: ConversationParams,
  state: ConversationState,
  game: GameState,
): ConversationTopic[] {
  return params.topics.filter(
    (topic) =>
      !state.asked.includes(topic.id) &&
      conditionsHold(game, topic.if ?? []) &&
      (topic.after ?? []).every((id) => state.asked.includes(id)),
  );
}

export const conversationKind: PuzzleKind<ConversationParams, ConversationState, string> = {
  textFields: ['partner', 'intro', 'again', 'leave', 'topics.*.ask', 'topics.*.reply.*'],
  init: () => ({ asked: [] }),
  validate: (value) => isRecord(value) && Array.isArray(value.asked),
  input(params, state, id, game) {
    if (!availableTopics(params, state, game).some((topic) => topic.id === id)) return { state };
    return { state: { asked: [...state.asked, id] }, tick: true, outcome: id };
  },
  solution(params, game) {
    let state: ConversationState = { asked: [] };
    for (
      let next = availableTopics(params, state, game)[0];
      next;
      next = availableTopics(params, state, game)[0]
    ) {
      state = { asked: [...state.asked, next.id] };
    }
    return state.asked;
  },
  wrong: () => [],
  conditions: (params) => params.topics.flatMap((topic) => topic.if ?? []),
  issues(params) {
    const ids = params.topics.map((topic) => topic.id);
    const duplicates = new Set(ids).size < ids.length ? ['duplicate topic ids'] : [];
    const unknown = params.topics.flatMap((topic) =>
      (topic.after ?? [])
        .filter((id) => !ids.includes(id))
        .map((id) => `topic ${topic.id} comes after unknown topic ${id}`),
    );
    return [...duplicates, ...unknown];
  },
};
