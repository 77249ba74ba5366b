// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick, type Component } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { toastDuration } from '../../runtime/feedback';
import type { Runtime } from '../../runtime';
import { makeRuntime, mountWith, setWindow } from '../screens/testRuntime';
import { bannerLife, tipDelay } from './constants';
import NarrationLog from './NarrationLog.vue';
import ObjectiveList from './ObjectiveList.vue';
import TipBar from './TipBar.vue';
import ToastStack from './ToastStack.vue';
import VoiceIndicator from './VoiceIndicator.vue';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;

afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

/** A runtime in play at a new game's start, its voice player a spy. */
async function show(component: Component, props: Record<string, unknown> = {}, height = 900) {
  await setWindow(1600, height);
  ({ runtime } = makeRuntime('title'));
  runtime.voice = { unlock: vi.fn(), play: vi.fn(), stop: vi.fn() };
  await runtime.newGame();
  runtime.beginPlay();
  wrapper = mountWith(component, runtime, props);
  await nextTick();
}

const texts = (selector: string) => wrapper!.findAll(selector).map((element) => element.text());
const advance = async (ms: number) => {
  vi.advanceTimersByTime(ms);
  await nextTick();
};

describe('NarrationLog', () => {
  it('shows the last 60 lines, a repeated line once, and only the newest at full strength', async () => {
    await show(NarrationLog);
    for (let line = 1; line <= 61; line++) runtime.appendLog('say', `Line ${line}.`, true);
    runtime.appendLog('say', 'Line 61.', true);
    await nextTick();
    const lines = wrapper!.findAll('.line');
    expect(lines).toHaveLength(60);
    expect([lines[0]!.text(), lines.at(-1)!.text()]).toEqual(['Line 2.', 'Line 61.']);
    expect(wrapper!.findAll('.line:not(.faded)').map((line) => line.text())).toEqual(['Line 61.']);
    const { 'aria-live': live, role, tabindex, 'aria-label': label } = wrapper!.find('.log').attributes();
    // A log the keyboard can reach and scroll, named for the screen reader.
    expect({ live, role, tabindex, label }).toEqual({
      live: 'polite',
      role: 'log',
      tabindex: '0',
      label: 'What you see',
    });
  });

  it('labels hints, looks keys up and shows literal entries as they are', async () => {
    await show(NarrationLog);
    runtime.showHint();
    runtime.appendLog('say', 'ui.hint.label', true);
    await nextTick();
    const [said, hint, literal] = wrapper!.findAll('.line').slice(-3);
    expect(said!.text()).toBe('The flat is quiet.');
    expect(hint!.classes()).toContain('hint');
    expect(hint!.find('.label').text()).toBe('Hint');
    expect(hint!.text()).toBe('HintCoats have pockets.');
    expect(literal!.text()).toBe('ui.hint.label');
    expect(literal!.classes()).not.toContain('hint');
  });

  it('scrolls to its end when a line arrives, also once the log is full', async () => {
    const scroll = vi.spyOn(HTMLElement.prototype, 'scrollTo').mockImplementation(() => {});
    await show(NarrationLog);
    for (let line = 1; line <= 60; line++) runtime.appendLog('say', `Line ${line}.`, true);
    await nextTick();
    await nextTick();
    scroll.mockClear();
    runtime.appendLog('say', 'Something new.', true);
    await nextTick();
    await nextTick();
    expect(scroll).toHaveBeenCalledWith(expect.objectContaining({ behavior: 'smooth' }));
  });
});

describe('ObjectiveList', () => {
  it('lists the objectives whose conditions hold, marking the done ones', async () => {
    await show(ObjectiveList);
    expect(texts('.objective')).toEqual(['•Search the flat']);
    runtime.state.value = {
      ...runtime.state.value,
      flags: ['coat_searched', 'drawer_open'],
      inventory: ['key'],
    };
    await nextTick();
    expect(texts('.objective')).toEqual(['✓Search the flat, done', '•Open the safe']);
    expect(wrapper!.findAll('.objective.done').map((item) => item.text())).toEqual([
      '✓Search the flat, done',
    ]);
    expect(texts('.objective .lumo-sr')).toEqual([', done']);
  });
});

