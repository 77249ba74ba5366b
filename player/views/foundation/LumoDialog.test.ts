// @vitest-environment happy-dom
import { mount, type VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it } from 'vitest';
import LumoDialog from './LumoDialog.vue';
import SheetDialog from './SheetDialog.vue';
import { dispatchKey } from './useKeyHandler';

const mounted: VueWrapper[] = [];
afterEach(() => mounted.splice(0).forEach((wrapper) => wrapper.unmount()));

function mountDialog(props: Record<string, boolean> = { closable: true }) {
  const wrapper = mount(LumoDialog, {
    props,
    attrs: { 'data-modal': 'pause' },
    slots: { default: '<p class="inside">Body</p>' },
    attachTo: document.body,
  });
  mounted.push(wrapper);
  return wrapper;
}

function pointer(type: string, button = 0) {
  return new PointerEvent(type, { button, bubbles: true, cancelable: true });
}

describe('LumoDialog', () => {
  it('closes on a primary press that starts on the backdrop, before any release', () => {
    const wrapper = mountDialog();
    wrapper.find('.lumo-dialog-backdrop').element.dispatchEvent(pointer('pointerdown'));
    expect(wrapper.emitted('close')).toHaveLength(1);
  });

  it.each([
    ['a secondary button', '.lumo-dialog-backdrop', 2],
    ['a middle button', '.lumo-dialog-backdrop', 1],
    ['a press on the card', '.lumo-dialog', 0],
    ['a press on the content', '.inside', 0],
  ])('ignores %s', (_, target, button) => {
    const wrapper = mountDialog();
    wrapper.find(target).element.dispatchEvent(pointer('pointerdown', button));
    expect(wrapper.emitted('close')).toBeUndefined();
  });

  it('never closes for a press that starts inside and ends on the backdrop', () => {
    const wrapper = mountDialog();
    const backdrop = wrapper.find('.lumo-dialog-backdrop').element;
    wrapper.find('.inside').element.dispatchEvent(pointer('pointerdown'));
    backdrop.dispatchEvent(pointer('pointerup'));
    backdrop.dispatchEvent(new MouseEvent('click', { button: 0, bubbles: true, cancelable: true }));
    expect(wrapper.emitted('close')).toBeUndefined();
  });

  it('does not close when not closable', () => {
    const wrapper = mountDialog({});
    wrapper.find('.lumo-dialog-backdrop').element.dispatchEvent(pointer('pointerdown'));
    expect(wrapper.emitted('close')).toBeUndefined();
  });

  it('suppresses the default action of a click on the backdrop only', () => {
    const wrapper = mountDialog();
    const onBackdrop = new MouseEvent('click', { bubbles: true, cancelable: true });
    const inside = new MouseEvent('click', { bubbles: true, cancelable: true });
    wrapper.find('.lumo-dialog-backdrop').element.dispatchEvent(onBackdrop);
    wrapper.find('.inside').element.dispatchEvent(inside);
    expect([onBackdrop.defaultPrevented, inside.defaultPrevented]).toEqual([true, false]);
  });

  it('marks the card as a modal dialog, carrying the owner’s attributes and flags', () => {
    const wrapper = mountDialog({ closable: true, medium: true });
    const card = wrapper.find('.lumo-dialog');
    expect(card.attributes()).toMatchObject({ role: 'dialog', 'aria-modal': 'true', 'data-modal': 'pause' });
    expect(card.classes()).toContain('medium');
    expect(wrapper.find('.lumo-dialog-backdrop').attributes('data-modal')).toBeUndefined();
  });

  it('does not handle keys itself', () => {
    mountDialog();
    expect(dispatchKey(new KeyboardEvent('keydown', { key: 'Escape', cancelable: true }))).toBe(false);
  });
});

