// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { defineComponent, effectScope, h, nextTick, ref, type Component } from 'vue';
import { describe, expect, it, vi } from 'vitest';
import { dispatchKey, useKeyHandler, type KeyHandler } from './useKeyHandler';

const press = (key: string) => new KeyboardEvent('keydown', { key, cancelable: true });

/** Registers a handler in its own scope; returns the scope's stop. */
function register(handler: KeyHandler): () => void {
  const scope = effectScope(true);
  scope.run(() => useKeyHandler(handler));
  return () => scope.stop();
}

const usesEscape = () => vi.fn((event: KeyboardEvent) => event.key === 'Escape');

describe('key handler stack', () => {
  it('offers a press to the top handler only, with no fall-through', () => {
    const lower = vi.fn(() => true);
    const upper = vi.fn(() => false);
    const stops = [register(lower), register(upper)];

    const event = press('x');
    expect(dispatchKey(event)).toBe(false);
    expect(upper).toHaveBeenCalledWith(event);
    expect(lower).not.toHaveBeenCalled();
    expect(event.defaultPrevented).toBe(false);
    stops.forEach((stop) => stop());
  });

  it('suppresses the default action only of a press the handler used', () => {
    const stop = register(usesEscape());
    const used = press('Escape');
    const unused = press('a');
    expect(dispatchKey(used)).toBe(true);
    expect(used.defaultPrevented).toBe(true);
    expect(dispatchKey(unused)).toBe(false);
    expect(unused.defaultPrevented).toBe(false);
    stop();
  });

  it('with nothing registered, no press is used', () => {
    const event = press('Escape');
    expect(dispatchKey(event)).toBe(false);
    expect(event.defaultPrevented).toBe(false);
  });

  it('gives the next Escape to the lower dialog once the upper one is gone', () => {
    const lower = usesEscape();
    const upper = usesEscape();
    const stopLower = register(lower);
    const stopUpper = register(upper);

    dispatchKey(press('Escape'));
    expect([lower.mock.calls.length, upper.mock.calls.length]).toEqual([0, 1]);
    stopUpper();
    dispatchKey(press('Escape'));
    expect([lower.mock.calls.length, upper.mock.calls.length]).toEqual([1, 1]);
    stopLower();
  });

  it('takes out exactly the registration that went, even for a function registered twice', () => {
    const shared = vi.fn(() => true);
    const middle = vi.fn(() => true);
    const stopFirst = register(shared);
    const stopMiddle = register(middle);
    const stopTop = register(shared);

    stopFirst();
    dispatchKey(press('a'));
    expect(shared).toHaveBeenCalledTimes(1);
    expect(middle).not.toHaveBeenCalled();
    stopTop();
    dispatchKey(press('a'));
    expect(middle).toHaveBeenCalledTimes(1);
    stopMiddle();
  });

  it('keeps a view’s handler exactly while the view is shown', async () => {
    const root = usesEscape();
    const dialog = usesEscape();
    const open = ref(true);
    const view = (handler: KeyHandler, child?: Component) =>
      defineComponent({
        setup() {
          useKeyHandler(handler);
          return () => h('div', child && open.value ? [h(child)] : []);
        },
      });
    // The root registers in setup, before its children, so it stays at the bottom.
    const wrapper = mount(view(root, view(dialog)));

    dispatchKey(press('Escape'));
    expect([root.mock.calls.length, dialog.mock.calls.length]).toEqual([0, 1]);
    open.value = false;
    await nextTick();
    dispatchKey(press('Escape'));
    expect([root.mock.calls.length, dialog.mock.calls.length]).toEqual([1, 1]);
    wrapper.unmount();
    expect(dispatchKey(press('Escape'))).toBe(false);
    expect(root).toHaveBeenCalledTimes(1);
  });

  it('refuses to register outside a view or scope, where it could never be removed', () => {
    expect(() => useKeyHandler(() => true)).toThrow('useKeyHandler needs a component or effect scope');
  });
});
