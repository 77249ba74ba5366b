// The case file's evidence and people under the current state.
import { conditionsHold } from './conditions';
import type { EvidenceView, GameDefinition, GameState, PersonView } from './types';

export function evidenceOf(definition: GameDefinition, state: GameState): EvidenceView[] {
  return (definition.notes.evidence ?? []).map((entry) => ({
    ...entry,
    found: state.flags.includes(entry.flag),
  }));
}

export function peopleOf(definition: GameDefinition, state: GameState): PersonView[] {
  return (definition.notes.people ?? [])
    .filter((person) => conditionsHold(state, person.if))
    .map((person) => ({
      id: person.id,
      name: person.name,
      role: person.role,
      text: person.text,
      extra: person.extra && conditionsHold(state, person.extra.if) ? person.extra.text : '',
    }));
}
