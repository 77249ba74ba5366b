// @vitest-environment happy-dom
import type { Window as HappyWindow } from 'happy-dom';
import { effectScope, nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { layoutFor, useDeviceProfile, type DeviceProfile } from './useDeviceProfile';

const happy = (window as unknown as HappyWindow).happyDOM;
const stops: (() => void)[] = [];

function profile(): DeviceProfile {
  const scope = effectScope(true);
  stops.push(() => scope.stop());
  return scope.run(useDeviceProfile)!;
}

async function resize(width: number, height: number) {
  happy.setViewport({ width, height });
  await nextTick();
}

// happy-dom reads both from its settings and navigator, and re-checks media queries on resize.
async function setDevice({ touch = false, still = false }) {
  Object.defineProperty(window.navigator, 'maxTouchPoints', { value: touch ? 5 : 0, configurable: true });
  happy.settings.device.prefersReducedMotion = still ? 'reduce' : 'no-preference';
  window.dispatchEvent(new Event('resize'));
  await nextTick();
}

afterEach(async () => {
  stops.splice(0).forEach((stop) => stop());
  await setDevice({});
});

describe('layout', () => {
  it.each([
    [1219, 601, 'stack'],
    [1220, 601, 'columns'],
    [1219, 600, 'columns'],
    [1000, 600, 'columns'],
    [900, 1200, 'stack'],
    [1600, 900, 'columns'],
  ] as const)('%i × %i is %s', (width, height, layout) => {
    expect(layoutFor(width, height)).toBe(layout);
  });
});

describe('useDeviceProfile', () => {
  it('follows the window size live', async () => {
    await resize(1219, 601);
    const device = profile();
    expect([device.width, device.height, device.layout]).toEqual([1219, 601, 'stack']);
    await resize(1220, 601);
    expect([device.width, device.layout]).toEqual([1220, 'columns']);
    await resize(1219, 600);
    expect([device.height, device.layout]).toEqual([600, 'columns']);
  });

  it.each([
    [
      { touch: false, still: false },
      { input: 'pointer', still: false, scrolling: 'smooth' },
    ],
    [
      { touch: true, still: false },
      { input: 'touch', still: false, scrolling: 'smooth' },
    ],
    [
      { touch: false, still: true },
      { input: 'pointer', still: true, scrolling: 'auto' },
    ],
  ])('reads the pointer kind and motion preference %o', async (setting, expected) => {
    const device = profile();
    await setDevice(setting);
    expect({ input: device.input, still: device.still, scrolling: device.scrolling }).toEqual(expected);
  });

  it('is one shared view that cannot be written', () => {
    const first = profile();
    const second = profile();
    expect(second).toBe(first);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    (first as { layout: string }).layout = 'nonsense';
    expect(first.layout).not.toBe('nonsense');
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});
