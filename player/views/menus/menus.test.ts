// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { effectScope, nextTick } from 'vue';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { fixtureLocales } from '../../../tests/fixtures/locales';
import type { GameModule, Runtime } from '../../runtime';
import { watchSettings } from '../../services/persistence';
import PlayerRoot from '../PlayerRoot.vue';
import {
  makeRuntime,
  mountWith,
  pressKey,
  setWindow,
  testPlatform,
  type TestPlatform,
} from '../screens/testRuntime';
import { placeList } from './listPlacement';
import { loadPlayViews } from '../screens/playViews';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;
let platform: TestPlatform;

/** The player in play with the pause menu open, over the fixture game with its translations. */
async function paused(overrides: Partial<GameModule> = {}): Promise<void> {
  ({ runtime, platform } = makeRuntime('title', { locales: fixtureLocales, ...overrides }));
  await runtime.newGame();
  runtime.beginPlay();
  wrapper = mountWith(PlayerRoot, runtime);
  // Play's views load on their own, after the root.
  await vi.waitFor(() => expect(wrapper!.find('.play').exists()).toBe(true));
  pressKey('Escape');
  await nextTick();
}

const find = (selector: string) => wrapper!.find(selector);
const modalTypes = () => runtime.modals.value.map((modal) => modal.type);
const click = async (selector: string) => {
  await find(selector).trigger('click');
  await nextTick();
};
const press = async (key: string, init: KeyboardEventInit = {}) => {
  const event = pressKey(key, init);
  await nextTick();
  return event;
};
/** A key pressed on an element, bubbling to the window as the browser sends it. */
const pressOn = async (selector: string, key: string) => {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
  find(selector).element.dispatchEvent(event);
  await nextTick();
  await nextTick();
  return event;
};
const openLanguageList = async () => {
  await click('[data-language]');
  await nextTick();
};
const activeOption = () => find('.option.active').attributes('data-language-option');
const setVolume = async (setting: string, value: number) => {
  await find(`[data-setting="${setting}"] input`).setValue(String(value));
};

// Loaded once up front, so play is drawn in the root's first render.
beforeAll(loadPlayViews, 60_000);
beforeEach(() => setWindow(1600, 900));
afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

describe('PauseMenu', () => {
  it('opens from play on Escape and resumes on the next one', async () => {
    await paused();
    expect(find('[data-modal="pause"]').exists()).toBe(true);
    expect(modalTypes()).toEqual(['pause']);
    await press('Escape');
    expect(modalTypes()).toEqual([]);
    expect(find('[data-modal="pause"]').exists()).toBe(false);
  });

  it.each([
    ['settings', ['pause', 'settings']],
    ['help', ['pause', 'help']],
    ['restart', ['pause', 'restart']],
    ['case-file', ['casefile']],
  ])(
    '%s opens its dialog, and closing it comes back to the menu where it sits above it',
    async (action, stack) => {
      await paused();
      await click(`[data-modal="pause"] [data-action="${action}"]`);
      expect(modalTypes()).toEqual(stack);
      await press('Escape');
      expect(modalTypes()).toEqual(stack.length === 2 ? ['pause'] : []);
    },
  );

  it('toggles full screen and stays open; returns to the title; quits through the platform', async () => {
    await paused();
    await click('[data-action="fullscreen"]');
    expect(platform.toggleFullscreen).toHaveBeenCalledOnce();
    expect(modalTypes()).toEqual(['pause']);
    await click('[data-action="quit"]');
    expect(platform.quit).toHaveBeenCalledOnce();
    await click('[data-action="to-title"]');
    expect([runtime.screen.value, modalTypes()]).toEqual(['title', []]);
  });

  it('has no full-screen and no quit button without the capability', async () => {
    await paused();
    expect(find('[data-action="fullscreen"]').exists()).toBe(true);
    wrapper!.unmount();
    const phone = { ...testPlatform(), canFullscreen: false, canQuit: false };
    await paused({ platform: phone });
    expect(find('[data-modal="pause"]').exists()).toBe(true);
    expect(find('[data-action="fullscreen"]').exists()).toBe(false);
    expect(find('[data-action="quit"]').exists()).toBe(false);
  });

  it('does not close on a right-button press on the backdrop, nor on a press inside the card', async () => {
    await paused();
    const backdrop = find('.lumo-dialog-backdrop').element;
    backdrop.dispatchEvent(new PointerEvent('pointerdown', { button: 2, bubbles: true }));
    find('.lumo-dialog').element.dispatchEvent(new PointerEvent('pointerdown', { button: 0, bubbles: true }));
    await nextTick();
    expect(modalTypes()).toEqual(['pause']);
    backdrop.dispatchEvent(new PointerEvent('pointerdown', { button: 0, bubbles: true }));
    await nextTick();
    expect(modalTypes()).toEqual([]);
  });
});

