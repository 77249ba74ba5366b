// @vitest-environment happy-dom
import type * as VueUse from '@vueuse/core';
import { nextTick, ref } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { KeypadParams } from '../kinds';
import { puzzleStage, type PuzzleStage } from '../testing/mountPuzzles';
import { offerKey, offerKeyOn } from '../../views/screens/testRuntime';
import { keypadMessage } from './keypadMessage';
import { turnWheel, typeDigit } from './wheels';

// happy-dom has no 2D canvas: boxes without a size keep the sheets undrawn.
vi.mock('@vueuse/core', async (original) => ({
  ...(await original<typeof VueUse>()),
  useElementSize: () => ({ width: ref(0), height: ref(0), stop: () => {} }),
}));

let stage: PuzzleStage | undefined;
afterEach(() => {
  stage?.wrapper.unmount();
  stage = undefined;
  vi.useRealTimers();
});

const find = (selector: string) => stage!.wrapper.find(selector);
const texts = (selector: string) => stage!.wrapper.findAll(selector).map((node) => node.text());
const open = () => stage!.runtime.modals.value.map((modal) => modal.type === 'puzzle' && modal.id);

async function keys(...pressed: string[]): Promise<void> {
  for (const key of pressed) offerKey(key);
  await nextTick();
}

describe('wheels', () => {
  it.each([
    ['9 turned up', [9, 0, 0], 0, 1, [0, 0, 0]],
    ['0 turned down', [0, 5, 0], 0, -1, [9, 5, 0]],
    ['only the turned wheel moves', [1, 2, 3], 2, 1, [1, 2, 4]],
  ] as const)('%s', (_, wheels, wheel, step, after) => {
    expect(turnWheel(wheels, wheel, step)).toEqual(after);
  });

  it('typing four digits on three wheels fills 1, 2, 3 and then wheel 1 again', () => {
    const typed = [4, 5, 6, 7].reduce((wheels, digit, i) => typeDigit(wheels, i, digit), [0, 0, 0]);
    expect(typed).toEqual([7, 5, 6]);
  });
});

describe('keypadMessage', () => {
  const pad: KeypadParams = { title: 't', code: '1', fail: 'Wrong.', hint: 'Look up.' };
  it.each([
    ['before the third failure', pad, 2, 'Wrong.'],
    ['from the third failure, joined by one space', pad, 3, 'Wrong. Look up.'],
    ['without a fail text only the hint', { ...pad, fail: undefined }, 4, 'Look up.'],
    ['with its own hintAfter', { ...pad, hintAfter: 1 }, 1, 'Wrong. Look up.'],
    ['without a hint', { ...pad, hint: undefined }, 9, 'Wrong.'],
    ['with neither', { title: 't', code: '1' }, 9, ''],
  ])('%s', (_, params, fails, message) => {
    expect(keypadMessage(params, fails, (key) => key)).toBe(message);
  });
});

