// The pure reducer: one input event in, the next state, its output events and `ok` out.
import { enterScene, runActions, runBranches, say, sayGenericLine, tick } from './effects';
import type { Run } from './effects';
import { visibleHotspot } from './hotspots';
import { entryOf } from './records';
import { copyState, newState } from './state';
import type {
  ClickInput,
  CombineInput,
  ExitInput,
  GameDefinition,
  GameState,
  GotoInput,
  InputEvent,
  PuzzleInput,
  PuzzleKinds,
  Reduction,
  UseInput,
} from './types';

/** The state passed in is never changed; the result holds a copy. */
export function reduce(
  definition: GameDefinition,
  kinds: PuzzleKinds,
  state: GameState,
  input: InputEvent,
): Reduction {
  const run: Run = { definition, kinds, state: copyState(state), events: [] };
  const ok = dispatch(run, input);
  // Inputs naming something unavailable change nothing.
  if (ok === undefined) return { state, events: [], ok: false };
  return { state: run.state, events: run.events, ok };
}

/** A new game: the start applied to a new state. */
export function startGame(definition: GameDefinition, kinds: PuzzleKinds): Reduction {
  return reduce(definition, kinds, newState(), { type: 'start' });
}

/** Whether the input had an effect, or nothing when it was refused before changing anything. */
function dispatch(run: Run, input: InputEvent): boolean | undefined {
  switch (input.type) {
    case 'start':
      return start(run);
    case 'click':
      return click(run, input);
    case 'use':
      return use(run, input);
    case 'combine':
      return combine(run, input);
    case 'exit':
      return exit(run, input);
    case 'goto':
      return goto(run, input);
    case 'puzzle':
      return puzzleInput(run, input);
    default:
      return undefined;
  }
}

function start(run: Run): boolean {
  const { start } = run.definition;
  Object.assign(run.state, newState());
  if (start.journal !== undefined) runActions(run, [{ journal: start.journal }]);
  enterScene(run, start.scene);
  if (start.opening !== undefined) say(run, start.opening);
  return true;
}

function click(run: Run, input: ClickInput): boolean | undefined {
  const hotspot = visibleHotspot(run.definition, run.state, input.hotspot);
  if (hotspot === undefined) return undefined;
  tick(run);
  return runBranches(run, hotspot.click);
}

function use(run: Run, input: UseInput): boolean | undefined {
  const hotspot = visibleHotspot(run.definition, run.state, input.hotspot);
  if (hotspot === undefined || !run.state.inventory.includes(input.item)) return undefined;
  tick(run);
  if (runBranches(run, entryOf(hotspot.use, input.item))) return true;
  sayGenericLine(run, run.definition.generic.use);
  return false;
}

function combine(run: Run, input: CombineInput): boolean | undefined {
  const { a, b } = input;
  if (!run.state.inventory.includes(a) || !run.state.inventory.includes(b)) return undefined;
  tick(run);
  const combo = run.definition.combos.find(
    (candidate) => (candidate.a === a && candidate.b === b) || (candidate.a === b && candidate.b === a),
  );
  if (combo) {
    runActions(run, combo.do);
    return true;
  }
  sayGenericLine(run, run.definition.generic.combine);
  return false;
}

function exit(run: Run, input: ExitInput): boolean | undefined {
  const scene = entryOf(run.definition.scenes, run.state.scene);
  const target = scene?.exits?.find((candidate) => candidate.dir === input.dir);
  if (target === undefined) return undefined;
  if (target.to !== undefined) {
    enterScene(run, target.to);
  } else {
    tick(run);
    runActions(run, target.do ?? []);
  }
  return true;
}

function goto(run: Run, input: GotoInput): boolean | undefined {
  if (entryOf(run.definition.scenes, input.scene) === undefined) return undefined;
  if (input.scene !== run.state.scene) enterScene(run, input.scene);
  return true;
}

function puzzleInput(run: Run, input: PuzzleInput): boolean | undefined {
  const puzzle = entryOf(run.definition.puzzles, input.id);
  const kind = puzzle && entryOf(run.kinds, puzzle.type);
  const { puzzles } = run.state;
  if (puzzle === undefined || kind === undefined || !Object.hasOwn(puzzles, input.id)) return undefined;
  const step = kind.input(puzzle.params, puzzles[input.id], input.input, run.state);
  puzzles[input.id] = step.state;
  if (step.tick) tick(run);
  if (step.outcome === undefined) return false;
  run.events.push({ type: 'outcome', id: input.id, outcome: step.outcome });
  runBranches(run, entryOf(puzzle.on, step.outcome));
  return true;
}
