// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { effectScope, nextTick } from 'vue';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { GameModule, Runtime, ScreenName } from '../runtime';
import PlayerRoot from './PlayerRoot.vue';
import { useKeyHandler } from './foundation';
import { makeRuntime, mountWith, pressKey, setWindow, type TestPlatform } from './screens/testRuntime';
import { loadPlayViews } from './screens/playViews';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;
let platform: TestPlatform;

async function start(screen: ScreenName, overrides: Partial<GameModule> = {}): Promise<void> {
  ({ runtime, platform } = makeRuntime(screen, overrides));
  if (screen === 'play') await runtime.newGame().then(() => runtime.beginPlay());
  wrapper = mountWith(PlayerRoot, runtime);
  await nextTick();
}

const modalTypes = () => runtime.modals.value.map((modal) => modal.type);

// Loaded once up front, so play is drawn in the root's first render.
beforeAll(loadPlayViews, 60_000);
beforeEach(() => setWindow(1600, 900));
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

describe('PlayerRoot screens', () => {
  it.each([
    ['title', '.title-screen'],
    ['intro', '[data-story="intro"]'],
    ['play', '.play.columns'],
    ['ending', '[data-story="epilogue"]'],
    ['outro', '[data-outro]'],
  ] as const)('shows the %s screen', async (screen, selector) => {
    await start(screen);
    runtime.screen.value = screen;
    await nextTick();
    expect(wrapper!.find('.lumo-root').attributes()).toMatchObject({ 'data-screen': screen, lang: 'en-US' });
    // Play's views load on their own, after the title.
    await vi.waitFor(() => expect(wrapper!.find(selector).exists()).toBe(true));
  });

  // A dialog open but not yet drawn would swallow the clicks meant for the scene under it.
  it('draws a document play opens in the same render that opens it', async () => {
    await start('play');
    await vi.waitFor(() => expect(wrapper!.find('.play').exists()).toBe(true));
    runtime.openModal({ type: 'doc', title: 'Letter', pages: [], caption: 'Folded in three.' });
    await nextTick();
    expect(document.querySelector('.viewer[data-modal="doc"]')).not.toBeNull();
  });

  it('shows nothing while loading', async () => {
    await start('loading');
    expect(wrapper!.find('.lumo-root').element.children).toHaveLength(0);
  });

  it('shows only the crash screen once crashed, and its play keys stay unused', async () => {
    await start('play');
    runtime.crashed.value = true;
    await nextTick();
    expect(wrapper!.find('[data-crash]').exists()).toBe(true);
    expect(wrapper!.find('.play').exists()).toBe(false);
    expect(pressKey('j').defaultPrevented).toBe(false);
    expect(modalTypes()).toEqual([]);
  });
});

describe('PlayerRoot keys in play', () => {
  it('puts the held item away on Escape, then opens the pause menu', async () => {
    await start('play');
    runtime.held.value = 'towel';
    runtime.combining.value = true;
    expect(pressKey('Escape').defaultPrevented).toBe(true);
    expect([runtime.held.value, runtime.combining.value, modalTypes()]).toEqual(['', false, []]);
    pressKey('Escape');
    expect(modalTypes()).toEqual(['pause']);
  });

  it.each([
    ['j', 'casefile'],
    ['J', 'casefile'],
  ])('%s opens the case file', async (key, type) => {
    await start('play');
    pressKey(key);
    expect(modalTypes()).toEqual([type]);
  });

  it.each(['h', 'H'])('%s shows a hint', async (key) => {
    await start('play');
    pressKey(key);
    expect(runtime.log.value.at(-1)).toMatchObject({ kind: 'hint', key: 'hint.1' });
  });

  it.each([
    ['j', { ctrlKey: true }],
    ['J', { ctrlKey: true, shiftKey: true }],
    ['h', { altKey: true }],
    ['j', { metaKey: true }],
  ])('leaves %s with %o to the browser', async (key, modifiers) => {
    await start('play');
    const log = runtime.log.value;
    expect(pressKey(key, modifiers).defaultPrevented).toBe(false);
    expect([modalTypes(), runtime.log.value]).toEqual([[], log]);
  });

  it('leaves other keys to their default', async () => {
    await start('play');
    expect(pressKey('x').defaultPrevented).toBe(false);
    expect(modalTypes()).toEqual([]);
  });

  it('ignores auto-repeated presses', async () => {
    await start('play');
    const event = pressKey('j', { repeat: true });
    expect(event.defaultPrevented).toBe(false);
    expect(modalTypes()).toEqual([]);
  });
});

