// Running action lists on a working copy of the state, collecting the output events.
import { conditionsHold } from './conditions';
import { actionKind, entryOf } from './records';
import type {
  Action,
  ActionFields,
  Branch,
  GameDefinition,
  GameState,
  OutputEvent,
  PuzzleKinds,
} from './types';

/** Narration lines kept in the state. */
export const logLimit = 60;

/** One reduction in progress: the state is a private copy, changed in place. */
export interface Run {
  readonly definition: GameDefinition;
  readonly kinds: PuzzleKinds;
  readonly state: GameState;
  readonly events: OutputEvent[];
}

export function tick(run: Run): void {
  run.state.ticks += 1;
}

/** Runs the first branch whose conditions hold before any action runs; tells whether one did. */
export function runBranches(run: Run, branches: Branch[] | undefined): boolean {
  const branch = branches?.find((candidate) => conditionsHold(run.state, candidate.if));
  if (branch) runActions(run, branch.do);
  return branch !== undefined;
}

export function runActions(run: Run, actions: Action[]): void {
  for (const action of actions) runAction(run, action);
}

function runAction(run: Run, action: Action): void {
  const { state, events } = run;
  const fields = action as ActionFields;
  switch (actionKind(action)) {
    case 'say':
      say(run, fields.say as string);
      break;
    case 'set':
      setFlags(state, fields.set as string[]);
      break;
    case 'unset':
      unsetFlags(state, fields.unset as string[]);
      break;
    case 'give': {
      const item = fields.give as string;
      const added = !state.inventory.includes(item);
      if (added) state.inventory.push(item);
      events.push({ type: 'give', item, added });
      break;
    }
    case 'remove': {
      const item = fields.remove as string;
      state.inventory = state.inventory.filter((held) => held !== item);
      events.push({ type: 'remove', item });
      break;
    }
    case 'goto':
      enterScene(run, fields.goto as string);
      break;
    case 'journal': {
      const key = fields.journal as string;
      state.journal.push({ ticks: state.ticks, key });
      events.push({ type: 'journal', key });
      break;
    }
    case 'doc': {
      const { title, pages, caption } = fields.doc as NonNullable<ActionFields['doc']>;
      events.push({ type: 'doc', title, pages, caption: caption ?? '' });
      break;
    }
    case 'puzzle':
      openPuzzle(run, fields.puzzle as string);
      break;
    case 'hint':
      events.push({ type: 'hint' });
      break;
    case 'count': {
      const counter = fields.count as string;
      state.counters[counter] = (entryOf(state.counters, counter) ?? 0) + 1;
      break;
    }
    case 'end':
      state.ended = fields.end as string;
      events.push({ type: 'end', id: state.ended });
      break;
    case undefined:
      break;
  }
}

export function say(run: Run, key: string): void {
  const { log } = run.state;
  log.push(key);
  if (log.length > logLimit) log.shift();
  run.events.push({ type: 'say', key });
}

function setFlags(state: GameState, flags: string[]): void {
  for (const flag of flags) if (!state.flags.includes(flag)) state.flags.push(flag);
}

function unsetFlags(state: GameState, flags: string[]): void {
  state.flags = state.flags.filter((flag) => !flags.includes(flag));
}

/**
 * Leaving a known scene for another applies only the `set` and `unset` of its `onLeave`;
 * a first visit runs the target's `onFirstEnter`. The target is not checked.
 */
export function enterScene(run: Run, target: string): void {
  const { state } = run;
  const current = entryOf(run.definition.scenes, state.scene);
  if (current !== undefined && state.scene !== target) {
    for (const action of current.onLeave ?? []) {
      const fields = action as ActionFields;
      if (fields.set) setFlags(state, fields.set);
      if (fields.unset) unsetFlags(state, fields.unset);
    }
  }
  state.scene = target;
  run.events.push({ type: 'scene', id: target });
  if (!state.visited.includes(target)) {
    state.visited.push(target);
    runActions(run, entryOf(run.definition.scenes, target)?.onFirstEnter ?? []);
  }
}

/** A reopened puzzle keeps its state. */
function openPuzzle(run: Run, id: string): void {
  const puzzle = entryOf(run.definition.puzzles, id);
  const kind = puzzle && entryOf(run.kinds, puzzle.type);
  if (puzzle === undefined || kind === undefined) throw new Error(`unknown puzzle ${id}`);
  if (!Object.hasOwn(run.state.puzzles, id)) run.state.puzzles[id] = kind.init(puzzle.params);
  run.events.push({ type: 'puzzle', id });
}

/** Says the next line of a rotation shared by uses and combinations; an empty list still advances it. */
export function sayGenericLine(run: Run, lines: string[]): void {
  run.state.rotation += 1;
  const line = lines[run.state.rotation % lines.length];
  if (line !== undefined) say(run, line);
}