describe('the confirmations', () => {
  it('Start over starts a new game with an empty stack; Cancel returns to the menu', async () => {
    await paused();
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    await click('[data-action="restart"]');
    await click('[data-action="cancel-restart"]');
    expect(modalTypes()).toEqual(['pause']);
    await click('[data-action="restart"]');
    await click('[data-action="confirm-restart"]');
    await vi.waitFor(() => expect(runtime.screen.value).toBe('intro'));
    expect([modalTypes(), runtime.state.value.flags]).toEqual([[], []]);
  });

  it('Quit ends the application; Cancel only closes', async () => {
    await paused();
    const exit = vi.spyOn(platform, 'exit');
    runtime.openModal({ type: 'quit' });
    await nextTick();
    await click('[data-action="cancel-quit"]');
    expect([modalTypes(), exit.mock.calls.length]).toEqual([['pause'], 0]);
    runtime.openModal({ type: 'quit' });
    await nextTick();
    await click('[data-action="confirm-quit"]');
    expect(exit).toHaveBeenCalledOnce();
  });

  it('the help text follows the input kind, with the full-screen shortcut filled in', async () => {
    await paused();
    await click('[data-action="help"]');
    expect(find('.help-text').text()).toMatch(/Right-click puts it back\.\s+F11 toggles full screen\.$/);
  });
});

