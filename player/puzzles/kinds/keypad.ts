// A door keypad: counts wrong codes, which survive in the save, and never costs time.
import type { PuzzleKind } from 'lumo/engine';
import { isRecord } from './shape';

export interface KeypadParams {
  title: string;
  prompt?: string;
  fail?: string;
  /** Added to the failure message once `hintAfter` wrong codes were entered. */
  hint?: string;
  hintAfter?: number;
  /** Decimal digits; its length is the entry length. */
  code: string;
}

export interface KeypadState {
  fails: number;
  solved: boolean;
}

export const defaultHintAfter = 3;

export const keypadKind: PuzzleKind<KeypadParams, KeypadState, string> = {
  textFields: ['title', 'prompt', 'fail', 'hint'],
  init: () => ({ fails: 0, solved: false }),
  validate: (value) =>
    isRecord(value) && typeof value.fails === 'number' && typeof value.solved === 'boolean',
  input(params, state, input) {
    if (input !== params.code) return { state: { ...state, fails: state.fails + 1 }, outcome: 'failed' };
    return { state: { ...state, solved: true }, outcome: state.solved ? 'open' : 'solved' };
  },
  solution: (params) => [params.code],
  wrong: (params) => [`${params.code}x`],
};
