// A scene's full photo: asked for only once zooming in would enlarge the first, smaller one on
// screen, drawn over it and shown once loaded, so no half-drawn frame appears. One element loads it,
// so it is fetched once.
import { computed, shallowRef, watch, watchEffect, type ComputedRef } from 'vue';
import type { Scene } from '../../engine';
import { wantsFullPhoto } from './photo';

export interface FullPhoto {
  /** The full photo's address once zooming in wants it. */
  full: ComputedRef<string | undefined>;
  /** Whether the full photo has loaded and covers the first one. */
  shown: ComputedRef<boolean>;
  /** The first photo has loaded at this pixel width. */
  firstLoaded(width: number): void;
  fullLoaded(): void;
  /** A full photo that fails leaves the first one in place and is not asked for again. */
  fullFailed(): void;
}

type Progress = 'idle' | 'loading' | 'shown' | 'failed';

export function useFullPhoto(
  scene: () => Pick<Scene, 'image' | 'imageFull'>,
  stage: () => { width: number; scale: number },
  pixelRatio: () => number = () => window.devicePixelRatio || 1,
): FullPhoto {
  const firstWidth = shallowRef(0);
  const progress = shallowRef<Progress>('idle');

  watch(
    () => scene().image,
    () => {
      firstWidth.value = 0;
      progress.value = 'idle';
    },
  );

  watchEffect(() => {
    const { width, scale } = stage();
    if (progress.value !== 'idle' || scene().imageFull === undefined) return;
    if (wantsFullPhoto(firstWidth.value, width, scale, pixelRatio())) progress.value = 'loading';
  });

  const wanted = () => progress.value === 'loading' || progress.value === 'shown';
  return {
    full: computed(() => (wanted() ? scene().imageFull : undefined)),
    shown: computed(() => progress.value === 'shown'),
    firstLoaded(width) {
      firstWidth.value = width;
    },
    fullLoaded() {
      if (progress.value === 'loading') progress.value = 'shown';
    },
    fullFailed() {
      progress.value = 'failed';
    },
  };
}
