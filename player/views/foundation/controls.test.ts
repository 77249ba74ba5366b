// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it } from 'vitest';
import IconButton from './IconButton.vue';
import LumoButton from './LumoButton.vue';
import LumoIcon from './LumoIcon.vue';
import { iconNames, iconUrl, type IconName } from './icons';

async function setTouch(touch: boolean) {
  Object.defineProperty(window.navigator, 'maxTouchPoints', { value: touch ? 5 : 0, configurable: true });
  window.dispatchEvent(new Event('resize'));
  await nextTick();
}

afterEach(() => setTouch(false));

describe('LumoButton', () => {
  it('is a plain button carrying its set flags as classes', () => {
    const wrapper = mount(LumoButton, {
      props: { primary: true, small: true, disabled: true },
      slots: { default: 'Hint' },
    });
    const button = wrapper.find('button');
    expect(button.attributes('type')).toBe('button');
    expect(button.classes()).toEqual(
      expect.arrayContaining(['lumo-control', 'lumo-button', 'primary', 'small', 'disabled']),
    );
    expect(button.classes()).not.toContain('large');
    expect(button.element.disabled).toBe(true);
    expect(button.text()).toBe('Hint');
  });

  it('shows the shortcut after the label with a pointer, and never on touch', async () => {
    const wrapper = mount(LumoButton, { props: { shortcut: 'Esc' }, slots: { default: 'Menu' } });
    expect(wrapper.find('.shortcut').text()).toBe('Esc');
    expect(wrapper.text()).toBe('MenuEsc');
    await setTouch(true);
    expect(wrapper.find('.shortcut').exists()).toBe(false);
    wrapper.unmount();
  });

  it('shows no hint without a shortcut', () => {
    expect(
      mount(LumoButton, { slots: { default: 'Menu' } })
        .find('.shortcut')
        .exists(),
    ).toBe(false);
  });
});

describe('IconButton', () => {
  it('names itself by its label and shows only the icon', () => {
    const wrapper = mount(IconButton, { props: { icon: 'bag', label: 'Inventory', active: true } });
    const button = wrapper.find('button');
    expect(button.attributes()).toMatchObject({
      'aria-label': 'Inventory',
      title: 'Inventory',
      type: 'button',
    });
    expect(button.classes()).toEqual(expect.arrayContaining(['lumo-control', 'icon-button', 'active']));
    expect(button.text()).toBe('');
    expect(wrapper.find('[data-icon="bag"]').exists()).toBe(true);
  });

  it('adds the badge dot only when asked', async () => {
    const wrapper = mount(IconButton, { props: { icon: 'bag', label: 'Inventory' } });
    expect(wrapper.find('.badge').exists()).toBe(false);
    await wrapper.setProps({ badge: true });
    expect(wrapper.find('.badge').exists()).toBe(true);
  });
});

describe('LumoIcon', () => {
  it('has a picture for every name', () => {
    for (const name of iconNames) expect(iconUrl(name), name).toMatch(new RegExp(`${name}\\.svg`));
  });

  it('is decorative and drawn in the text colour from its picture', () => {
    const icon = mount(LumoIcon, { props: { name: 'hint' } }).find('span');
    expect(icon.attributes('aria-hidden')).toBe('true');
    expect(icon.classes()).toContain('drawn');
    expect(icon.element.style.getPropertyValue('--lumo-icon-mask')).toContain('hint.svg');
  });

  it('draws nothing for an unknown name', () => {
    const icon = mount(LumoIcon, { props: { name: 'kettle' as IconName } }).find('span');
    expect(icon.classes()).not.toContain('drawn');
    expect(icon.element.style.getPropertyValue('--lumo-icon-mask')).toBe('');
  });
});
