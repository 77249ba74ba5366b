// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import type { Runtime } from '../../runtime';
import PlayScreen from './PlayScreen.vue';
import { makeRuntime, mountWith, setWindow } from './testRuntime';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;

async function showPlay(width: number, height: number, touch = false): Promise<VueWrapper> {
  await setWindow(width, height, touch);
  ({ runtime } = makeRuntime('title'));
  await runtime.newGame();
  runtime.beginPlay();
  wrapper = mountWith(PlayScreen, runtime);
  await nextTick();
  return wrapper;
}

afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

const find = (selector: string) => wrapper!.find(selector);
const setInventory = async (inventory: string[]) => {
  runtime.state.value = { ...runtime.state.value, inventory };
  await nextTick();
};

describe('PlayScreen layout', () => {
  it.each([
    [1219, 601, 'stack'],
    [1220, 601, 'columns'],
    [1000, 600, 'columns'],
  ])('at %i × %i uses the %s layout', async (width, height, layout) => {
    await showPlay(width, height);
    expect(find('.play').classes()).toContain(layout);
  });

  it.each([
    // width, height, aspect, scene column width
    [1600, 900, 0.75, 675],
    [1600, 900, 1706 / 2000, 675],
    [1600, 900, 0.5, 450],
    [1300, 1000, 0.75, 728],
  ])('at %i × %i with aspect %d the scene column is %i px', async (width, height, aspect, main) => {
    await showPlay(width, height);
    runtime.sceneAspect.value = aspect;
    await nextTick();
    const style = (find('.play').element as HTMLElement).style;
    expect(parseFloat(style.getPropertyValue('--lumo-main'))).toBeCloseTo(main);
  });
});

describe('PlayScreen, columns layout', () => {
  it('names the place and the time, with the story date in the clock title', async () => {
    await showPlay(1600, 900);
    expect(find('[data-location]').text()).toBe('Hall');
    expect(find('[data-clock]').text()).toBe(runtime.clock.value);
    expect(find('[data-clock]').attributes('title')).toBe(
      `Current time: Tuesday, March 10, 1987, ${runtime.clock.value}`,
    );
    runtime.shownScene.value = 'kitchen';
    await nextTick();
    expect(find('[data-location]').text()).toBe('Kitchen');
  });

  it('titles the clock with the time alone without a date', async () => {
    await setWindow(1600, 900);
    const { date: _, ...clock } = fixtureGame.rules.clock!;
    ({ runtime } = makeRuntime('play', {
      source: { ...fixtureGame, rules: { ...fixtureGame.rules, clock } },
    }));
    wrapper = mountWith(PlayScreen, runtime);
    expect(find('[data-clock]').attributes('title')).toBe(`Current time: ${runtime.clock.value}`);
  });

  it('shows the help text until an inventory item is held or selected', async () => {
    await showPlay(1600, 900);
    expect(find('[data-detail-scroll] .help').text()).toContain('F11 toggles full screen.');
    await setInventory(['towel']);
    runtime.selected.value = 'towel';
    await nextTick();
    expect(find('.help').exists()).toBe(false);
    runtime.selected.value = 'key';
    await nextTick();
    expect(find('.help').exists()).toBe(true);
  });

  it.each([
    [1600, 900, false],
    [1600, 600, true],
  ])('at %i × %i the actions are compact: %s', async (width, height, compact) => {
    await showPlay(width, height);
    expect(find('.actions .icon-button').exists()).toBe(compact);
    expect(find('.game-title').exists()).toBe(!compact);
    for (const action of ['case-file', 'hint', 'menu'])
      expect(find(`[data-action="${action}"]`).exists()).toBe(true);
  });

  it('acts on its buttons', async () => {
    await showPlay(1600, 900);
    await find('[data-action="case-file"]').trigger('click');
    await find('[data-action="menu"]').trigger('click');
    await find('[data-action="hint"]').trigger('click');
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['casefile', 'pause']);
    expect(runtime.log.value.at(-1)?.kind).toBe('hint');
  });
});

