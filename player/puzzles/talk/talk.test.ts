// @vitest-environment happy-dom
import { nextTick, shallowRef } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { effectScope } from 'vue';
import { makeState } from '../../../tests/fixtures';
import type { ConversationParams } from '../kinds';
import { puzzleStage, type PuzzleStage } from '../testing/mountPuzzles';
import { offerKey } from '../../views/screens/testRuntime';
import { isSolo, offeredTopics } from './offered';
import { characterDelay, lineStartDelay, useTypewriter, type TranscriptLine } from './typewriter';
import { announcedLines } from './useTranscript';

/** A seeded uniform source (mulberry32), so the drawn delays are the same on every run. */
function seeded(seed: number): () => number {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const line = (kind: string, text = 'Hi.', shown = 0): TranscriptLine => ({ id: 1, kind, text, shown });

describe('typewriter delays', () => {
  it.each([
    ['an ordinary letter', 'a', 8.8, 23.2],
    ['a full stop', '.', 154, 406],
    ['a space', ' ', 18.7, 49.3],
    ['an ellipsis', '…', 209, 551],
  ])('after %s, %f to %f ms', (_, character, low, high) => {
    const random = seeded(7);
    const delays = Array.from({ length: 400 }, () => characterDelay(character, random));
    expect(Math.min(...delays)).toBeGreaterThanOrEqual(low - 1e-9);
    expect(Math.max(...delays)).toBeLessThanOrEqual(high + 1e-9);
    // The whole range is used, not one corner of it.
    expect(Math.max(...delays) - Math.min(...delays)).toBeGreaterThan((high - low) * 0.9);
  });

  it('waits 520 ms before a reply after a question, 260 ms after another reply', () => {
    expect(lineStartDelay(line('reply'), line('you'))).toBe(520);
    expect(lineStartDelay(line('reply'), line('reply'))).toBe(260);
  });
});

describe('useTypewriter', () => {
  afterEach(() => vi.useRealTimers());

  function typing(still = false) {
    vi.useFakeTimers();
    const lines = shallowRef<TranscriptLine[]>([
      line('you', 'Ok?', 3),
      line('reply', 'No.'),
      line('reply', 'Go'),
    ]);
    const scope = effectScope();
    const typewriter = scope.run(() => useTypewriter(lines, { random: () => 0.5, still: () => still }))!;
    const shown = () => lines.value.map((each) => each.shown);
    return { lines, scope, typewriter, shown };
  }

  it('reveals lines strictly one after another with one timer, then is no longer busy', () => {
    const { typewriter, shown } = typing();
    typewriter.start();
    typewriter.start();
    expect(vi.getTimerCount()).toBe(1);
    vi.advanceTimersByTime(519);
    expect(shown()).toEqual([3, 0, 0]);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([3, 1, 0]);
    vi.advanceTimersByTime(16 + 16 + 259);
    expect(shown()).toEqual([3, 3, 0]);
    vi.advanceTimersByTime(1);
    expect(shown()).toEqual([3, 3, 1]);
    expect(typewriter.busy.value).toBe(true);
    vi.advanceTimersByTime(16);
    expect([shown(), typewriter.busy.value, vi.getTimerCount()]).toEqual([[3, 3, 2], false, 0]);
  });

  it('finishing shows everything and cancels the timer; so does reduced motion; the timer goes with the view', () => {
    const first = typing();
    first.typewriter.start();
    first.typewriter.finish();
    expect([first.shown(), vi.getTimerCount()]).toEqual([[3, 3, 2], 0]);
    const still = typing(true);
    still.typewriter.start();
    expect([still.shown(), vi.getTimerCount()]).toEqual([[3, 3, 2], 0]);
    const gone = typing();
    gone.typewriter.start();
    gone.scope.stop();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('announcedLines', () => {
  const said = (id: number, kind: string, shown = 3): TranscriptLine => ({ id, kind, text: 'Hi.', shown });
  const ids = (lines: TranscriptLine[], opened = 0) =>
    announcedLines(lines, ['reply', 'right'], opened).map((l) => l.id);
  it.each([
    [
      'the complete replies since the player spoke',
      [said(1, 'reply'), said(2, 'you'), said(3, 'reply'), said(4, 'reply')],
      0,
      [3, 4],
    ],
    ['not a reply still being typed', [said(1, 'you'), said(2, 'reply'), said(3, 'reply', 1)], 0, [2]],
    ['nothing right after the player spoke', [said(1, 'reply'), said(2, 'you')], 0, []],
    ['none shown when the view opened', [said(1, 'intro'), said(2, 'reply'), said(3, 'reply')], 2, [3]],
    [
      'a verdict and the next line of its kind',
      [said(1, 'you'), said(2, 'right'), said(3, 'right')],
      0,
      [2, 3],
    ],
  ])('reads out %s', (_, lines, opened, expected) => {
    expect(ids(lines, opened)).toEqual(expected);
  });
});

describe('offered topics', () => {
  const talk: ConversationParams = {
    partner: 'p',
    portrait: '',
    intro: '',
    leave: '',
    topics: ['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((id) => ({
      id,
      ask: id,
      reply: [],
      key: id === 'e' || id === 'g',
    })),
  };
  it('puts vital topics first, each group in list order, and limits the count', () => {
    const ids = (limit?: number) => offeredTopics(talk, { asked: [] }, makeState(), limit).map((t) => t.id);
    expect(ids()).toEqual(['e', 'g', 'a', 'b', 'c', 'd', 'f']);
    expect(ids(3)).toEqual(['e', 'g', 'a']);
  });

  it('is solo without a party, or when the lead asks everything', () => {
    const party = { lead: 'me', members: { me: { portrait: '/me.webp' }, her: { portrait: '/her.webp' } } };
    expect(isSolo(undefined, talk, makeState())).toBe(true);
    expect(isSolo(party, talk, makeState())).toBe(true);
    const shared = { ...talk, topics: [...talk.topics, { id: 'h', ask: 'h', reply: [], by: 'her' }] };
    expect(isSolo(party, shared, makeState())).toBe(false);
  });
});

let stage: PuzzleStage | undefined;
afterEach(() => {
  stage?.wrapper.unmount();
  stage = undefined;
  vi.useRealTimers();
});

const find = (selector: string) => stage!.wrapper.find(selector);
const lineTexts = () => stage!.wrapper.findAll('.chat .line').map((node) => [node.classes()[1], node.text()]);
const open = () => stage!.runtime.modals.value.map((modal) => modal.type === 'puzzle' && modal.id);
const announced = () => stage!.wrapper.findAll('[data-announced] p').map((node) => node.text());
const focused = () =>
  document.activeElement?.getAttribute('data-option') ??
  document.activeElement?.getAttribute('data-topic') ??
  document.activeElement?.getAttribute('data-action');

describe('DialogueView', () => {
  async function atReport() {
    stage = puzzleStage({ scene: 'landing', flags: ['jones_confessed'] });
    await stage.click('neighbour');
  }

  it('strikes out a wrong answer, continues after a right one, and ends the game only after the finish button', async () => {
    await atReport();
    expect(lineTexts()).toEqual([
      ['intro', '"Well? Who has my spoon?"'],
      ['question', '"Who took it?"'],
    ]);
    await find('[data-option="0"]').trigger('click');
    expect(find('[data-option="0"]').attributes()).toHaveProperty('disabled');
    await find('[data-option="1"]').trigger('click');
    expect(lineTexts().slice(2)).toEqual([
      ['you', 'You: “The cat”'],
      ['wrong', '"Nonsense."'],
      ['you', 'You: “Mr Jones”'],
      ['right', '"Jones! I should have known."'],
    ]);
    expect(find('[data-option="2"]').exists()).toBe(false);
    expect(find('[data-action="continue"]').text()).toBe('Continue');
    offerKey('Escape');
    offerKey(' ');
    await nextTick();
    await find('[data-option="1"]').trigger('click');
    expect(find('[data-action="continue"]').text()).toBe('Close the case');
    expect(stage!.runtime.pendingEnd.value).toBe('told');
    expect(open()).toEqual(['report']);
    offerKey('Enter');
    expect(open()).toEqual([]);
  });

  it('reads each verdict and the next question out politely and keeps the focus on the choices', async () => {
    await atReport();
    expect(find('[data-announced]').attributes('aria-live')).toBe('polite');
    expect(announced()).toEqual([]);
    await find('[data-option="0"]').trigger('click');
    await nextTick();
    expect([announced(), focused()]).toEqual([['"Nonsense."'], '1']);
    await find('[data-option="1"]').trigger('click');
    await nextTick();
    expect([announced(), focused()]).toEqual([['"Jones! I should have known."'], 'continue']);
    offerKey('Enter');
    await nextTick();
    await nextTick();
    expect(announced().at(-1)).toBe(lineTexts().at(-1)![1]);
    expect(focused()).toBe('0');
  });
});

describe('ConversationView', () => {
  async function atJones(changes = {}) {
    stage = puzzleStage({ scene: 'landing', ...changes });
    await stage.click('jones_door');
  }
  const offeredIds = () =>
    stage!.wrapper.findAll('[data-topic]').map((node) => node.attributes('data-topic'));

  it('types the question, then the replies; options wait for the typing, Enter finishes it', async () => {
    await atJones();
    expect(offeredIds()).toEqual(['name', 'spoon', 'weather', 'stairs']);
    await find('[data-topic="spoon"]').trigger('click');
    expect(find('[data-topic="name"]').attributes()).toHaveProperty('disabled');
    offerKey('Enter');
    await nextTick();
    expect(lineTexts()).toEqual([
      ['intro', 'The door opens a crack.'],
      ['you', 'Have you seen my spoon, dear?'],
      ['reply', '"Silver? No."'],
    ]);
    expect(find('.line.you .face').attributes('src')).toContain('portrait-pratt');
    expect(offeredIds()).toEqual(['name', 'weather', 'stairs']);
    expect(find('[data-topic="name"]').attributes()).not.toHaveProperty('disabled');
  });

  it('reads a reply out once it is typed, and then hands the focus to the first topic', async () => {
    vi.useFakeTimers();
    await atJones();
    await find('[data-topic="spoon"]').trigger('click');
    await nextTick();
    expect(announced()).toEqual([]);
    await vi.runAllTimersAsync();
    await nextTick();
    expect([announced(), focused()]).toEqual([['"Silver? No."'], 'name']);
  });

  it('reopened, shows its history at once and then the again line; vital topics come first', async () => {
    await atJones({ inventory: ['letter'], puzzles: { jones: { asked: ['name', 'letter'] } } });
    expect(lineTexts()).toEqual([
      ['intro', 'The door opens a crack.'],
      ['you', 'Who are you?'],
      ['reply', '"Jones. Flat two."'],
      ['reply', '"I keep to myself."'],
      ['you', 'Did you write this letter?'],
      ['reply', '"What if I did?"'],
      ['intro', '"You again?"'],
    ]);
    expect(stage!.wrapper.findAll('.rest').every((rest) => rest.text() === '')).toBe(true);
    expect(offeredIds()).toEqual(['confess', 'spoon', 'weather', 'stairs']);
    expect(find('[data-topic="confess"]').classes()).toContain('vital');
    await find('[data-action="leave"]').trigger('click');
    expect(open()).toEqual([]);
  });

  it('draws no faces without a party', async () => {
    const { party: _party, ...source } = (await import('../../../tests/fixtures')).fixtureGame;
    stage = puzzleStage({ scene: 'landing' }, { source });
    await stage.click('jones_door');
    await find('[data-topic="spoon"]').trigger('click');
    expect(stage.wrapper.findAll('.face')).toHaveLength(0);
  });
});
