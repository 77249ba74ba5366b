// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { nextTick, shallowRef } from 'vue';
import type { Theme } from '../../shared/constants';
import { watchAppearance } from './appearance';
import { createWebPlatform } from './web';

describe('watchAppearance', () => {
  it('sets the root class before asking the platform, at once and on each change', async () => {
    const root = document.createElement('html');
    const seen: [Theme, boolean][] = [];
    const platform = {
      ...createWebPlatform(''),
      appearance: async (theme: Theme) => {
        seen.push([theme, root.classList.contains('lumo-theme-light')]);
      },
    };
    const appearance = shallowRef<Theme>('dark');
    const stop = watchAppearance(appearance, platform, root);
    appearance.value = 'light';
    await nextTick();
    appearance.value = 'dark';
    await nextTick();
    stop();
    appearance.value = 'light';
    await nextTick();
    expect(seen).toEqual([
      ['dark', false],
      ['light', true],
      ['dark', false],
    ]);
  });
});