describe('SheetDialog', () => {
  function mountSheet() {
    const wrapper = mount(SheetDialog, {
      props: { wide: true },
      slots: { default: 'Bag' },
      attachTo: document.body,
    });
    mounted.push(wrapper);
    return wrapper;
  }

  it('closes on Escape and on a backdrop press, and passes `wide` on', () => {
    const wrapper = mountSheet();
    expect(wrapper.find('.lumo-dialog').classes()).toContain('wide');
    expect(dispatchKey(new KeyboardEvent('keydown', { key: 'Escape', cancelable: true }))).toBe(true);
    wrapper.find('.lumo-dialog-backdrop').element.dispatchEvent(pointer('pointerdown'));
    expect(wrapper.emitted('close')).toHaveLength(2);
  });

  it('leaves other keys unused and removes its handler when it goes', () => {
    const wrapper = mountSheet();
    expect(dispatchKey(new KeyboardEvent('keydown', { key: 'Enter' }))).toBe(false);
    wrapper.unmount();
    mounted.splice(mounted.indexOf(wrapper), 1);
    expect(dispatchKey(new KeyboardEvent('keydown', { key: 'Escape' }))).toBe(false);
    expect(wrapper.emitted('close')).toBeUndefined();
  });
});

describe('LumoDialog focus', () => {
  const opener = () => {
    const button = document.body.appendChild(document.createElement('button'));
    button.textContent = 'Open';
    button.focus();
    return button;
  };
  const withButtons = (labels: string[], autofocus?: string) =>
    mount(LumoDialog, {
      props: { closable: true },
      slots: {
        default: `<h2>Title</h2>${labels
          .map(
            (label) =>
              `<button class="${label}"${label === autofocus ? ' data-autofocus' : ''}>${label}</button>`,
          )
          .join('')}`,
      },
      attachTo: document.body,
    });
  const tab = (shiftKey = false) => {
    const event = new KeyboardEvent('keydown', { key: 'Tab', shiftKey, bubbles: true, cancelable: true });
    (document.activeElement ?? document.body).dispatchEvent(event);
    return event;
  };
  const focused = () => (document.activeElement as HTMLElement | null)?.className;

  it('is named by its heading and takes focus to its first control', async () => {
    const before = opener();
    const wrapper = withButtons(['first', 'last']);
    mounted.push(wrapper);
    await nextTick();
    const card = wrapper.find('.lumo-dialog');
    expect(card.attributes('aria-labelledby')).toBe(wrapper.find('h2').attributes('id'));
    expect(focused()).toBe('first');
    before.remove();
  });

  it('takes focus to the control marked for it, so Enter presses the dialog’s main action', async () => {
    const before = opener();
    mounted.push(withButtons(['previous', 'next', 'close'], 'close'));
    await nextTick();
    expect(focused()).toBe('close');
    before.remove();
  });

  it('keeps Tab and Shift+Tab inside the topmost dialog, wrapping at both ends', async () => {
    const before = opener();
    mounted.push(withButtons(['lower']));
    const upper = withButtons(['first', 'middle', 'last']);
    mounted.push(upper);
    const steps: [boolean, string][] = [
      [false, 'middle'],
      [false, 'last'],
      [false, 'first'],
      [true, 'last'],
      [true, 'middle'],
    ];
    for (const [shift, expected] of steps) {
      expect(tab(shift).defaultPrevented).toBe(true);
      expect(focused()).toBe(expected);
    }
    before.remove();
  });

  it('gives focus back to the control that opened it when it closes', async () => {
    const before = opener();
    const wrapper = withButtons(['inside']);
    expect(focused()).toBe('inside');
    wrapper.unmount();
    await Promise.resolve();
    expect(document.activeElement).toBe(before);
    expect(tab().defaultPrevented).toBe(false);
    before.remove();
  });

  it('hands the opener on to a dialog that replaces it in the same update', async () => {
    const before = opener();
    const first = withButtons(['one']);
    first.unmount();
    const second = withButtons(['two']);
    mounted.push(second);
    expect(focused()).toBe('two');
    second.unmount();
    mounted.splice(mounted.indexOf(second), 1);
    await Promise.resolve();
    expect(document.activeElement).toBe(before);
    before.remove();
  });
});
