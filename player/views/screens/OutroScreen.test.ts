// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, beforeEach, describe, expect, it, vi, type Mock } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import type { Runtime } from '../../runtime';
import { outroTimings } from './constants';
import OutroScreen from './OutroScreen.vue';
import { makeRuntime, mountWith, offerKey } from './testRuntime';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;
let play: Mock<() => Promise<void>>;

function show(source = fixtureGame): void {
  ({ runtime } = makeRuntime('outro', { source }));
  vi.spyOn(runtime, 'requestReviewAtEnd');
  wrapper = mountWith(OutroScreen, runtime);
}

const film = () => wrapper!.find('[data-outro-video]');
const thanksShown = () => wrapper!.find('[data-outro-thanks]').exists();
const reviews = () => vi.mocked(runtime.requestReviewAtEnd).mock.calls.length;

async function becomePlayable(durationSeconds: number): Promise<void> {
  Object.defineProperty(film().element, 'duration', { value: durationSeconds, configurable: true });
  await film().trigger('canplay');
}

beforeEach(() => {
  vi.useFakeTimers();
  play = vi.fn(() => Promise.resolve());
  vi.spyOn(HTMLMediaElement.prototype, 'play').mockImplementation(play);
});
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('OutroScreen', () => {
  it('without a clip shows the thanks at once and asks for a review once', async () => {
    const { video: _, ...epilogue } = fixtureGame.epilogue!;
    show({ ...fixtureGame, epilogue });
    await nextTick();
    expect(film().exists()).toBe(false);
    expect(thanksShown()).toBe(true);
    await wrapper!.trigger('click');
    await vi.runAllTimersAsync();
    expect(reviews()).toBe(1);
  });

  it('plays the clip once it can play, then thanks after a pause', async () => {
    show();
    expect(film().classes()).not.toContain('shown');
    await becomePlayable(5);
    expect(film().classes()).toContain('shown');
    await vi.advanceTimersByTimeAsync(outroTimings.playDelayMs - 1);
    expect(play).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(play).toHaveBeenCalledOnce();
    await film().trigger('ended');
    expect(film().exists()).toBe(false);
    await vi.advanceTimersByTimeAsync(outroTimings.endedPauseMs - 1);
    expect(thanksShown()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect([thanksShown(), reviews()]).toEqual([true, 1]);
  });

  it.each([
    ['never becomes playable', outroTimings.loadWatchdogMs, false, false],
    ['never starts', outroTimings.readyWatchdogMs, true, false],
    ['never ends', outroTimings.playDelayMs + 5000 + outroTimings.playSlackMs, true, true],
  ])('abandons a clip that %s', async (_, watchdogMs, playable, starts) => {
    show();
    if (!starts) play.mockImplementation(() => new Promise(() => {}));
    if (playable) await becomePlayable(5);
    await vi.advanceTimersByTimeAsync(watchdogMs - 1);
    expect(thanksShown()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect([thanksShown(), film().exists(), reviews()]).toEqual([true, false, 1]);
  });

  it.each([
    ['an error', () => film().trigger('error')],
    [
      'a refused start',
      async () => {
        play.mockImplementation(() => Promise.reject(new Error('refused')));
        await becomePlayable(5);
        await vi.advanceTimersByTimeAsync(outroTimings.playDelayMs);
      },
    ],
  ])('finishes at once on %s', async (_, fault) => {
    show();
    await fault();
    await nextTick();
    expect([thanksShown(), reviews()]).toEqual([true, 1]);
  });

  it('skips to the thanks on a click during the clip; the button then leads to the title', async () => {
    show();
    await becomePlayable(5);
    await wrapper!.trigger('click');
    expect([thanksShown(), film().exists(), reviews()]).toEqual([true, false, 1]);
    await vi.runAllTimersAsync();
    expect(reviews()).toBe(1);
    await wrapper!.find('[data-action="outro-menu"]').trigger('click');
    expect(runtime.screen.value).toBe('title');
  });

  it('skips on Enter or Escape before the thanks and leaves for the title after', async () => {
    show();
    expect(offerKey('Enter').defaultPrevented).toBe(true);
    await nextTick();
    expect([thanksShown(), runtime.screen.value]).toEqual([true, 'outro']);
    expect(offerKey('x').defaultPrevented).toBe(false);
    offerKey('Escape');
    expect(runtime.screen.value).toBe('title');
  });

  it('resumes playback with a fresh watchdog when the page is visible again', async () => {
    show();
    await becomePlayable(5);
    await vi.advanceTimersByTimeAsync(outroTimings.playDelayMs + 2000);
    Object.defineProperty(film().element, 'currentTime', { value: 4, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    expect(play).toHaveBeenCalledTimes(2);
    // One second left to play, plus the slack.
    await vi.advanceTimersByTimeAsync(1000 + outroTimings.playSlackMs - 1);
    expect(thanksShown()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(thanksShown()).toBe(true);
  });

  it('leaves no timer behind when it goes', async () => {
    show();
    await becomePlayable(5);
    wrapper!.unmount();
    wrapper = undefined;
    expect(vi.getTimerCount()).toBe(0);
  });
});
