// Walkthrough and scenario records: the developer tools' own formats.
import type { GameState, InputEvent } from '../../engine';

/** Inputs to send, in order, to a puzzle that the step opened. */
export interface PuzzlePlay {
  id: string;
  inputs: unknown[];
}

export interface ClickStep {
  op: 'click';
  scene: string;
  hs: string;
  puzzles?: PuzzlePlay[];
}

export interface UseStep {
  op: 'use';
  scene: string;
  hs: string;
  item: string;
  puzzles?: PuzzlePlay[];
}

export interface CombineStep {
  op: 'combine';
  a: string;
  b: string;
}

export interface PuzzleStep {
  op: 'puzzle';
  id: string;
  inputs: unknown[];
}

/** One player step of a walkthrough; steps are numbered from 0 in messages. */
export type WalkthroughStep = ClickStep | UseStep | CombineStep | PuzzleStep;

/** Flags and inventory after one step, both sorted. */
export interface Snapshot {
  flags: string[];
  inventory: string[];
}

export interface WalkthroughResult {
  snapshots: Snapshot[];
  errors: string[];
  state: GameState;
}

/** A headless player: the reducer without any interface. */
export interface Simulator {
  state: GameState;
  /** Puzzle ids opened since the list was last emptied. */
  opened: string[];
  send(input: InputEvent): boolean;
}
