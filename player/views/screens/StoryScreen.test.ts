// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import type { Runtime } from '../../runtime';
import StoryScreen from './StoryScreen.vue';
import { makeRuntime, mountWith, offerKey } from './testRuntime';

let wrapper: VueWrapper | undefined;
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

function show(runtime: Runtime, story: 'intro' | 'epilogue'): VueWrapper {
  wrapper = mountWith(StoryScreen, runtime, { story });
  return wrapper;
}

const page = () => wrapper!.find('[data-story-page]').text();
const button = () => wrapper!.find('[data-action="story-next"]');

describe('StoryScreen', () => {
  it('leafs through the intro and begins play on its last page', async () => {
    const { runtime } = makeRuntime('intro');
    show(runtime, 'intro');
    expect(wrapper!.find('h1').text()).toBe('Tuesday morning');
    expect([page(), button().text()]).toEqual(['Mrs Pratt has lost her silver spoon.', 'Continue']);
    await button().trigger('click');
    expect([page(), button().text()]).toEqual(['You promised to find it before tea.', 'Begin']);
    await button().trigger('click');
    expect(runtime.screen.value).toBe('play');
  });

  it.each(['Enter', ' '])('%s presses the button', async (key) => {
    const { runtime } = makeRuntime('intro');
    show(runtime, 'intro');
    expect(offerKey(key).defaultPrevented).toBe(true);
    await nextTick();
    expect(page()).toBe('You promised to find it before tea.');
  });

  it('returns to the title on Escape in the intro, but not in the epilogue', async () => {
    const intro = makeRuntime('intro').runtime;
    show(intro, 'intro');
    offerKey('Escape');
    expect(intro.screen.value).toBe('title');
    wrapper!.unmount();

    const ending = makeRuntime('ending').runtime;
    show(ending, 'epilogue');
    expect(offerKey('Escape').defaultPrevented).toBe(false);
    expect(ending.screen.value).toBe('ending');
  });

  it('ends a scored epilogue with the summary, then leaves for the outro', async () => {
    const { runtime } = makeRuntime('ending');
    runtime.state.value = { ...runtime.state.value, flags: ['safe_open'] };
    show(runtime, 'epilogue');
    await button().trigger('click');
    expect(page()).toContain('Score: 60 / 100');
    expect(page()).toContain('Mistakes: 0');
    expect(button().text()).toBe('The end');
    await button().trigger('click');
    await vi.waitFor(() => expect(runtime.screen.value).toBe('outro'));
  });

  it('ends an epilogue without score rules on its own last page', async () => {
    const source = { ...fixtureGame, rules: {} };
    const { runtime } = makeRuntime('ending', { source });
    show(runtime, 'epilogue');
    expect(button().text()).toBe('The end');
  });

  it('preloads the outro clip as soon as the epilogue appears', () => {
    const { runtime } = makeRuntime('ending');
    const video = vi.spyOn(runtime.preload, 'video');
    show(runtime, 'epilogue');
    expect(video).toHaveBeenCalledWith(fixtureGame.epilogue!.video);
  });
});
