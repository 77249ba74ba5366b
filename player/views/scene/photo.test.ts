import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadPhoto } from './photo';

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
