// Turning a stored value into a game state that can be trusted, or into nothing.
import type { GameDefinition, GameState, JournalEntry, PuzzleKinds } from '../../engine';
import { isObject, isStringList } from './records';
import type { Migrations } from './types';

/** The definition's current save format. */
export function saveVersion(definition: GameDefinition): number {
  return definition.save?.version ?? 1;
}

/** An envelope gives its version and state; anything else is a state from before envelopes, version 1. */
function unwrap(stored: unknown): { version: number; state: unknown } {
  if (isObject(stored) && typeof stored.version === 'number' && Object.hasOwn(stored, 'state')) {
    return { version: stored.version, state: stored.state };
  }
  return { version: 1, state: stored };
}

/** Unwraps, migrates and validates a stored save; nothing when it is newer, cannot be migrated or is invalid. */
export function restoreState(
  definition: GameDefinition,
  stored: unknown,
  migrations: Migrations,
  kinds: PuzzleKinds,
): GameState | undefined {
  const { version, state } = unwrap(stored);
  const current = saveVersion(definition);
  if (!Number.isSafeInteger(version) || version > current) return undefined;

  const steps = [];
  for (let from = version; from < current; from += 1) {
    const migrate = Object.hasOwn(migrations, from) ? migrations[from] : undefined;
    if (typeof migrate !== 'function') return undefined;
    steps.push(migrate);
  }
  const migrated = steps.reduce((value, migrate) => migrate(value) ?? value, state);
  return validateState(definition, migrated, kinds);
}

function isJournal(value: unknown): value is JournalEntry[] {
  return (
    Array.isArray(value) &&
    value.every(
      (entry) => isObject(entry) && typeof entry.key === 'string' && typeof entry.ticks === 'number',
    )
  );
}

function isCounterMap(value: unknown): value is Record<string, number> {
  return isObject(value) && Object.values(value).every((count) => typeof count === 'number');
}

/** Drops only the puzzle entries whose kind is known, has `validate`, and rejects them. */
function acceptedPuzzles(
  definition: GameDefinition,
  puzzles: Record<string, unknown>,
  kinds: PuzzleKinds,
): Record<string, unknown> {
  return Object.fromEntries(
    Object.entries(puzzles).filter(([id, value]) => {
      const puzzle = Object.hasOwn(definition.puzzles, id) ? definition.puzzles[id] : undefined;
      const kind = puzzle && Object.hasOwn(kinds, puzzle.type) ? kinds[puzzle.type] : undefined;
      return typeof kind?.validate !== 'function' || kind.validate(value);
    }),
  );
}

/** A clean state with exactly the eleven fields, or nothing when any field is missing or of the wrong type. */
export function validateState(
  definition: GameDefinition,
  value: unknown,
  kinds: PuzzleKinds,
): GameState | undefined {
  if (!isObject(value)) return undefined;
  const { scene, visited, flags, inventory, journal, log, ticks, rotation, counters, puzzles, ended } = value;
  if (typeof scene !== 'string' || !Object.hasOwn(definition.scenes, scene)) return undefined;
  if (!isStringList(visited) || !isStringList(flags) || !isStringList(log)) return undefined;
  if (!isStringList(inventory) || !inventory.every((item) => Object.hasOwn(definition.items, item))) {
    return undefined;
  }
  if (!isJournal(journal) || !isCounterMap(counters) || !isObject(puzzles)) return undefined;
  if (typeof ticks !== 'number' || typeof rotation !== 'number' || typeof ended !== 'string')
    return undefined;
  return {
    scene,
    visited: [...visited],
    flags: [...flags],
    inventory: [...inventory],
    journal: journal.map((entry) => ({ ticks: entry.ticks, key: entry.key })),
    log: [...log],
    ticks,
    rotation,
    counters: { ...counters },
    puzzles: acceptedPuzzles(definition, puzzles, kinds),
    ended,
  };
}
