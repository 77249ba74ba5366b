// The daughter's old phone: unlocked by a PIN, then it dials numbers.
import type { PuzzleKind } from 'lumo/engine';

export interface PhoneParams {
  /** Four digits. */
  pin: string;
  /** Wrong PINs from which the hint joins the message; without it the hint never shows. */
  hintAfter?: number;
  hint?: string;
  /** The line on the home screen. */
  contacts?: string;
  /** The message for a number the phone does not know. */
  unknown?: string;
  /** Known numbers, digits only. */
  numbers: string[];
}

export interface PhoneState {
  unlocked: boolean;
  /** Wrong PINs so far; the count survives closing and saving. */
  fails: number;
}

export type PhoneInput = { pin: string } | { call: string };

export const phoneKind: PuzzleKind<PhoneParams, PhoneState, PhoneInput> = {
  textFields: ['hint', 'contacts', 'unknown'],
  init: () => ({ unlocked: false, fails: 0 }),
  validate: (value) =>
    typeof value === 'object' &&
    value !== null &&
    typeof (value as PhoneState).unlocked === 'boolean' &&
    typeof (value as PhoneState).fails === 'number',
  input(params, state, input) {
    if ('pin' in input) {
      // Trying a PIN costs no time.
      if (input.pin === params.pin)
        return { state: { ...state, unlocked: true }, outcome: state.unlocked ? 'open' : 'solved' };
      return { state: { ...state, fails: state.fails + 1 }, outcome: 'failed' };
    }
    if (!state.unlocked) return { state };
    const number = input.call.replaceAll(' ', '');
    return { state, tick: true, outcome: params.numbers.includes(number) ? `call:${number}` : 'unknown' };
  },
  solution: (params) => [{ pin: params.pin }, ...params.numbers.map((call) => ({ call }))],
  wrong: () => [{ pin: 'x' }, { call: 'x' }],
};

/** Whether the wrong-PIN message carries the hint after this many failures. */
export function showsPhoneHint(params: Pick<PhoneParams, 'hintAfter'>, fails: number): boolean {
  return params.hintAfter !== undefined && fails >= params.hintAfter;
}