describe('PlayScreen, stack layout', () => {
  const badge = () => find('[data-action="bag"] .badge').exists();
  const bagOpen = () => document.querySelector('[data-bag]') !== null;

  it('badges the bag for new items, against the baseline of the last open or close', async () => {
    await showPlay(900, 1200, true);
    expect(badge()).toBe(false);
    runtime.dispatch({ type: 'click', hotspot: 'coat' });
    await nextTick();
    expect(badge()).toBe(true);
    await find('[data-action="bag"]').trigger('click');
    expect([bagOpen(), badge()]).toEqual([true, false]);
    (document.querySelector('[data-bag] [data-action="close"]') as HTMLElement).click();
    await nextTick();
    expect([bagOpen(), badge()]).toEqual([false, false]);
    await setInventory([]);
    expect(badge()).toBe(false);
    await setInventory(['key']);
    expect(badge()).toBe(true);
  });

  it('closes the bag when the held item changes and opens it to pick a second item', async () => {
    await showPlay(900, 1200, true);
    await setInventory(['towel', 'key']);
    await find('[data-action="bag"]').trigger('click');
    runtime.held.value = 'towel';
    await nextTick();
    expect(bagOpen()).toBe(false);
    runtime.toggleCombine();
    await nextTick();
    expect(bagOpen()).toBe(true);
    expect(document.querySelector('[data-bag] .combine')?.textContent).toBe(
      'Pick the item to combine with Tea towel.',
    );
  });

  it('opens the bag at once when it appears in the middle of a combination', async () => {
    await setWindow(900, 1200, true);
    ({ runtime } = makeRuntime('play'));
    runtime.state.value = { ...runtime.state.value, inventory: ['towel', 'key'] };
    runtime.held.value = 'towel';
    runtime.combining.value = true;
    wrapper = mountWith(PlayScreen, runtime);
    await nextTick();
    expect(bagOpen()).toBe(true);
  });

  it('opens the log sheet and shows the held bar while an item is held', async () => {
    await showPlay(900, 1200, true);
    await find('[data-narration] [data-action="log"]').trigger('click');
    expect(document.querySelector('[data-log-sheet]')).not.toBeNull();
    expect(find('.held-bar').exists()).toBe(false);
    runtime.held.value = 'towel';
    await nextTick();
    expect(find('.held-bar').exists()).toBe(true);
  });
});

describe('PlayScreen, latest narration', () => {
  // happy-dom lays nothing out: a box overflows when its text is longer than this.
  const fitting = 40;
  let restore: () => void;

  function measureByLength() {
    const scroll = vi.spyOn(HTMLElement.prototype, 'scrollHeight', 'get').mockImplementation(function (
      this: HTMLElement,
    ) {
      return (this.textContent ?? '').length > fitting ? 200 : 50;
    });
    const client = vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockReturnValue(50);
    restore = () => {
      scroll.mockRestore();
      client.mockRestore();
    };
  }
  afterEach(() => restore());

  async function say(text: string) {
    runtime.appendLog('say', text, true);
    await nextTick();
    await nextTick();
  }

  const reading = () => find('[data-action="narration"]');

  it('shows the latest entry, cutting and expanding a long one, collapsing for a new one', async () => {
    measureByLength();
    await showPlay(900, 1200, true);
    await say('Short.');
    expect(reading().text()).toBe('Short.');
    expect(reading().classes()).not.toContain('expandable');
    expect(reading().attributes('aria-label')).toBeUndefined();

    const long = 'A much longer line that will not fit.\nIt goes on.';
    await say(long);
    expect(reading().classes()).toContain('expandable');
    expect(find('.text').classes()).toContain('cut');
    expect(reading().attributes('aria-label')).toBe('Read the whole text');

    await reading().trigger('click');
    expect(find('[data-narration]').classes()).toContain('expanded');
    expect(find('.text').classes()).not.toContain('cut');
    expect(reading().attributes('aria-label')).toBe('Show less');
    expect(find('[data-action="collapse"]').exists()).toBe(true);
    expect(find('[data-narration-catcher]').exists()).toBe(true);

    await find('[data-narration-catcher]').trigger('click');
    expect(find('[data-narration]').classes()).not.toContain('expanded');

    await reading().trigger('click');
    await say('Another short one.');
    expect(find('[data-narration]').classes()).not.toContain('expanded');
    expect(reading().classes()).not.toContain('expandable');
  });

  it('looks up keys, keeps literal text and colours hints', async () => {
    measureByLength();
    await showPlay(900, 1200, true);
    runtime.showHint();
    await nextTick();
    expect(reading().text()).toBe('Coats have pockets.');
    expect(reading().classes()).toContain('hint');
    await say('ui.menu.quit');
    expect(reading().text()).toBe('ui.menu.quit');
    expect(reading().classes()).not.toContain('hint');
  });
});
