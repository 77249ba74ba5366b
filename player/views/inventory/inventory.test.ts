// @vitest-environment happy-dom
import type * as VueUse from '@vueuse/core';
import type { VueWrapper } from '@vue/test-utils';
import { defineComponent, h, nextTick, ref } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import wetTowelIcon from '../../../tests/fixtures/assets/towel-wet.webp';
import type { Item } from '../../engine';
import type { DocModal, Runtime } from '../../runtime';
import HeldFollower from '../scene/HeldFollower.vue';
import { makeRuntime, mountWith, setWindow } from '../screens/testRuntime';
import HeldBar from './HeldBar.vue';
import InventoryGrid from './InventoryGrid.vue';
import ItemDetail from './ItemDetail.vue';

// happy-dom has no 2D canvas: boxes without a size keep the sheets undrawn.
vi.mock('@vueuse/core', async (original) => ({
  ...(await original<typeof VueUse>()),
  useElementSize: () => ({ width: ref(0), height: ref(0), stop: () => {} }),
}));

let wrapper: VueWrapper | undefined;
let runtime: Runtime;

afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

/** The grid and the detail side by side, as the columns layout has them. */
const Panel = defineComponent({
  props: { compact: Boolean },
  setup: (props) => () => [h(InventoryGrid), h(ItemDetail, { compact: props.compact })],
});

async function showPanel(inventory: string[], { touch = false, compact = false, items = {} } = {}) {
  await setWindow(1600, 900, touch);
  ({ runtime } = makeRuntime('play', {
    source: { ...fixtureGame, items: { ...fixtureGame.items, ...items } },
  }));
  runtime.state.value = { ...runtime.state.value, inventory };
  wrapper = mountWith(Panel, runtime, { compact });
  await nextTick();
}

const find = (selector: string) => wrapper!.find(selector);
const slot = (id: string) => find(`[data-slot="${id}"]`);
const detailOf = () => find('[data-detail]').attributes('data-detail');
const settle = () => nextTick();

describe('InventoryGrid', () => {
  const things: Record<string, Item> = Object.fromEntries(
    Array.from({ length: 8 }, (_, n) => [
      `thing${n}`,
      { name: `Thing ${n}`, desc: 'A thing.', icon: '/thing.webp' },
    ]),
  );

  it.each([
    [[], 0, 10],
    [['towel', 'key'], 2, 8],
    [['towel', 'key', 'letter', 'spoon', ...Object.keys(things)], 12, 0],
  ])('with %j shows %i slots and %i empty cells', async (inventory, filled, empty) => {
    await showPanel(inventory, { items: things });
    expect(wrapper!.findAll('[data-slot]').map((button) => button.attributes('data-slot'))).toEqual(
      inventory,
    );
    expect(wrapper!.findAll('.slot.empty')).toHaveLength(empty);
    expect(wrapper!.findAll('.slot:not(.empty)')).toHaveLength(filled);
  });

  it.each([
    [false, 'Hover over an item to see it here.', 'Tea towel'],
    [true, 'Tap an item to pick it up and see it here.', undefined],
  ])('with touch %s shows the empty line "%s" and titles slots %s', async (touch, line, title) => {
    await showPanel(['towel'], { touch });
    expect(find('.detail .empty').text()).toBe(line);
    // Its name is the item's: the picture says nothing to a screen reader.
    expect(slot('towel').find('.lumo-sr').text()).toBe('Tea towel');
    expect(slot('towel').find('.icon').attributes('aria-hidden')).toBe('true');
    expect(slot('towel').attributes('title')).toBe(title);
  });

  it('with a mouse previews the pointed item while nothing is held, and forgets it on leaving', async () => {
    await showPanel(['towel', 'key']);
    await slot('key').trigger('pointerenter');
    expect(detailOf()).toBe('key');
    expect(find('.detail .name').text()).toBe('Small key');
    await find('.grid').trigger('pointerleave');
    expect(detailOf()).toBe('');

    await slot('towel').trigger('click');
    await slot('key').trigger('pointerenter');
    await find('.grid').trigger('pointerleave');
    expect(detailOf()).toBe('towel');
    expect(slot('towel').classes()).toContain('held');
  });

  it('previews nothing on touch', async () => {
    await showPanel(['towel', 'key'], { touch: true });
    await slot('key').trigger('pointerenter');
    expect(detailOf()).toBe('');
  });

  it('picks an item up and puts it back with a second click', async () => {
    await showPanel(['towel', 'key']);
    await slot('towel').trigger('click');
    expect([runtime.held.value, runtime.selected.value]).toEqual(['towel', 'towel']);
    await slot('towel').trigger('click');
    expect(runtime.held.value).toBe('');
    expect(slot('towel').classes()).not.toContain('held');
  });

  it('on a right-click examines the item when nothing is held, and only puts away the held one', async () => {
    await showPanel(['towel', 'key']);
    await slot('towel').trigger('contextmenu');
    expect(runtime.modals.value).toEqual([
      expect.objectContaining({
        type: 'doc',
        title: 'item.towel.name',
        pages: [],
        caption: 'item.towel.desc',
        image: fixtureGame.items.towel!.icon,
      }),
    ]);
    runtime.clearModals();
    await slot('key').trigger('click');
    await slot('towel').trigger('contextmenu');
    expect(runtime.held.value).toBe('');
    expect(runtime.modals.value).toEqual([]);
  });

  it('ignores slot clicks while a dialog is open', async () => {
    await showPanel(['towel']);
    runtime.openModal({ type: 'pause' });
    await slot('towel').trigger('click');
    expect(runtime.held.value).toBe('');
  });
});