describe('CombinationLock', () => {
  async function atSafe() {
    stage = puzzleStage({ scene: 'study' });
    await stage!.click('safe');
  }

  it('draws wheels at 0, the image as paper, the prompt, both buttons and the keyboard tip', async () => {
    await atSafe();
    expect(texts('.digit')).toEqual(['0', '0', '0', '0']);
    expect(find('[data-modal="lock"] .lock-image .paper').attributes('data-doc')).toBe('letter');
    expect(texts('.prompt')).toEqual(['Four digits.']);
    expect(find('[data-wheel="2"] .turn').attributes('aria-label')).toBe('+1 3');
    expect(texts('.lumo-button')).toEqual(['Step back', 'Try it']);
    expect(texts('.tip')).toEqual(['Tip: you can also type the digits on the keyboard.']);
  });

  it('turns wheels round, types from the left and wraps, and tries the code with Enter', async () => {
    await atSafe();
    await find('[data-wheel="0"] [data-action="turn-down"]').trigger('click');
    expect(texts('.digit')).toEqual(['9', '0', '0', '0']);
    await keys('5', '6', '7', '8', '1');
    expect(texts('.digit')).toEqual(['1', '6', '7', '8']);
    const ticks = stage!.runtime.state.value.ticks;
    await keys('Enter');
    expect(stage!.runtime.state.value.ticks).toBe(ticks + 1);
    expect(stage!.runtime.state.value.counters).toEqual({ mistakes: 1 });
  });

  it('shakes on every failure and sets the message again; a turn empties it', async () => {
    vi.useFakeTimers();
    await atSafe();
    const panel = () => find('[data-modal="lock"]');
    const offsets: string[] = [];
    for (let round = 0; round < 2; round++) {
      await find('[data-action="try"]').trigger('click');
      expect(find('.message').text()).toBe('The handle will not move.');
      for (const at of [40, 40, 40, 40, 40]) {
        vi.advanceTimersByTime(at);
        await nextTick();
        offsets.push(panel().attributes('style') ?? '');
      }
    }
    const shake = ['12px', '-10px', '8px', '-5px', '0px'].map((x) => `transform: translateX(${x});`);
    expect(offsets).toEqual([...shake, ...shake]);
    await find('[data-wheel="1"] [data-action="turn-up"]').trigger('click');
    expect(find('.message').text()).toBe('');
  });

  it('makes each wheel a spin button with its value, turned by the arrow keys while focused', async () => {
    await atSafe();
    const spin = () => find('[data-wheel="1"] [role="spinbutton"]');
    offerKeyOn(spin().element, 'ArrowDown');
    offerKeyOn(spin().element, 'ArrowDown');
    offerKeyOn(spin().element, 'ArrowUp');
    await nextTick();
    expect(texts('.digit')).toEqual(['0', '9', '0', '0']);
    const {
      'aria-label': label,
      'aria-valuenow': now,
      'aria-valuemin': min,
      'aria-valuemax': max,
      'aria-valuetext': text,
    } = spin().attributes();
    expect({ label, now, min, max, text }).toEqual({
      label: 'Wheel 2',
      now: '9',
      min: '0',
      max: '9',
      text: '9',
    });
    // Away from the wheels the arrows are not the lock's.
    expect(offerKey('ArrowUp').defaultPrevented).toBe(false);
  });

  it.each([
    ['a wheel', '[data-wheel="0"] [role="spinbutton"]', true],
    ['"Try it"', '[data-action="try"]', false],
    ['"Step back"', '[data-action="step-back"]', false],
    ['a turn button', '[data-wheel="0"] [data-action="turn-up"]', false],
  ])('Enter on %s tries the code only when the lock itself takes it', async (_, selector, tries) => {
    await atSafe();
    const ticks = stage!.runtime.state.value.ticks;
    const event = offerKeyOn(find(selector).element, 'Enter');
    expect([event.defaultPrevented, stage!.runtime.state.value.ticks]).toEqual([
      tries,
      ticks + (tries ? 1 : 0),
    ]);
  });

  it('closes on the right code and on Escape; reopened, it starts afresh', async () => {
    await atSafe();
    await keys('3', 'Enter', 'Escape');
    expect(open()).toEqual([]);
    await stage!.click('safe');
    expect([texts('.digit'), find('.message').text()]).toEqual([['0', '0', '0', '0'], '']);
    await keys('1', '2', '3', '4', 'Enter');
    expect(open()).toEqual([]);
    expect(stage!.runtime.state.value.flags).toContain('safe_open');
  });
});

describe('KeypadLock', () => {
  async function atStrongbox() {
    stage = puzzleStage({ scene: 'study' });
    await stage!.click('strongbox');
  }
  const press = async (...labels: string[]) => {
    for (const label of labels) await find(`[data-key="${label}"]`).trigger('click');
  };

  it('lays out twelve keys in order with the blank one, and shows typed digits as dots', async () => {
    await atStrongbox();
    expect(stage!.wrapper.findAll('.key').map((key) => key.attributes('data-key'))).toEqual([
      '1',
      '2',
      '3',
      '4',
      '5',
      '6',
      '7',
      '8',
      '9',
      '',
      '0',
      '⌫',
    ]);
    await press('7', '', '8', '9', '⌫');
    expect(find('.dots').text()).toBe('●●○○');
    expect(find('[data-entered]').attributes('role')).toBe('status');
    expect(find('[data-entered]').text()).toBe('2 of 4 digits entered');
    await keys('Backspace', '4');
    expect(find('.dots').text()).toBe('●●○○');
  });

  it('sends a full entry at once, and adds the hint from the third wrong code on', async () => {
    await atStrongbox();
    const ticks = stage!.runtime.state.value.ticks;
    const messages: string[] = [];
    for (let i = 0; i < 3; i++) {
      await press('1', '1', '1', '1');
      messages.push(find('.message').text());
      expect(find('.dots').text()).toBe('○○○○');
    }
    expect(messages).toEqual([
      'A red light blinks.',
      'A red light blinks.',
      'A red light blinks. The letter has a date on it.',
    ]);
    await press('5');
    expect(find('.message').text()).toBe('A red light blinks. The letter has a date on it.');
    expect(stage!.runtime.state.value.ticks).toBe(ticks);
  });

  it('keeps its failures when reopened, but not the entry or the message; the right code closes it', async () => {
    await atStrongbox();
    await keys('0', '0', '0', '0', '1', '2');
    await find('[data-action="step-back"]').trigger('click');
    expect(open()).toEqual([]);
    await stage!.click('strongbox');
    expect([find('.dots').text(), find('.message').text()]).toEqual(['○○○○', '']);
    expect(stage!.runtime.state.value.puzzles.strongbox).toEqual({ fails: 1, solved: false });
    await keys('1', '0', '0', '3');
    expect(open()).toEqual([]);
    expect(stage!.runtime.state.value.flags).toContain('strongbox_open');
  });
});
