// The glue between a puzzle view and the runtime: its params, its live state, sending and closing.
import { computed, watch, type ComputedRef } from 'vue';
import type { Outcome, Puzzle, PuzzleParams } from 'lumo/engine';
import { useRuntime } from '../../runtime';

export interface PuzzleHandle<P, S, I> {
  /** From the localised definition: text fields hold text keys. */
  params: P;
  /** The stored state of this puzzle, live; its first state while none is stored. */
  state: ComputedRef<S>;
  send(input: I): boolean;
  close(): void;
}

export type OutcomeHandler = (outcome: Outcome) => void;

/** The puzzle of the localised definition, or the error the crash screen shows. */
export function puzzleOf(puzzles: Record<string, Puzzle>, id: string): Puzzle {
  if (!Object.hasOwn(puzzles, id)) throw new Error(`unknown puzzle ${id}`);
  return puzzles[id]!;
}

/**
 * Called by every puzzle view when it is shown. Outcomes reported earlier are not replayed; every
 * later one for this id reaches the handler, even the same outcome twice, since each record is new.
 */
export function usePuzzle<P extends PuzzleParams = PuzzleParams, S = unknown, I = unknown>(
  id: string,
  onOutcome: OutcomeHandler,
): PuzzleHandle<P, S, I> {
  const runtime = useRuntime();
  const puzzle = puzzleOf(runtime.game.puzzles, id);
  // A dialog opened without the puzzle action (a developer scenario) shows the first state.
  const initial = () => runtime.options.puzzles[puzzle.type]!.init(puzzle.params);
  // Synchronous, so two outcomes within one tick are both handled.
  watch(
    runtime.outcome,
    (record) => {
      if (record?.id === id) onOutcome(record.outcome);
    },
    { flush: 'sync' },
  );
  return {
    params: puzzle.params as P,
    state: computed(() => {
      const stored = runtime.state.value.puzzles;
      return (Object.hasOwn(stored, id) ? stored[id] : initial()) as S;
    }),
    send: (input) => runtime.sendPuzzleInput(id, input),
    close: () => runtime.closePuzzle(id),
  };
}
