import { describe, expect, it } from 'vitest';
import type { GameState, PuzzleKind } from 'lumo/engine';
import { deepFreeze, makeGame, makeState } from '../../../tests/fixtures';
import { restoreState } from '../../services/persistence/restore';
import {
  availableTopics,
  builtinPuzzleKinds,
  combinationKind,
  conversationKind,
  dialogueKind,
  keypadKind,
  type CombinationParams,
  type ConversationParams,
  type DialogueParams,
  type KeypadParams,
} from '.';

const lock: CombinationParams = { title: 't', digits: 3, code: '042' };
const pad: KeypadParams = { title: 't', code: '2718' };
const quiz: DialogueParams = {
  title: 't',
  intro: 'i',
  finish: 'f',
  questions: [0, 1, 2].map((correct) => ({
    question: 'q',
    options: ['a', 'b', 'c'],
    correct,
    right: 'r',
    wrong: 'w',
  })),
};
const talk: ConversationParams = {
  partner: 'p',
  portrait: '/p.webp',
  intro: 'i',
  leave: 'l',
  topics: [
    { id: 'name', ask: 'a', reply: ['r'] },
    { id: 'job', ask: 'a', reply: ['r'] },
    { id: 'alibi', ask: 'a', reply: ['r'], after: ['name', 'job'] },
    { id: 'ring', ask: 'a', reply: ['r'], if: ['has:ring'] },
    { id: 'lie', ask: 'a', reply: ['r'], if: ['!caught'], after: ['alibi'] },
  ],
};

const game = (changes: Partial<GameState> = {}) => deepFreeze(makeState(changes));

/** Sends the inputs in order to a fresh state; gives the outcomes, ticks and the final state. */
function play<P extends object, S, I>(
  kind: PuzzleKind<P, S, I>,
  params: P,
  inputs: I[],
  state = kind.init(params),
) {
  const outcomes: (string | undefined)[] = [];
  let ticks = 0;
  for (const input of inputs) {
    const step = kind.input(params, deepFreeze(state), input, game());
    outcomes.push(step.outcome);
    ticks += step.tick ? 1 : 0;
    state = step.state;
  }
  return { outcomes, ticks, state };
}

describe('lock kinds', () => {
  it.each([
    ['combination, right code', combinationKind, lock, ['042'], ['solved'], 1, {}],
    [
      'combination, every try ticks and the right code solves again',
      combinationKind,
      lock,
      ['000', '042', '042'],
      ['failed', 'solved', 'solved'],
      3,
      {},
    ],
    [
      'keypad counts failures and never ticks',
      keypadKind,
      pad,
      ['1111', '2222'],
      ['failed', 'failed'],
      0,
      { fails: 2, solved: false },
    ],
    [
      'keypad solved, then open, fails kept',
      keypadKind,
      pad,
      ['0000', '2718', '2718'],
      ['failed', 'solved', 'open'],
      0,
      { fails: 1, solved: true },
    ],
    [
      'a solved keypad still counts a wrong code',
      keypadKind,
      pad,
      ['2718', '9'],
      ['solved', 'failed'],
      0,
      { fails: 1, solved: true },
    ],
  ] as const)('%s', (_, kind, params, inputs, outcomes, ticks, state) => {
    expect(play(kind as PuzzleKind, params, [...inputs])).toEqual({ outcomes, ticks, state });
  });

  it.each([
    [combinationKind, {}, true],
    [combinationKind, [], false],
    [combinationKind, null, false],
    [keypadKind, { fails: 2, solved: true }, true],
    [keypadKind, { fails: '2', solved: true }, false],
    [keypadKind, { fails: 2 }, false],
  ] as const)('validate %#', (kind, value, valid) => {
    expect((kind as PuzzleKind).validate(value)).toBe(valid);
  });

  it('solution and wrong inputs of both locks', () => {
    for (const kind of [combinationKind, keypadKind] as PuzzleKind[]) {
      expect([kind.solution(lock, game()), kind.wrong(lock)]).toEqual([['042'], ['042x']]);
    }
  });

  it('drops a stored keypad state whose fails is not a number when a save is loaded', () => {
    const definition = makeGame({
      puzzles: { door: { type: 'keypad', params: pad }, box: { type: 'keypad', params: pad } },
    });
    const stored = makeState({
      scene: 'a',
      visited: ['a'],
      puzzles: { door: { fails: 'lots', solved: false }, box: { fails: 1, solved: false } },
    });
    expect(restoreState(definition, stored, {}, builtinPuzzleKinds)?.puzzles).toEqual({
      box: { fails: 1, solved: false },
    });
  });
});