describe('combining', () => {
  const combine = () => find('.detail [data-action="combine"]');

  it('combines the held item with the next one clicked', async () => {
    await showPanel(['towel', 'key']);
    expect(combine().exists()).toBe(false);
    await slot('towel').trigger('click');
    await combine().trigger('click');
    expect(combine().text()).toBe('Cancel');
    expect(find('.detail .hand').text()).toBe('Pick the item to combine with Tea towel.');
    await slot('key').trigger('click');
    expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
    expect(runtime.state.value.flags).toContain('key_clean');
    expect(runtime.log.value.at(-1)?.key).toBe('combo.towel.key.say');
  });

  it('Cancel ends combine mode with the item still in hand; clicking the held item puts it away', async () => {
    await showPanel(['towel', 'key']);
    await slot('towel').trigger('click');
    await combine().trigger('click');
    await combine().trigger('click');
    expect([runtime.held.value, runtime.combining.value]).toEqual(['towel', false]);
    expect(combine().text()).toBe('Combine');
    await combine().trigger('click');
    await slot('towel').trigger('click');
    expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
    expect(runtime.state.value.flags).not.toContain('key_clean');
  });

  it('an action removing the held item empties the hand and ends combine mode', async () => {
    await showPanel(['towel', 'key']);
    await slot('towel').trigger('click');
    await combine().trigger('click');
    runtime.applyEvent({ type: 'remove', item: 'towel' });
    runtime.state.value = { ...runtime.state.value, inventory: ['key'] };
    await settle();
    expect([runtime.held.value, runtime.combining.value, detailOf()]).toEqual(['', false, '']);
  });
});