describe('ToastStack', () => {
  it('replaces a toast at once and removes the second 3200 ms after it was raised', async () => {
    vi.useFakeTimers();
    await show(ToastStack);
    runtime.showToast('ui.toast.journal');
    await nextTick();
    expect(texts('[data-toast]')).toEqual(['Journal updated']);
    await advance(1000);
    runtime.showToast('ui.toast.added', 'item.towel.name');
    await nextTick();
    expect(texts('[data-toast]')).toEqual(['Added to inventory: Tea towel']);
    await advance(toastDuration - 1);
    expect(texts('[data-toast]')).toEqual(['Added to inventory: Tea towel']);
    await advance(1);
    expect(texts('[data-toast]')).toEqual([]);
  });

  it.each([
    [true, ['Kitchen']],
    [false, []],
  ])('with the location flag %s names each new place for 2000 ms', async (location, banner) => {
    vi.useFakeTimers();
    await show(ToastStack, { location });
    runtime.shownScene.value = 'kitchen';
    await nextTick();
    expect(texts('[data-banner]')).toEqual(banner);
    await advance(bannerLife - 1);
    expect(texts('[data-banner]')).toEqual(banner);
    await advance(1);
    expect(texts('[data-banner]')).toEqual([]);
  });
});

describe('TipBar', () => {
  const tip = () => wrapper!.find('[data-tip]');
  const tipId = () => (tip().exists() ? tip().attributes('data-tip-id') : undefined);
  const pending = () => wrapper!.find('[data-pending]').exists();

  it('shows the tips in order, each 1500 ms after it becomes wanted', async () => {
    vi.useFakeTimers();
    await show(TipBar);
    expect([tipId(), pending()]).toEqual([undefined, true]);
    await advance(tipDelay - 1);
    expect(tipId()).toBeUndefined();
    await advance(1);
    expect([tipId(), pending()]).toEqual(['look', false]);
    expect(tip().text()).toContain('Click anything in the photo');

    await wrapper!.find('[data-action="tip-ok"]').trigger('click');
    expect(runtime.tips.value).toEqual(['look']);
    await advance(tipDelay * 2);
    expect(tipId()).toBeUndefined();

    runtime.clickHotspot('coat');
    await nextTick();
    await advance(tipDelay);
    expect(tipId()).toBe('inventory');
  });

  it('hides the card while a dialog is open and brings it back 1500 ms after', async () => {
    vi.useFakeTimers();
    await show(TipBar);
    await advance(tipDelay);
    runtime.openModal({ type: 'pause' });
    await nextTick();
    expect(tipId()).toBeUndefined();
    runtime.closeModal();
    await nextTick();
    await advance(tipDelay - 1);
    expect(tipId()).toBeUndefined();
    await advance(1);
    expect(tipId()).toBe('look');
  });

  it.each([
    ['a window 600 px tall', {}, 600],
    ['a transition clip', { paused: true }, 900],
  ])('shows nothing in %s', async (_case, props, height) => {
    vi.useFakeTimers();
    await show(TipBar, props, height);
    await advance(tipDelay * 2);
    expect([tipId(), pending()]).toEqual([undefined, false]);
  });
});

describe('VoiceIndicator', () => {
  it('shows while a line is audible and stops it when pressed', async () => {
    await show(VoiceIndicator);
    expect(wrapper!.find('[data-voice]').exists()).toBe(false);
    runtime.speaking.value = true;
    await nextTick();
    const button = wrapper!.find('[data-voice]');
    expect(button.attributes('aria-label')).toBe('Stop voice');
    expect(button.findAll('.bar')).toHaveLength(5);
    vi.mocked(runtime.voice.stop).mockClear();
    await button.trigger('click');
    expect(runtime.voice.stop).toHaveBeenCalledTimes(1);
  });
});