describe('SettingsDialog', () => {
  async function settingsFromMenu(overrides: Partial<GameModule> = {}) {
    await paused(overrides);
    await click('[data-modal="pause"] [data-action="settings"]');
  }

  it('Escape and Back drop every change: the menu comes back with the old settings', async () => {
    for (const leave of ['Escape', 'Back']) {
      await settingsFromMenu();
      await openLanguageList();
      await click('[data-language-option="de-DE"]');
      await click('[data-theme-option="light"]');
      await setVolume('voice', 0.3);
      // Nothing previews: the interface is still English and dark.
      expect([
        runtime.locale.value,
        runtime.theme.value,
        find('[data-modal="settings"] .lumo-title').text(),
      ]).toEqual(['en-US', 'dark', 'Settings']);
      if (leave === 'Escape') await press('Escape');
      else await click('[data-action="settings-back"]');
      expect(modalTypes()).toEqual(['pause']);
      expect([runtime.locale.value, runtime.theme.value, runtime.voiceVolume.value]).toEqual([
        'en-US',
        'dark',
        1,
      ]);
      wrapper!.unmount();
    }
  });

  it('Save switches every text at once and stores the settings', async () => {
    await settingsFromMenu();
    await openLanguageList();
    await click('[data-language-option="de-DE"]');
    await click('[data-theme-option="light"]');
    await setVolume('effects', 0.2);
    await click('[data-action="save-settings"]');
    expect(modalTypes()).toEqual(['pause']);
    expect([runtime.locale.value, runtime.theme.value, runtime.effectsVolume.value]).toEqual([
      'de-DE',
      'light',
      0.2,
    ]);
    expect(find('[data-modal="pause"] .lumo-title').text()).toBe('Pause');
    expect(find('[data-action="menu"]').text()).toContain('Menü');
    expect(find('.lumo-root').attributes('lang')).toBe('de-DE');
  });

  it('saving the voice volume at 0 stops the line playing; the slider turns faint at 0', async () => {
    await settingsFromMenu();
    const scope = effectScope();
    scope.run(() => watchSettings(runtime));
    const stop = vi.spyOn(runtime.voice, 'stop');
    await setVolume('voice', 0);
    expect(find('[data-setting="voice"] input').classes()).toContain('off');
    expect(find('[data-setting="effects"] input').classes()).not.toContain('off');
    expect(stop).not.toHaveBeenCalled();
    await click('[data-action="save-settings"]');
    await nextTick();
    expect(runtime.voiceVolume.value).toBe(0);
    expect(stop).toHaveBeenCalled();
    scope.stop();
  });

  it('reports volumes in tenths', async () => {
    await settingsFromMenu();
    await setVolume('voice', 0.30000000000000004);
    await click('[data-action="save-settings"]');
    expect(runtime.voiceVolume.value).toBe(0.3);
  });

  it.each([
    ['direct', { microsoft: '9NBLGGH4R315' }, undefined],
    ['web', { microsoft: '9NBLGGH4R315' }, undefined],
    ['microsoft-store', {}, undefined],
    ['microsoft-store', { microsoft: '9NB LGG' }, 'ms-windows-store://review/?ProductId=9NB%20LGG'],
  ])('on the %s channel with stores %o, Rate the game opens %s', async (channel, stores, address) => {
    await settingsFromMenu({ stores });
    runtime.channel.value = channel;
    await nextTick();
    const rate = find('[data-action="rate"]');
    expect(rate.exists()).toBe(address !== undefined);
    if (address === undefined) return;
    await rate.trigger('click');
    expect(platform.openUrl).toHaveBeenCalledWith(address);
  });

  it('opens the legal pages in the language shown, not the one picked and unsaved', async () => {
    await settingsFromMenu({ links: { privacy: 'https://wendelmoor.example/privacy', terms: '' } });
    runtime.locale.value = 'ru-RU';
    await nextTick();
    await openLanguageList();
    await click('[data-language-option="de-DE"]');
    expect(find('[data-action="terms"]').exists()).toBe(false);
    await click('[data-action="privacy"]');
    expect(platform.openUrl).toHaveBeenCalledWith('https://wendelmoor.example/privacy?locale=ru-RU');
  });

  it('shows the version line, and the theme picker only when the game offers themes', async () => {
    await settingsFromMenu({ themes: false });
    expect(find('[data-version]').text()).toBe('v1.0.7');
    expect(find('[data-theme-option]').exists()).toBe(false);
  });
});

