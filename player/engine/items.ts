import { conditionsHold } from './conditions';
import { entryOf } from './records';
import type { GameDefinition, GameState, ItemView } from './types';

/** The item as shown now: the first variant whose conditions hold replaces the fields it has. */
export function itemView(definition: GameDefinition, state: GameState, id: string): ItemView {
  const item = entryOf(definition.items, id);
  if (item === undefined) throw new Error(`unknown item ${id}`);
  const variant = item.variants?.find((candidate) => conditionsHold(state, candidate.if));
  return {
    id,
    name: item.name,
    desc: variant?.desc ?? item.desc,
    icon: variant?.icon ?? item.icon,
    pages: variant?.pages ?? item.pages ?? [],
  };
}
