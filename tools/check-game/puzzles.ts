// Plays every puzzle's own solution and wrong inputs against its kind, and collects the kind's issues.
import type { GameDefinition, GameState, Outcome, PuzzleKind, PuzzleKinds } from 'lumo/engine';
import { errorText } from './errors';

/** Outcomes that report a failed try; every other outcome is progress. */
const failures: ReadonlySet<Outcome> = new Set(['failed', 'wrong', 'unknown']);
/** A right answer that promises more questions: a solution must not stop on it. */
const unfinished: Outcome = 'right';

/**
 * "Solves" means: sent in order to the kind's fresh state, every input is accepted with an
 * outcome, none of the outcomes is a failure, and the last one is not `right`. A wrong input,
 * sent alone to a fresh state, must be refused (no outcome) or reported as a failure.
 */
export function checkPuzzles(definition: GameDefinition, kinds: PuzzleKinds, game: GameState): string[] {
  return Object.entries(definition.puzzles).flatMap(([id, puzzle]) => {
    const kind = Object.hasOwn(kinds, puzzle.type) ? kinds[puzzle.type] : undefined;
    if (kind === undefined) return [];
    return [
      ...guarded('solution', () => solutionProblems(kind, puzzle.params, game)),
      ...guarded('wrong', () => wrongProblems(kind, puzzle.params, game)),
      ...guarded('issues', () => kind.issues?.(puzzle.params) ?? []),
    ].map((problem) => `puzzle ${id}: ${problem}`);
  });
}

function solutionProblems(kind: PuzzleKind, params: object, game: GameState): string[] {
  const inputs = kind.solution(params, game);
  if (inputs.length === 0) return ['its solution is empty'];
  const outcomes = play(kind, params, game, inputs);
  const stop = outcomes.findIndex((outcome) => outcome === undefined || failures.has(outcome));
  if (stop >= 0) {
    const what = outcomes[stop] === undefined ? 'decides nothing' : `gives ${outcomes[stop]}`;
    return [`solution input ${stop + 1} (${show(inputs[stop])}) ${what}`];
  }
  return outcomes.at(-1) === unfinished ? [`solution stops while it still gives ${unfinished}`] : [];
}

function wrongProblems(kind: PuzzleKind, params: object, game: GameState): string[] {
  return kind.wrong(params).flatMap((input) => {
    const [outcome] = play(kind, params, game, [input]);
    return outcome === undefined || failures.has(outcome)
      ? []
      : [`wrong input ${show(input)} is accepted (${outcome})`];
  });
}

/** The outcome of each input, sent in order to a fresh puzzle state. */
function play(kind: PuzzleKind, params: object, game: GameState, inputs: unknown[]): (Outcome | undefined)[] {
  let state = kind.init(params);
  return inputs.map((input) => {
    const step = kind.input(params, state, input, game);
    state = step.state;
    return step.outcome;
  });
}

/** A kind's error is a problem of the puzzle, not the end of the check. */
function guarded(member: string, run: () => string[]): string[] {
  try {
    return run();
  } catch (error) {
    return [`${member} raised: ${errorText(error)}`];
  }
}

function show(input: unknown): string {
  return JSON.stringify(input) ?? String(input);
}
