// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import CrashScreen from './CrashScreen.vue';
import { makeRuntime, mountWith } from './testRuntime';

let wrapper: VueWrapper | undefined;
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

const find = (selector: string) => wrapper!.find(selector);

describe('CrashScreen', () => {
  it.each([
    [true, ['crash-continue', 'crash-title'], [true, false]],
    [false, ['crash-title'], [true]],
  ])('with a save %s offers %j', async (hasSave, actions, primary) => {
    const { runtime } = makeRuntime('play');
    runtime.hasSave.value = hasSave;
    runtime.crashed.value = true;
    const recover = vi.spyOn(runtime, 'recover');
    wrapper = mountWith(CrashScreen, runtime);
    expect(find('h1').text()).toBe('Something went wrong');
    const buttons = wrapper.findAll('button');
    expect(buttons.map((button) => button.attributes('data-action'))).toEqual(actions);
    expect(buttons.map((button) => button.classes().includes('primary'))).toEqual(primary);
    for (const button of buttons) await button.trigger('click');
    expect(recover.mock.calls).toEqual(hasSave ? [[true], [false]] : [[false]]);
  });
});
