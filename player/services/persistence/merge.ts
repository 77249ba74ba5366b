// Combining the state a place requires with the state the player has now.
import type { GameState } from '../../engine';

function union(current: string[], required: string[]): string[] {
  return [...new Set([...current, ...required])];
}

/** Lists gain the required entries after the current ones; maps keep the current value of a shared name. */
export function mergeStates(current: GameState, required: GameState): GameState {
  const journalKeys = new Set(current.journal.map((entry) => entry.key));
  return {
    ...current,
    flags: union(current.flags, required.flags),
    inventory: union(current.inventory, required.inventory),
    visited: union(current.visited, required.visited),
    journal: [...current.journal, ...required.journal.filter((entry) => !journalKeys.has(entry.key))],
    puzzles: { ...required.puzzles, ...current.puzzles },
    counters: { ...required.counters, ...current.counters },
  };
}
