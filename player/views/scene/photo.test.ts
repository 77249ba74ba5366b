import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadPhoto, wantsFullPhoto } from './photo';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

/** A decoder that fails the first `failures` times, then measures 3:4. */
function flaky(failures: number) {
  const measure = vi.fn(async () => (measure.mock.calls.length > failures ? 0.75 : undefined));
  return measure;
}

describe('loadPhoto', () => {
  it('retries a second after each failure and succeeds on the third attempt', async () => {
    const measure = flaky(2);
    const loading = loadPhoto('/a.webp', { measure });
    await vi.advanceTimersByTimeAsync(999);
    expect(measure).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(measure).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(1000);
    await expect(loading).resolves.toBe(0.75);
    expect(measure).toHaveBeenCalledTimes(3);
  });

  it('gives up after three attempts', async () => {
    const measure = flaky(5);
    const loading = loadPhoto('/a.webp', { measure });
    await vi.advanceTimersByTimeAsync(5000);
    await expect(loading).resolves.toBeUndefined();
    expect(measure).toHaveBeenCalledTimes(3);
  });

  it('stops retrying once the change is superseded', async () => {
    const measure = flaky(5);
    const loading = loadPhoto('/a.webp', { measure, current: () => false });
    await expect(loading).resolves.toBeUndefined();
    expect(measure).toHaveBeenCalledTimes(1);
  });

  it('does not fetch again when the view goes during the pause', async () => {
    const measure = flaky(5);
    let waiting = true;
    const loading = loadPhoto('/a.webp', { measure, current: () => waiting });
    await vi.advanceTimersByTimeAsync(500);
    waiting = false;
    await vi.advanceTimersByTimeAsync(5000);
    await expect(loading).resolves.toBeUndefined();
    expect(measure).toHaveBeenCalledTimes(1);
  });
});

describe('wantsFullPhoto', () => {
  // A stage 525 px wide over a first photo 1792 px wide: at ratio 1 the photo is enlarged past 3.41×,
  // at ratio 2 past 1.71×; unzoomed it always stays.
  it.each([
    [1, 1, false],
    [1, 3, false],
    [2, 1, false],
    [3.4, 1, false],
    [3.5, 1, true],
    [1.7, 2, false],
    [1.75, 2, true],
    [1.01, 4, true],
  ])('at zoom %f and pixel ratio %f: %s', (scale, ratio, wanted) => {
    expect(wantsFullPhoto(1792, 525, scale, ratio)).toBe(wanted);
  });

  it('waits until the first photo has a width', () => {
    expect(wantsFullPhoto(0, 525, 4, 2)).toBe(false);
  });
});
