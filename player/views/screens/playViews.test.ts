// @vitest-environment happy-dom
// Play's views come after the root: until they are here, play is marked as still loading, so that
// whoever waits for the page to settle waits for them too.
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import PlayerRoot from '../PlayerRoot.vue';
import { makeRuntime, mountWith, setWindow } from './testRuntime';

let wrapper: VueWrapper | undefined;

afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

describe("play's views", () => {
  it('leave play pending until they have loaded, then draw it', async () => {
    await setWindow(1600, 900);
    const { runtime } = makeRuntime('play');
    await runtime.newGame();
    runtime.beginPlay();
    wrapper = mountWith(PlayerRoot, runtime);
    await nextTick();
    expect(wrapper.find('.play').exists()).toBe(false);
    expect(wrapper.find('[data-pending="play"]').exists()).toBe(true);

    await vi.waitFor(() => expect(wrapper!.find('.play').exists()).toBe(true), { timeout: 60_000 });
    expect(wrapper.find('[data-pending]').exists()).toBe(false);
  }, 90_000);
});
