// @vitest-environment happy-dom
// Booting into the page: the mounted root, the stored records, the boot error and the crash handler.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, nextTick } from 'vue';
import { makeGame } from '../../tests/fixtures';
import { fixtureModule } from '../../tests/fixtures/module';
import { useTexts } from '../services/locale';
import { boot, type GameLoader } from './boot';
import { headlessPlatform } from './dev/headless';
import { useRuntime } from './inject';
import type { GameModule } from './types';

const thrown = new Error('a view failed over umbrella');

const Root = defineComponent({
  setup() {
    const runtime = useRuntime();
    const { t } = useTexts();
    return () =>
      h('div', { class: 'root', 'data-screen': runtime.screen.value }, [
        h('p', t('ui.menu.new_game')),
        h('button', {
          'data-action': 'fail',
          onClick: () => runtime.applyEvent({ type: 'give', item: 'umbrella', added: true }),
        }),
        h('button', {
          'data-action': 'throw',
          onClick: () => {
            throw thrown;
          },
        }),
      ]);
  },
});

let records: Map<string, string>;
let reported: ReturnType<typeof vi.spyOn>;

const loader =
  (overrides: Partial<GameModule> = {}): GameLoader =>
  async () =>
    fixtureModule(headlessPlatform(records), overrides);

beforeEach(() => {
  records = new Map();
  document.documentElement.className = '';
  document.body.innerHTML = '<div id="app"><div class="boot" data-boot aria-hidden="true"></div></div>';
  reported = vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  reported.mockRestore();
});

describe('boot', () => {
  it('mounts the root view in place of the start-up screen and shows the title', async () => {
    const player = await boot('#app', loader(), Root);

    expect(document.querySelector('[data-boot]')).toBeNull();
    expect(document.querySelector('#app .root p')?.textContent).toBe('New game');
    expect(player?.runtime.screen.value).toBe('title');
    expect(player?.runtime.locale.value).toBe('en-US');
    expect(player?.runtime.hasSave.value).toBe(false);
    expect(reported).not.toHaveBeenCalled();
  });

  it('reads the stored records before the title shows', async () => {
    records.set('fixture.settings', JSON.stringify({ locale: 'de-DE', theme: 'light', voiceVolume: 0.4 }));
    records.set('fixture.tips', '["look"]');
    const player = await boot(
      '#app',
      loader({ locales: { 'de-DE': { 'ui.menu.new_game': 'Neues Spiel' } } }),
      Root,
    );

    expect(player?.runtime.locale.value).toBe('de-DE');
    expect(document.querySelector('#app .root p')?.textContent).toBe('Neues Spiel');
    expect([player?.runtime.voiceVolume.value, player?.runtime.tips.value]).toEqual([0.4, ['look']]);
  });

  it('keeps the root class in step with the theme and stores each settings change', async () => {
    const player = await boot('#app', loader(), Root);
    const runtime = player?.runtime;
    expect(document.documentElement.classList.contains('lumo-theme-light')).toBe(false);

    if (runtime) runtime.theme.value = 'light';
    await nextTick();

    expect(document.documentElement.classList.contains('lumo-theme-light')).toBe(true);
    await vi.waitFor(() =>
      expect(JSON.parse(records.get('fixture.settings') ?? '{}')).toMatchObject({ theme: 'light' }),
    );
  });

  it('offers Continue when a loadable save exists', async () => {
    const first = await boot('#app', loader(), Root);
    await first?.runtime.newGame();
    first?.runtime.beginPlay();
    await vi.waitFor(() => expect(records.has('fixture.save')).toBe(true));
    first?.app.unmount();

    const second = await boot('#app', loader(), Root);
    expect(second?.runtime.hasSave.value).toBe(true);
  });

  it.each([
    ['a duplicate text key', loader({ source: makeGame({ ui: { 'game.title': 'Another title' } }) })],
    ['a failing loader', () => Promise.reject(new Error('no game here'))],
  ])('shows the boot error for %s and reports it', async (_case, failing: GameLoader) => {
    const reload = vi.spyOn(document.location, 'reload').mockImplementation(() => {});

    expect(await boot('#app', failing, Root)).toBeUndefined();

    const block = document.querySelector('#app > .lumo-boot-error[data-boot-error]');
    expect(block?.querySelector('p')?.textContent).toBe('The game could not start.');
    const button = block?.querySelector<HTMLButtonElement>('button.lumo-control.lumo-boot-reload');
    expect(button?.textContent).toBe('Reload');
    expect(document.querySelector('[data-boot]')).toBeNull();
    expect(reported).toHaveBeenCalledWith(expect.any(Error));

    button?.click();
    expect(reload).toHaveBeenCalledTimes(1);
    reload.mockRestore();
  });

  it.each([
    ['an error from a query', 'fail'],
    ['an error from a view', 'throw'],
  ])('turns %s into the crash flag and reports it', async (_case, action) => {
    const player = await boot('#app', loader(), Root);

    document.querySelector<HTMLButtonElement>(`[data-action="${action}"]`)?.click();

    expect(player?.runtime.crashed.value).toBe(true);
    expect(reported).toHaveBeenCalledWith(
      expect.objectContaining({ message: expect.stringContaining('umbrella') }),
    );
  });
});

describe('useRuntime', () => {
  it('fails outside a player', () => {
    expect(() => useRuntime()).toThrow('lumo player store is not provided');
  });
});