describe('PlayerRoot keys where play shortcuts do not apply', () => {
  const unused = ['j', 'h', 'Escape'];

  it.each(['j', 'h'])('%s does nothing under a modal', async (key) => {
    await start('play');
    runtime.openModal({ type: 'settings' });
    const log = runtime.log.value;
    expect(pressKey(key).defaultPrevented).toBe(false);
    expect(modalTypes()).toEqual(['settings']);
    expect(runtime.log.value).toBe(log);
  });

  it('Escape under a modal closes that dialog and opens no pause menu', async () => {
    await start('play');
    runtime.openModal({ type: 'settings' });
    await nextTick();
    expect(pressKey('Escape').defaultPrevented).toBe(true);
    expect(modalTypes()).toEqual([]);
  });

  it.each(unused)('%s does nothing on the title', async (key) => {
    await start('title');
    expect(pressKey(key).defaultPrevented).toBe(false);
    expect([runtime.screen.value, modalTypes()]).toEqual(['title', []]);
  });

  it.each(['j', 'h'])('%s does nothing in the intro', async (key) => {
    await start('intro');
    expect(pressKey(key).defaultPrevented).toBe(false);
    expect([runtime.screen.value, modalTypes(), runtime.log.value]).toEqual(['intro', [], []]);
  });

  it('Escape in the intro returns to the title', async () => {
    await start('intro');
    expect(pressKey('Escape').defaultPrevented).toBe(true);
    expect(runtime.screen.value).toBe('title');
  });
});

describe('PlayerRoot full-screen shortcut', () => {
  const userAgent = navigator.userAgent;
  afterEach(() => Object.defineProperty(navigator, 'userAgent', { value: userAgent, configurable: true }));

  async function startOn(agent: string) {
    Object.defineProperty(navigator, 'userAgent', { value: agent, configurable: true });
    await start('play');
  }

  it.each([
    ['Windows', 'F11', {}],
    ['Windows', 'Enter', { altKey: true }],
    ['Macintosh', 'f', { code: 'KeyF', ctrlKey: true, metaKey: true }],
    ['iPad', 'f', { code: 'KeyF', ctrlKey: true, metaKey: true }],
  ] as const)('on %s, %s toggles full screen, even auto-repeated', async (agent, key, init) => {
    await startOn(`Mozilla/5.0 (${agent})`);
    for (const repeat of [false, true])
      expect(pressKey(key, { ...init, repeat }).defaultPrevented).toBe(true);
    expect(platform.toggleFullscreen).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['Windows', 'f', { code: 'KeyF', ctrlKey: true, metaKey: true }],
    ['Macintosh', 'F11', {}],
    ['Macintosh', 'f', { code: 'KeyF', ctrlKey: true }],
    ['Windows', 'Enter', {}],
  ] as const)('on %s, %s is not the shortcut', async (agent, key, init) => {
    await startOn(`Mozilla/5.0 (${agent})`);
    pressKey(key, init);
    expect(platform.toggleFullscreen).not.toHaveBeenCalled();
  });
});

describe('PlayerRoot back button', () => {
  it('on the title with no modal opens the quit confirmation', async () => {
    await start('title');
    platform.back();
    expect(modalTypes()).toEqual(['quit']);
  });

  it('offers Escape to the open dialog first, which closes instead', async () => {
    await start('title');
    runtime.openModal({ type: 'settings' });
    // Stands in for the settings dialog, which closes itself on Escape.
    const dialog = effectScope(true);
    dialog.run(() =>
      useKeyHandler((event) => {
        if (event.key !== 'Escape') return false;
        runtime.closeModal();
        return true;
      }),
    );
    platform.back();
    expect(modalTypes()).toEqual([]);
    dialog.stop();
  });

  it('does nothing on the title while a modal is open that nobody closes', async () => {
    await start('title');
    runtime.openModal({ type: 'settings' });
    platform.back();
    expect(modalTypes()).toEqual(['settings']);
  });

  it('acts as Escape in play', async () => {
    await start('play');
    platform.back();
    expect(modalTypes()).toEqual(['pause']);
  });
});

