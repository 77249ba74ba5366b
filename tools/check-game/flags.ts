// Flags that conditions, evidence or the score read but no `set` action ever sets.
import type { GameDefinition } from 'lumo/engine';
import { flagsSet } from './walk';
import type { DefinitionIndex } from './walk';

export function checkFlags(definition: GameDefinition, index: DefinitionIndex): string[] {
  const set = new Set(index.actionLists.flatMap((list) => flagsSet(list.actions)));
  const readers = new Map<string, string[]>();
  const read = (flag: string, at: string) => {
    if (set.has(flag)) return;
    const places = readers.get(flag) ?? [];
    if (!places.includes(at)) places.push(at);
    readers.set(flag, places);
  };
  for (const { at, conditions } of index.conditionLists) {
    for (const condition of conditions) {
      const body = condition.startsWith('!') ? condition.slice(1) : condition;
      if (!body.startsWith('has:')) read(body, at);
    }
  }
  for (const entry of definition.notes.evidence ?? []) read(entry.flag, `evidence.${entry.flag}`);
  for (const flag of definition.rules.score?.optional?.flags ?? []) read(flag, 'rules.score.optional');
  return [...readers].map(([flag, places]) => `flag ${flag} is never set (read at ${places.join(', ')})`);
}
