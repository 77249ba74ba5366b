// @vitest-environment happy-dom
// The phone as a player meets it: the lock screen, the hint, the dialler and its calls.
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import { always, hotspotOf, puzzle, rectPct, say } from 'lumo/engine';
import type { GameDefinition } from 'lumo/engine';
import { puzzleStage, type PuzzleStage } from '../../../../player/puzzles/testing/mountPuzzles';
import { fixtureGame, fixtureKinds } from '../../../../tests/fixtures';
import { phoneKind, type PhoneParams } from '../phone';
import PhoneView from './PhoneView.vue';

const params: PhoneParams = {
  pin: '2709',
  hintAfter: 3,
  hint: 'My special day',
  contacts: 'No contacts.',
  unknown: 'Not available.',
  numbers: ['017643029815'],
};

const hall = fixtureGame.scenes.hall!;
const source: GameDefinition = {
  ...fixtureGame,
  scenes: {
    ...fixtureGame.scenes,
    hall: {
      ...hall,
      hotspots: [
        ...hall.hotspots,
        hotspotOf('phone', 'Phone', rectPct(0, 0, 10, 10), [always([puzzle('phone')])]),
      ],
    },
  },
  // The phone's interface texts are the game's own.
  ui: { ...fixtureGame.ui, 'ui.phone.wrong': 'Wrong passcode', 'ui.phone.title': 'Lena’s phone' },
  puzzles: {
    ...fixtureGame.puzzles,
    phone: { type: 'wendel.phone', params, on: { 'call:017643029815': [always([say('Ringing.')])] } },
  },
};

let stage: PuzzleStage | undefined;
afterEach(() => stage?.wrapper.unmount());

async function phoneShown(): Promise<PuzzleStage> {
  stage = puzzleStage(
    {},
    {
      source,
      puzzles: { ...fixtureKinds, 'wendel.phone': phoneKind },
      views: { puzzles: { 'wendel.phone': PhoneView }, surfaces: {} },
    },
  );
  await stage.click('phone');
  return stage;
}

const phone = () => document.querySelector<HTMLElement>('[data-modal="phone"]');
const text = (selector: string) => document.querySelector(selector)?.textContent?.trim();

async function press(...keys: string[]): Promise<void> {
  for (const key of keys) {
    document.querySelector<HTMLElement>(`[data-key="${key}"]`)?.click();
    await nextTick();
  }
}

async function act(action: string): Promise<void> {
  document.querySelector<HTMLElement>(`[data-action="${action}"]`)?.click();
  await nextTick();
}

describe('PhoneView', () => {
  it('sends the first four digits as a PIN; after a wrong one the fifth starts the next try', async () => {
    const { runtime } = await phoneShown();
    expect(phone()?.dataset.phone).toBe('lock');
    await press('1', '2', '3', '4', '5');
    expect(runtime.state.value.puzzles.phone).toEqual({ unlocked: false, fails: 1 });
    expect(text('[data-pin-dots]')).toBe('● ○ ○ ○');
    expect(text('.status')).toBe('Wrong passcode');
  });

  it('adds the hint from the third wrong PIN on, after an empty line, and costs no time', async () => {
    const { runtime } = await phoneShown();
    const ticks = runtime.state.value.ticks;
    const messages: string[] = [];
    for (let attempt = 0; attempt < 4; attempt++) {
      await press('0', '0', '0', '0');
      messages.push(document.querySelector('.status')?.textContent ?? '');
    }
    expect(messages).toEqual([
      'Wrong passcode',
      'Wrong passcode',
      'Wrong passcode\n\nMy special day',
      'Wrong passcode\n\nMy special day',
    ]);
    expect(runtime.state.value.ticks).toBe(ticks);
  });

  it('is named by its title on every screen, shown only on the home screen', async () => {
    await phoneShown();
    const name = () =>
      document.getElementById(document.querySelector('[role="dialog"]')!.getAttribute('aria-labelledby')!)
        ?.textContent;
    expect(name()).toBe('Lena’s phone');
    await press('2', '7', '0', '9');
    expect([name(), phone()?.dataset.phone]).toEqual(['Lena’s phone', 'home']);
    expect(document.querySelector('.title')?.getAttribute('aria-hidden')).toBe('true');
  });

  it('opens on the home screen with the right PIN and ignores digits there', async () => {
    await phoneShown();
    await press('2', '7', '0', '9', '5');
    expect(phone()?.dataset.phone).toBe('home');
    expect(text('.contacts')).toBe('No contacts.');
    expect(document.querySelector('[data-key]')).toBeNull();
  });

  it('dials in groups of four, ignores a 17th digit, and keeps an unknown number on show', async () => {
    const { runtime } = await phoneShown();
    await press('2', '7', '0', '9');
    await act('open-dialer');
    await press(...'01234567890123456'.split(''));
    expect(text('[data-number]')).toBe('0123 4567 8901 2345');
    const ticks = runtime.state.value.ticks;
    await act('call');
    expect(text('.status')).toBe('Not available.');
    expect(text('[data-number]')).toBe('0123 4567 8901 2345');
    expect(runtime.state.value.ticks).toBe(ticks + 1);
  });

  it('closes on a known number even when its branch only says a line', async () => {
    const { runtime } = await phoneShown();
    await press('2', '7', '0', '9');
    await act('open-dialer');
    await press(...'017643029815'.split(''));
    expect(text('[data-number]')).toBe('0176 4302 9815');
    await act('call');
    expect(phone()).toBeNull();
    expect(runtime.log.value.at(-1)?.key).toBe('puzzle.phone.on.call:017643029815.say');
  });
});
