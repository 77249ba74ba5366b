// Test support: the fixture runtime in play with its dialogs drawn, and errors collected.
import { mount, type VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import type { GameState } from 'lumo/engine';
import { fixtureRuntime, inPlay } from '../../../tests/fixtures/runtime';
import { runtimeProvides, type GameModule, type Runtime } from '../../runtime';
import ModalStack from '../../views/screens/ModalStack.vue';

export interface PuzzleStage {
  runtime: Runtime;
  wrapper: VueWrapper;
  /** Errors the view tree's error handler received. */
  errors: unknown[];
  /** Clicks a hotspot of the current scene and lets the dialogs draw. */
  click(hotspot: string): Promise<void>;
}

export function puzzleStage(
  changes: Partial<GameState> = {},
  overrides: Partial<GameModule> = {},
): PuzzleStage {
  const { runtime } = fixtureRuntime(overrides);
  inPlay(runtime, changes);
  const errors: unknown[] = [];
  const wrapper = mount(ModalStack, {
    attachTo: document.body,
    global: {
      provide: runtimeProvides(runtime),
      config: { errorHandler: (error) => void errors.push(error) },
    },
  });
  return {
    runtime,
    wrapper,
    errors,
    async click(hotspot) {
      runtime.clickHotspot(hotspot);
      await nextTick();
    },
  };
}