describe('PlayerRoot watchers and listeners', () => {
  it('starts the ending only once the last modal has closed', async () => {
    await start('play');
    runtime.openModal({ type: 'puzzle', id: 'strongbox' });
    runtime.openModal({ type: 'casefile' });
    runtime.pendingEnd.value = 'solved';
    await nextTick();
    runtime.closeModal();
    await nextTick();
    expect(runtime.screen.value).toBe('play');
    runtime.closeModal();
    await nextTick();
    expect([runtime.screen.value, runtime.pendingEnd.value]).toEqual(['ending', '']);
  });

  it('starts the preloader when the intro begins', async () => {
    await start('title');
    const preload = vi.spyOn(runtime.preload, 'start');
    runtime.screen.value = 'intro';
    await nextTick();
    expect(preload).toHaveBeenCalledOnce();
  });

  it('stops the voice when the page is hidden', async () => {
    await start('play');
    const stop = vi.spyOn(runtime.voice, 'stop');
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    Object.defineProperty(document, 'hidden', { value: false, configurable: true });
    expect(stop).toHaveBeenCalledOnce();
  });

  it.each(['pointerdown', 'touchend', 'click', 'keydown'])(
    'unlocks audio on %s before anyone else',
    async (type) => {
      await start('title');
      const sound = vi.spyOn(runtime.sound, 'unlock');
      const voice = vi.spyOn(runtime.voice, 'unlock');
      const target = wrapper!.find('[data-action="new-game"]').element;
      const seen: number[] = [];
      target.addEventListener(type, () => seen.push(sound.mock.calls.length + voice.mock.calls.length));
      target.dispatchEvent(new Event(type, { bubbles: true }));
      expect(seen).toEqual([2]);
    },
  );

  it('cancels the platform pinch gestures', async () => {
    await start('play');
    const gesture = new Event('gesturestart', { cancelable: true });
    document.dispatchEvent(gesture);
    expect(gesture.defaultPrevented).toBe(true);
  });

  it('removes its listeners when it goes', async () => {
    await start('play');
    const unlock = vi.spyOn(runtime.sound, 'unlock');
    wrapper!.unmount();
    wrapper = undefined;
    pressKey('j');
    platform.back();
    expect([modalTypes(), unlock.mock.calls.length]).toEqual([[], 0]);
  });
});

describe('PlayerRoot developer tools', () => {
  it.each([
    [false, false],
    [true, true],
  ])(
    'without dev shows no dev dot; under automation %s it publishes the record: %s',
    async (driven, published) => {
      vi.spyOn(navigator, 'webdriver', 'get').mockReturnValue(driven);
      await start('title');
      expect(wrapper!.find('[data-dev]').exists()).toBe(false);
      expect(window.lumo !== undefined).toBe(published);
      vi.restoreAllMocks();
    },
  );

  it('with dev opens the developer menu from its dot until the menu closes', async () => {
    await start('title', { dev: true });
    const dot = wrapper!.find('.dev-dot');
    expect(dot.attributes()).toMatchObject({ 'data-action': 'dev-menu', 'aria-label': 'Developer menu' });
    await dot.trigger('click');
    expect(wrapper!.find('[data-modal="dev"]').exists()).toBe(true);
    await wrapper!.find('[data-action="dev-close"]').trigger('click');
    expect(wrapper!.find('[data-modal="dev"]').exists()).toBe(false);
  });

  it('with dev publishes the automation record while the root lives', async () => {
    await start('title', { dev: true });
    expect(window.lumo?.screen()).toBe('title');
    wrapper!.unmount();
    wrapper = undefined;
    expect(window.lumo).toBeUndefined();
  });
});
