import { computed, reactive, readonly } from 'vue';
import { createSharedComposable, useMediaQuery, useWindowSize } from '@vueuse/core';
import { breakpoints, mediaQueries } from './tokens';

export type Layout = 'stack' | 'columns';
export type InputKind = 'pointer' | 'touch';
export type Scrolling = 'auto' | 'smooth';

/** What the views need to know about the window; every field follows its source live. */
export interface DeviceProfile {
  readonly width: number;
  readonly height: number;
  readonly layout: Layout;
  readonly input: InputKind;
  readonly scrolling: Scrolling;
  /** The user asks for reduced motion. */
  readonly still: boolean;
}

/** Narrow windows stack the play screen, unless they are too short for it. */
export function layoutFor(width: number, height: number): Layout {
  return width < breakpoints.columnsMinWidth && height > breakpoints.shortMaxHeight ? 'stack' : 'columns';
}

function createDeviceProfile(): DeviceProfile {
  const { width, height } = useWindowSize();
  const coarse = useMediaQuery(mediaQueries.coarsePointer);
  const still = useMediaQuery(mediaQueries.reducedMotion);
  return readonly(
    reactive({
      width,
      height,
      layout: computed(() => layoutFor(width.value, height.value)),
      input: computed<InputKind>(() => (coarse.value ? 'touch' : 'pointer')),
      scrolling: computed<Scrolling>(() => (still.value ? 'auto' : 'smooth')),
      still,
    }),
  );
}

/** One profile shared by every view that reads it; it stops listening when the last one goes. */
export const useDeviceProfile = createSharedComposable(createDeviceProfile);
