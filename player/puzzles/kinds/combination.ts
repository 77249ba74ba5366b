// A luggage lock with digit wheels: every try costs a tick, and the kind remembers nothing.
import type { PuzzleKind } from 'lumo/engine';
import { isRecord } from './shape';

export interface CombinationParams {
  title: string;
  prompt?: string;
  /** Shown after a wrong try. */
  fail?: string;
  /** Number of wheels. */
  digits: number;
  /** `digits` decimal digits. */
  code: string;
  /** A `doc:` page reference drawn above the heading. */
  image?: string;
}

export type CombinationState = Record<string, never>;

export const combinationKind: PuzzleKind<CombinationParams, CombinationState, string> = {
  textFields: ['title', 'prompt', 'fail'],
  init: () => ({}),
  validate: isRecord,
  input: (params, state, input) => ({
    state,
    tick: true,
    outcome: input === params.code ? 'solved' : 'failed',
  }),
  solution: (params) => [params.code],
  wrong: (params) => [`${params.code}x`],
};
