// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import TitleScreen from './TitleScreen.vue';
import { makeRuntime, mountWith } from './testRuntime';

let wrapper: VueWrapper | undefined;
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

const find = (selector: string) => wrapper!.find(selector);
const modalTypes = (runtime: ReturnType<typeof makeRuntime>['runtime']) =>
  runtime.modals.value.map((modal) => modal.type);

describe('TitleScreen', () => {
  it('without a save offers New game as the primary button, starting at once', async () => {
    const { runtime } = makeRuntime('title');
    wrapper = mountWith(TitleScreen, runtime);
    expect(find('.game-title').text()).toBe('The Missing Spoon');
    expect(find('.subtitle').text()).toBe('A very small case');
    expect(find('[data-action="continue"]').exists()).toBe(false);
    expect(find('[data-action="new-game"]').classes()).toContain('primary');
    await find('[data-action="new-game"]').trigger('click');
    await vi.waitFor(() => expect(runtime.screen.value).toBe('intro'));
    expect(modalTypes(runtime)).toEqual([]);
  });

  it('with a save puts Continue first and asks before a new game', async () => {
    const { runtime } = makeRuntime('title');
    runtime.hasSave.value = true;
    const continueGame = vi.spyOn(runtime, 'continueGame');
    wrapper = mountWith(TitleScreen, runtime);
    const buttons = find('[data-group="main"]').findAll('button');
    expect(buttons.map((button) => button.attributes('data-action'))).toEqual(['continue', 'new-game']);
    expect(buttons.map((button) => button.classes().includes('primary'))).toEqual([true, false]);
    await buttons[1]!.trigger('click');
    expect([modalTypes(runtime), runtime.screen.value]).toEqual([['restart'], 'title']);
    await buttons[0]!.trigger('click');
    expect(continueGame).toHaveBeenCalledOnce();
  });

  it('offers full screen with its shortcut, settings and quit where the platform can', async () => {
    const { runtime, platform } = makeRuntime('title');
    wrapper = mountWith(TitleScreen, runtime);
    const settingsGroup = find('[data-group="settings"]');
    expect(settingsGroup.findAll('button').map((button) => button.attributes('data-action'))).toEqual([
      'fullscreen',
      'settings',
      'quit',
    ]);
    expect(find('[data-action="fullscreen"] .shortcut').text()).toBe('F11');
    await find('[data-action="fullscreen"]').trigger('click');
    await find('[data-action="settings"]').trigger('click');
    await find('[data-action="quit"]').trigger('click');
    expect(platform.toggleFullscreen).toHaveBeenCalledOnce();
    expect(platform.quit).toHaveBeenCalledOnce();
    expect(modalTypes(runtime)).toEqual(['settings']);
  });

  it('leaves out full screen and quit where the platform cannot', () => {
    const { runtime, platform } = makeRuntime('title');
    platform.canFullscreen = false;
    platform.canQuit = false;
    wrapper = mountWith(TitleScreen, runtime);
    expect(find('[data-action="fullscreen"]').exists()).toBe(false);
    expect(find('[data-action="quit"]').exists()).toBe(false);
  });

  it('fades the backdrop in once it has loaded, and leaves the preloader to the intro', async () => {
    const { runtime } = makeRuntime('title');
    const start = vi.spyOn(runtime.preload, 'start');
    const around = vi.spyOn(runtime.preload, 'around');
    wrapper = mountWith(TitleScreen, runtime);
    const backdrop = find('.backdrop');
    expect(backdrop.attributes('src')).toBe(fixtureGame.intro!.background);
    expect(backdrop.classes()).not.toContain('ready');
    await backdrop.trigger('load');
    expect(backdrop.classes()).toEqual(expect.arrayContaining(['ready', 'fade']));
    // A decoded picture or a film's pipeline held for the menu would only cost memory.
    expect([start, around].map((spy) => spy.mock.calls.length)).toEqual([0, 0]);
  });

  it('shows a backdrop loaded before the screen at once, without a fade', async () => {
    const complete = vi.spyOn(HTMLImageElement.prototype, 'complete', 'get').mockReturnValue(true);
    const width = vi.spyOn(HTMLImageElement.prototype, 'naturalWidth', 'get').mockReturnValue(800);
    const { runtime } = makeRuntime('title');
    wrapper = mountWith(TitleScreen, runtime);
    await nextTick();
    expect(find('.backdrop').classes()).toContain('ready');
    expect(find('.backdrop').classes()).not.toContain('fade');
    complete.mockRestore();
    width.mockRestore();
  });

  it('keeps a backdrop that fails invisible', async () => {
    const { runtime } = makeRuntime('title');
    wrapper = mountWith(TitleScreen, runtime);
    await find('.backdrop').trigger('error');
    expect(find('.backdrop').classes()).not.toContain('ready');
  });

  it('uses the start scene as backdrop for a game without intro', () => {
    const { intro: _, ...source } = fixtureGame;
    const { runtime } = makeRuntime('title', { source });
    wrapper = mountWith(TitleScreen, runtime);
    expect(find('.backdrop').attributes('src')).toBe(fixtureGame.scenes.hall!.image);
  });
});