describe('LanguagePicker', () => {
  async function settingsOpen() {
    await paused();
    await click('[data-modal="pause"] [data-action="settings"]');
  }

  it('lists the languages by code under their own names, the current one checked', async () => {
    await settingsOpen();
    expect(find('[data-language]').text()).toBe('English');
    await openLanguageList();
    const rows = wrapper!.findAll('[data-language-option]');
    expect(rows.map((row) => row.text())).toEqual(['Deutsch', 'English', 'Русский']);
    expect(rows.map((row) => row.attributes('aria-selected'))).toEqual(['false', 'true', 'false']);
    expect(find('.option.selected [data-icon="check"]').exists()).toBe(true);
    expect(find('[data-language]').attributes('aria-expanded')).toBe('true');
  });

  it('moves the active row with wrapping arrows, Home and End, and chooses with Enter', async () => {
    await settingsOpen();
    await pressOn('[data-language]', 'ArrowDown');
    expect(activeOption()).toBe('en-US');
    const steps: [string, string][] = [
      ['ArrowDown', 'ru-RU'],
      ['ArrowDown', 'de-DE'],
      ['ArrowUp', 'ru-RU'],
      ['Home', 'de-DE'],
      ['ArrowUp', 'ru-RU'],
      ['End', 'ru-RU'],
    ];
    for (const [key, expected] of steps) {
      await pressOn('.list', key);
      expect(activeOption(), key).toBe(expected);
    }
    await pressOn('.list', 'Enter');
    expect(find('.list').exists()).toBe(false);
    expect(find('[data-language]').text()).toBe('Русский');
    expect(document.activeElement).toBe(find('[data-language]').element);
    expect(runtime.locale.value).toBe('en-US');
  });

  it('Escape closes only the list and gives focus back to the trigger', async () => {
    await settingsOpen();
    await openLanguageList();
    const event = await pressOn('.list', 'Escape');
    expect(event.defaultPrevented).toBe(true);
    expect(find('.list').exists()).toBe(false);
    expect(modalTypes()).toEqual(['pause', 'settings']);
    expect(document.activeElement).toBe(find('[data-language]').element);
    await press('Escape');
    expect(modalTypes()).toEqual(['pause']);
  });

  it.each([
    [
      'a press outside',
      () => document.body.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true })),
    ],
    ['a scroll anywhere', () => find('.lumo-dialog').element.dispatchEvent(new Event('scroll'))],
    ['a window resize', () => window.dispatchEvent(new Event('resize'))],
    [
      'Tab',
      () => find('.list').element.dispatchEvent(new KeyboardEvent('keydown', { key: 'Tab', bubbles: true })),
    ],
    ['a second trigger click', () => (find('[data-language]').element as HTMLElement).click()],
  ])('closes on %s without choosing, and removes its listeners', async (_, close) => {
    await settingsOpen();
    const added = vi.spyOn(window, 'addEventListener');
    const removed = vi.spyOn(window, 'removeEventListener');
    await openLanguageList();
    const listeners = added.mock.calls.filter(([type]) => ['pointerdown', 'scroll', 'resize'].includes(type));
    expect(listeners.map(([type]) => type).sort()).toEqual(['pointerdown', 'resize', 'scroll']);
    close();
    await nextTick();
    expect(find('.list').exists()).toBe(false);
    expect(find('[data-language]').text()).toBe('English');
    for (const [type, listener] of listeners) {
      expect(
        removed.mock.calls.some(([t, l]) => t === type && l === listener),
        type,
      ).toBe(true);
    }
    added.mockRestore();
    removed.mockRestore();
  });

  it('a press inside the list keeps it open', async () => {
    await settingsOpen();
    await openLanguageList();
    find('.option').element.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    await nextTick();
    expect(find('.list').exists()).toBe(true);
  });

  it('removes its listeners when the dialog goes while the list is open', async () => {
    await settingsOpen();
    const removed = vi.spyOn(window, 'removeEventListener');
    await openLanguageList();
    // Escape sent past the list reaches the dialog, which goes with the list still open.
    await press('Escape');
    expect(modalTypes()).toEqual(['pause']);
    expect(find('.list').exists()).toBe(false);
    const types = removed.mock.calls.map(([type]) => type);
    expect(types).toEqual(expect.arrayContaining(['pointerdown', 'scroll', 'resize']));
    removed.mockRestore();
  });

  it.each([
    // trigger top, bottom, list height, window height, placed at
    [100, 144, 150, 900, 148],
    [700, 744, 150, 800, 546],
    [700, 744, 150, 1000, 748],
    // Too tall for either side: over the trigger, 12 px inside the window.
    [300, 344, 600, 800, 188],
    [500, 544, 600, 800, 12],
    [20, 64, 700, 720, 12],
    // Taller than the window: at the top margin, scrolling.
    [300, 344, 900, 800, 12],
  ])(
    'a trigger at %i–%i with a %i px list in a %i px window puts the list at %i',
    (top, bottom, height, win, at) => {
      expect(placeList({ left: 10, top, bottom, width: 300 }, height, win)).toEqual({
        left: 10,
        top: at,
        width: 300,
        maxHeight: win - 24,
      });
    },
  );
});