describe('ItemDetail', () => {
  const actions = () =>
    wrapper!.findAll('.detail .actions [data-action]').map((b) => b.attributes('data-action'));

  it.each([
    // compact, touch, held: actions
    [false, false, false, ['examine']],
    [false, false, true, ['examine', 'combine']],
    [false, true, true, ['examine', 'combine', 'put-away']],
    [true, true, true, ['examine', 'combine', 'put-away']],
  ])('compact %s, touch %s, held %s: %j', async (compact, touch, held, expected) => {
    await showPanel(['towel'], { compact, touch });
    runtime.selected.value = 'towel';
    if (held) runtime.held.value = 'towel';
    await settle();
    expect(actions()).toEqual(expected);
    expect(find('.detail .actions .icon-button').exists()).toBe(compact);
  });

  it('tells what holding means by input kind', async () => {
    await showPanel(['towel'], { touch: true });
    await slot('towel').trigger('click');
    expect(find('.detail .hand').text()).toMatch(/^In hand: tap something in the room/);
    await find('[data-action="put-away"]').trigger('click');
    expect(runtime.held.value).toBe('');
  });

  it('changes description and picture with the item variant, keeping the name', async () => {
    await showPanel(['towel']);
    runtime.selected.value = 'towel';
    await settle();
    expect(find('.detail .desc').text()).toBe('A dry tea towel.');
    runtime.state.value = { ...runtime.state.value, flags: ['towel_wet'] };
    await settle();
    expect(find('.detail .name').text()).toBe('Tea towel');
    expect(find('.detail .desc').text()).toBe('A damp tea towel.');
    expect(find('.detail img').attributes('src')).toBe(wetTowelIcon);
    expect(slot('towel').find('img').attributes('src')).toBe(wetTowelIcon);
  });

  it('shows its empty line for a focused item no longer in the inventory', async () => {
    await showPanel(['towel']);
    runtime.selected.value = 'key';
    await settle();
    expect(detailOf()).toBe('');
    expect(find('.detail .empty').exists()).toBe(true);
  });

  it('examines the item in focus', async () => {
    await showPanel(['letter']);
    runtime.selected.value = 'letter';
    await settle();
    await find('.detail [data-action="examine"]').trigger('click');
    const modal = runtime.modals.value[0] as DocModal;
    expect([modal.title, modal.pages, modal.image]).toEqual(['item.letter.name', ['doc:letter'], undefined]);
  });
});

describe('HeldBar', () => {
  async function showBar() {
    await setWindow(900, 1200, true);
    ({ runtime } = makeRuntime('play'));
    runtime.state.value = { ...runtime.state.value, inventory: ['towel', 'key'] };
    runtime.held.value = 'towel';
    wrapper = mountWith(HeldBar, runtime);
    await nextTick();
  }

  it('names the held item and offers examine, combine and put away', async () => {
    await showBar();
    expect(find('[data-held]').attributes('data-held')).toBe('towel');
    expect(find('.name').text()).toBe('Tea towel');
    expect(find('.hint').text()).toMatch(/^In hand: tap something/);
    await find('[data-action="combine"]').trigger('click');
    expect(find('[data-action="combine"]').classes()).toContain('active');
    expect(find('[data-action="combine"]').attributes('aria-label')).toBe('Cancel');
    expect(find('.hint').text()).toBe('Pick the item to combine with Tea towel.');
    await find('[data-action="examine"]').trigger('click');
    expect(runtime.modals.value.map((modal) => modal.type)).toEqual(['doc']);
    runtime.clearModals();
    await find('[data-action="put-away"]').trigger('click');
    expect([runtime.held.value, runtime.combining.value]).toEqual(['', false]);
    expect(find('[data-held]').exists()).toBe(false);
  });
});

describe('ItemIcon', () => {
  it('draws a doc: icon as the document in the slot, the detail, the held bar and the follower', async () => {
    await showPanel(['letter']);
    await slot('letter').trigger('click');
    const sheets = () => wrapper!.findAll('[data-item="letter"] .paper[data-doc="letter"]');
    expect(sheets()).toHaveLength(2);
    // The slot's name is the item's; the text on the drawn sheet is only a picture.
    expect(wrapper!.findAll('[data-item="letter"]').map((icon) => icon.attributes('aria-hidden'))).toEqual([
      'true',
      'true',
    ]);
    expect(wrapper!.find('[data-item="letter"] img').exists()).toBe(false);
    wrapper!.unmount();

    wrapper = mountWith(HeldBar, runtime);
    expect(sheets()).toHaveLength(1);
    wrapper.unmount();
    wrapper = mountWith(HeldFollower, runtime, { item: 'letter', at: { x: 0, y: 0 } });
    expect(sheets()).toHaveLength(1);
  });

  it('shows a plain sheet in place of a picture that fails to load', async () => {
    await showPanel(['towel']);
    await slot('towel').find('img').trigger('error');
    expect(slot('towel').find('img').exists()).toBe(false);
    expect(slot('towel').find('.sheet').exists()).toBe(true);
  });
});
