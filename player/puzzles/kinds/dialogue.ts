// A question-and-answer exam: wrong answers are struck out, the last right answer ends it.
import type { PuzzleKind } from 'lumo/engine';
import { isRecord } from './shape';

export interface DialogueQuestion {
  question: string;
  options: string[];
  /** Index of the right answer in `options`. */
  correct: number;
  right: string;
  wrong: string;
}

export interface DialogueParams {
  title: string;
  subtitle?: string;
  intro: string;
  /** Label of the closing button after the last answer. */
  finish: string;
  questions: DialogueQuestion[];
}

export interface DialogueState {
  /** The current question; the number of questions means done. */
  index: number;
  /** Options tried wrongly at the current question. */
  wrong: number[];
}

export const dialogueKind: PuzzleKind<DialogueParams, DialogueState, number> = {
  textFields: [
    'title',
    'subtitle',
    'finish',
    'intro',
    'questions.*.question',
    'questions.*.options.*',
    'questions.*.right',
    'questions.*.wrong',
  ],
  init: () => ({ index: 0, wrong: [] }),
  validate: (value) => isRecord(value) && typeof value.index === 'number' && Array.isArray(value.wrong),
  input(params, state, option) {
    const question = params.questions[state.index];
    if (question === undefined || state.wrong.includes(option)) return { state };
    if (option !== question.correct) {
      return { state: { index: state.index, wrong: [...state.wrong, option] }, outcome: 'wrong' };
    }
    const index = state.index + 1;
    return { state: { index, wrong: [] }, outcome: index < params.questions.length ? 'right' : 'done' };
  },
  solution: (params) => params.questions.map((question) => question.correct),
  wrong(params) {
    const first = params.questions[0];
    return first === undefined ? [] : first.options.map((_, i) => i).filter((i) => i !== first.correct);
  },
};