describe('dialogue kind', () => {
  it.each([
    ['right, right, done', [0, 1, 2], ['right', 'right', 'done'], { index: 3, wrong: [] }],
    [
      'a wrong answer keeps the question and is struck out',
      [2, 1],
      ['wrong', 'wrong'],
      { index: 0, wrong: [2, 1] },
    ],
    [
      'an option tried wrongly is ignored the second time',
      [1, 1],
      ['wrong', undefined],
      { index: 0, wrong: [1] },
    ],
    [
      'the wrong list empties on the next question',
      [1, 0, 2],
      ['wrong', 'right', 'wrong'],
      { index: 1, wrong: [2] },
    ],
    ['nothing after the end', [0, 1, 2, 0], ['right', 'right', 'done', undefined], { index: 3, wrong: [] }],
  ])('%s', (_, inputs, outcomes, state) => {
    expect(play(dialogueKind, quiz, inputs)).toEqual({ outcomes, ticks: 0, state });
  });

  it('solution, wrong and validate', () => {
    expect(dialogueKind.solution(quiz, game())).toEqual([0, 1, 2]);
    expect(dialogueKind.wrong(quiz)).toEqual([1, 2]);
    expect(dialogueKind.wrong({ ...quiz, questions: [] })).toEqual([]);
    expect(
      [{ index: 1, wrong: [0] }, { index: '1', wrong: [] }, { index: 1 }].map(dialogueKind.validate),
    ).toEqual([true, false, false]);
  });
});

describe('conversation kind', () => {
  const ids = (asked: string[], changes: Partial<GameState> = {}) =>
    availableTopics(talk, { asked }, game(changes)).map((topic) => topic.id);

  it.each([
    ['at the start: conditions hold, nothing behind after', [], {}, ['name', 'job']],
    ['one of two after ids asked', ['job'], {}, ['name']],
    ['both after ids asked, in either order', ['job', 'name'], {}, ['alibi']],
    ['a topic behind a condition', ['name', 'job', 'alibi'], { inventory: ['ring'] }, ['ring', 'lie']],
    ['a topic whose if stops holding', ['name', 'job', 'alibi'], { flags: ['caught'] }, []],
  ])('availableTopics: %s', (_, asked, changes, offered) => {
    expect(ids(asked, changes)).toEqual(offered);
  });

  it('accepts only offered topics; an asked topic whose if stops holding stays asked', () => {
    const asked = ['name', 'job', 'alibi', 'lie'];
    const refused = ['alibi', 'nobody', 'ring'].map((id) =>
      conversationKind.input(talk, { asked: ['name'] }, id, game()),
    );
    expect(refused.map((step) => [step.outcome, step.tick, step.state.asked])).toEqual(
      Array(3).fill([undefined, undefined, ['name']]),
    );
    expect(conversationKind.input(talk, { asked: ['name'] }, 'job', game())).toEqual({
      state: { asked: ['name', 'job'] },
      tick: true,
      outcome: 'job',
    });
    const later = conversationKind.input(
      talk,
      { asked },
      'ring',
      game({ flags: ['caught'], inventory: ['ring'] }),
    );
    expect(later.state.asked).toEqual([...asked, 'ring']);
  });

  it('solution asks the first offered topic until none is left, for the given game state', () => {
    expect(conversationKind.solution(talk, game())).toEqual(['name', 'job', 'alibi', 'lie']);
    expect(conversationKind.solution(talk, game({ inventory: ['ring'], flags: ['caught'] }))).toEqual([
      'name',
      'job',
      'alibi',
      'ring',
    ]);
    expect(conversationKind.wrong(talk)).toEqual([]);
  });

  it('lists conditions and issues', () => {
    const broken: ConversationParams = {
      ...talk,
      topics: [...talk.topics, { id: 'name', ask: 'a', reply: [], after: ['motive', 'job', 'means'] }],
    };
    expect(conversationKind.conditions!(talk)).toEqual(['has:ring', '!caught']);
    expect(conversationKind.issues!(talk)).toEqual([]);
    expect(conversationKind.issues!(broken)).toEqual([
      'duplicate topic ids',
      'topic name comes after unknown topic motive',
      'topic name comes after unknown topic means',
    ]);
  });

  it('validate wants a list of asked ids', () => {
    expect([{ asked: ['a'] }, { asked: 'a' }, {}].map(conversationKind.validate)).toEqual([
      true,
      false,
      false,
    ]);
  });
});
