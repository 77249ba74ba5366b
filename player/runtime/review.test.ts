// Store-review prompts: documents read, the request after the third, and the one at the end.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { headlessPlatform } from './dev/headless';
import { fixtureRuntime, inPlay } from '../../tests/fixtures/runtime';
import { reviewDelay, watchReviews } from './review';
import type { GameModule } from './types';

function reviewRuntime(
  channel: string,
  overrides: Partial<GameModule> = { stores: { play: 'com.example' } },
) {
  const requestReview = vi.fn(async () => {});
  const fixture = fixtureRuntime(overrides);
  const { runtime, records } = fixture;
  runtime.options.platform = { ...headlessPlatform(records), requestReview };
  runtime.channel.value = channel;
  inPlay(runtime);
  watchReviews(runtime);
  return { ...fixture, requestReview };
}

/** Opens and closes a document with the given title. */
function read(runtime: ReturnType<typeof reviewRuntime>['runtime'], title: string) {
  runtime.openModal({ type: 'doc', title, pages: [], caption: '' });
  runtime.closeModal();
}

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
});

describe('review prompts', () => {
  it.each([
    ['play', true, true],
    ['app-store', true, true],
    ['mac-app-store', true, true],
    ['microsoft-store', true, false],
    ['direct', true, false],
    ['web', true, false],
    ['play', false, false],
  ])('on the channel %s with stores %s the player is eligible: %s', (channel, stores, eligible) => {
    const { runtime } = reviewRuntime(channel, stores ? { stores: { play: 'x' } } : {});
    expect(runtime.reviewEligible()).toBe(eligible);
  });

  it('records the documents read on every channel, each title once', async () => {
    const { runtime, records } = reviewRuntime('web');
    runtime.openModal({ type: 'doc', title: 'doc.a', pages: [], caption: '' });
    runtime.openModal({ type: 'doc', title: 'doc.a', pages: [], caption: '' });
    runtime.openModal({ type: 'settings' });
    runtime.clearModals();
    read(runtime, 'doc.b');

    expect(runtime.review.value).toEqual({ docs: ['doc.a', 'doc.b'], asked: false, ended: false });
    await vi.waitFor(() =>
      expect(JSON.parse(records.get('fixture.review') ?? '{}')).toEqual(runtime.review.value),
    );
  });

  it('asks once, 800 ms after the last dialog closes over the third distinct document', async () => {
    const { runtime, requestReview } = reviewRuntime('play');
    read(runtime, 'doc.a');
    read(runtime, 'doc.a');
    read(runtime, 'doc.b');
    runtime.openModal({ type: 'doc', title: 'doc.c', pages: [], caption: '' });
    runtime.openModal({ type: 'pause' });
    runtime.closeModal();
    expect(runtime.review.value.asked).toBe(false);

    runtime.closeModal();
    expect(runtime.review.value.asked).toBe(true);
    await vi.advanceTimersByTimeAsync(reviewDelay - 1);
    expect(requestReview).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(requestReview).toHaveBeenCalledTimes(1);

    read(runtime, 'doc.d');
    await vi.advanceTimersByTimeAsync(reviewDelay);
    expect(requestReview).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['off the play screen', 'play', 'title'],
    ['on a channel without reviews', 'direct', 'play'],
  ])('does not ask %s', async (_case, channel, screen) => {
    const { runtime, requestReview } = reviewRuntime(channel);
    runtime.screen.value = screen as 'play';
    for (const title of ['doc.a', 'doc.b', 'doc.c']) read(runtime, title);
    await vi.advanceTimersByTimeAsync(reviewDelay);
    expect(requestReview).not.toHaveBeenCalled();
    expect(runtime.review.value.asked).toBe(false);
  });

  it('asks at the end once, where eligible', async () => {
    const { runtime, requestReview, records } = reviewRuntime('app-store');
    runtime.requestReviewAtEnd();
    runtime.requestReviewAtEnd();
    await vi.advanceTimersByTimeAsync(reviewDelay);
    expect(requestReview).toHaveBeenCalledTimes(1);
    expect(JSON.parse(records.get('fixture.review') ?? '{}')).toMatchObject({ ended: true });

    const web = reviewRuntime('web');
    web.runtime.requestReviewAtEnd();
    await vi.advanceTimersByTimeAsync(reviewDelay);
    expect(web.requestReview).not.toHaveBeenCalled();
    expect(web.runtime.review.value.ended).toBe(false);
  });
});
