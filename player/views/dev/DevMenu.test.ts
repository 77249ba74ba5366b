// @vitest-environment happy-dom
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { fixtureModule } from '../../../tests/fixtures/module';
import { createRuntime, runtimeProvides, type GameModule } from '../../runtime';
import { headlessPlatform, type WalkthroughStep } from '../../runtime/dev';
import { dispatchKey } from '../foundation';
import DevMenu from './DevMenu.vue';

const toLanding: WalkthroughStep[] = [
  { op: 'click', scene: 'hall', hs: 'coat' },
  { op: 'click', scene: 'kitchen', hs: 'drawer' },
  { op: 'combine', a: 'key', b: 'towel' },
  { op: 'click', scene: 'study', hs: 'safe', puzzles: [{ id: 'safe', inputs: ['1234'] }] },
];

const mounted: VueWrapper[] = [];
afterEach(() => mounted.splice(0).forEach((wrapper) => wrapper.unmount()));

async function openMenu(stored: Record<string, string> = {}, overrides: Partial<GameModule> = {}) {
  const records = new Map(Object.entries(stored));
  const runtime = createRuntime(
    fixtureModule(headlessPlatform(records), { walkthrough: toLanding, ...overrides }),
  );
  runtime.screen.value = 'play';
  const wrapper = mount(DevMenu, { attachTo: document.body, global: { provide: runtimeProvides(runtime) } });
  mounted.push(wrapper);
  await flushPromises();
  return { wrapper, runtime, records };
}

const sceneButtons = (wrapper: VueWrapper) =>
  wrapper.findAll('[data-dev-scene]').map((button) => [button.attributes('data-dev-scene'), button.text()]);

describe('DevMenu', () => {
  it('shows the fixed texts and, without an atlas, one "Scenes" chapter with every scene in order', async () => {
    const { wrapper } = await openMenu();
    const menu = wrapper.find('[data-dev][data-modal="dev"]');
    expect(menu.find('h2').text()).toBe('Developer');
    expect(menu.findAll('h3').map((heading) => heading.text())).toEqual(['Go to', 'Scenes']);
    expect(menu.find('label').text()).toBe('Keep current game state');
    expect(menu.text()).toContain('Off: only what the way requires.');
    expect(sceneButtons(wrapper)).toEqual([
      ['hall', 'Hall'],
      ['kitchen', 'Kitchen'],
      ['study', 'Study'],
      ['desk', 'Desk'],
      ['landing', 'Landing'],
    ]);
    expect(menu.find('[data-action="dev-close"]').text()).toBe('Close');
  });

  it('follows the atlas: chapter headings, named locations only, a missing scene labelled by its id', async () => {
    const { wrapper } = await openMenu(
      {},
      {
        source: {
          ...fixtureModule(headlessPlatform()).source,
          atlas: [
            {
              name: 'Flat',
              locations: [
                { name: 'Rooms', scenes: ['hall', 'study'] },
                { name: '', scenes: ['desk'] },
              ],
            },
            { name: 'Outside', locations: [{ name: '', scenes: ['landing', 'roof'] }] },
          ],
        },
      },
    );
    expect(wrapper.findAll('h3').map((heading) => heading.text())).toEqual(['Go to', 'Flat', 'Outside']);
    expect(wrapper.findAll('h4').map((heading) => heading.text())).toEqual(['Rooms']);
    expect(sceneButtons(wrapper).map(([, label]) => label)).toEqual([
      'Hall',
      'Study',
      'Desk',
      'Landing',
      'roof',
    ]);
  });

  it('takes the stored switch value when it opens and stores each change', async () => {
    const { wrapper, records } = await openMenu({ 'fixture.dev.keep-state': 'true' });
    const keep = wrapper.find<HTMLInputElement>('[data-action="dev-keep"]');
    expect(keep.element.checked).toBe(true);
    await keep.setValue(false);
    await flushPromises();
    expect(records.get('fixture.dev.keep-state')).toBe('false');
    await keep.setValue(true);
    await flushPromises();
    expect(records.get('fixture.dev.keep-state')).toBe('true');
  });

  it.each([
    [false, ['towel', 'key', 'spoon']],
    [true, ['letter', 'towel', 'key', 'spoon']],
  ])('a scene button closes the menu and jumps there with keep %s', async (keepOn, inventory) => {
    const { wrapper, runtime } = await openMenu({ 'fixture.dev.keep-state': String(keepOn) });
    runtime.state.value = { ...runtime.state.value, scene: 'desk', inventory: ['letter'] };
    await wrapper.find('[data-dev-scene="landing"]').trigger('click');
    expect(wrapper.emitted('close')).toHaveLength(1);
    await flushPromises();
    expect(runtime.state.value.scene).toBe('landing');
    expect(runtime.state.value.inventory).toEqual(inventory);
  });

  it('closes on Escape and on its Close button', async () => {
    const { wrapper } = await openMenu();
    expect(dispatchKey(new KeyboardEvent('keydown', { key: 'Escape', cancelable: true }))).toBe(true);
    await wrapper.find('[data-action="dev-close"]').trigger('click');
    expect(wrapper.emitted('close')).toHaveLength(2);
  });
});
