// What the checker reads from a game module, and what it reports.
import type { GameDefinition, PuzzleKinds } from 'lumo/engine';
import type { WalkthroughStep } from 'lumo/runtime/dev';

/** The parts of a game module the checker reads; a full game module fits. */
export interface GameUnderCheck {
  source: GameDefinition;
  puzzles: PuzzleKinds;
  /** Locale code to text table. */
  locales?: Record<string, Readonly<Record<string, unknown>>>;
  /** Locale code to text key to recording address. */
  voices?: Record<string, Record<string, string>>;
  sounds?: Record<string, string>;
  cursors?: Record<string, { sheet: string }>;
  /** Font id to its family stack and weight. */
  fonts?: Record<string, { family: string; weight: number }>;
  /** The style sheets the module pulls in, imports followed (the loader fills this in). */
  styles?: string[];
  walkthrough?: WalkthroughStep[];
}

/** Report groups, in the order they are printed. */
export const problemGroups = [
  'definition',
  'walkthrough',
  'puzzles',
  'flags',
  'references',
  'scenes',
  'texts',
  'spacing',
  'fonts',
  'assets',
] as const;
export type ProblemGroup = (typeof problemGroups)[number];

export interface Problem {
  group: ProblemGroup;
  message: string;
}
