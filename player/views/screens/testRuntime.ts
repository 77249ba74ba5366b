// Test support for the screens: a runtime over the fixture game with a recording platform,
// and mounting a view with that runtime provided.
import type { Window as HappyWindow } from 'happy-dom';
import { mount, type VueWrapper } from '@vue/test-utils';
import { nextTick, type Component } from 'vue';
import { vi } from 'vitest';
import { fixtureModule } from '../../../tests/fixtures/module';
import { dispatchKey } from '../foundation';
import {
  createRuntime,
  runtimeProvides,
  type GameModule,
  type Runtime,
  type ScreenName,
} from '../../runtime';
import type { Platform } from '../../services';
import { headlessPlatform } from '../../runtime/dev/headless';

export interface TestPlatform extends Platform {
  /** Presses the host's back button, as the platform would. */
  back(): void;
}

/** The headless platform with the host services a screen uses spied on, and a back button. */
export function testPlatform(): TestPlatform {
  let backHandler: (() => void) | undefined;
  return {
    ...headlessPlatform(),
    kind: 'test',
    canFullscreen: true,
    toggleFullscreen: vi.fn(async () => {}),
    canQuit: true,
    quit: vi.fn(async () => {}),
    channel: async () => 'web',
    openUrl: vi.fn(async () => {}),
    requestReview: vi.fn(async () => {}),
    onBack: async (handler) => {
      backHandler = handler;
    },
    back: () => backHandler?.(),
  };
}

export interface TestRuntime {
  runtime: Runtime;
  platform: TestPlatform;
}

/** A runtime over the fixture game (or the module changed by `overrides`) on the given screen. */
export function makeRuntime(screen: ScreenName = 'title', overrides: Partial<GameModule> = {}): TestRuntime {
  const platform = testPlatform();
  const runtime = createRuntime(fixtureModule(platform, overrides));
  runtime.screen.value = screen;
  return { runtime, platform };
}

/** Mounts with the runtime provided; the scene view is stubbed, its photos are not the screens' business. */
export function mountWith<C extends Component>(
  component: C,
  runtime: Runtime,
  props: Record<string, unknown> = {},
): VueWrapper {
  return mount(component as Component, {
    props,
    attachTo: document.body,
    global: { provide: runtimeProvides(runtime), stubs: { SceneView: true } },
  });
}

const happy = () => (window as unknown as HappyWindow).happyDOM;

/** Sets the window size and the pointer kind; the device profile follows. */
export async function setWindow(width: number, height: number, touch = false): Promise<void> {
  Object.defineProperty(window.navigator, 'maxTouchPoints', { value: touch ? 5 : 0, configurable: true });
  happy().setViewport({ width, height });
  window.dispatchEvent(new Event('resize'));
  await nextTick();
}

/** A key press on the window, as the browser sends it. */
export function pressKey(key: string, init: KeyboardEventInit = {}): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, cancelable: true, bubbles: true, ...init });
  window.dispatchEvent(event);
  return event;
}

/** A key press on a focused element, offered to the key handler stack as the player root offers it. */
export function offerKeyOn(element: Element, key: string): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, cancelable: true, bubbles: true });
  element.addEventListener('keydown', () => dispatchKey(event), { once: true });
  element.dispatchEvent(event);
  return event;
}

/** A key press offered straight to the key handler stack, as the player root offers it. */
export function offerKey(key: string): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, cancelable: true });
  dispatchKey(event);
  return event;
}
