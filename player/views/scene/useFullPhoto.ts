// The scene photo shown: the first, smaller one until zooming in would enlarge it on screen, then
// the full one, swapped in once decoded so no half-drawn frame appears.
import { computed, shallowRef, watch, watchEffect, type ComputedRef } from 'vue';
import type { Scene } from '../../engine';
import { decodePhoto, wantsFullPhoto } from './photo';

export interface FullPhotoOptions {
  /** Resolves true once the image is decoded, false when it cannot be. */
  decode?: (url: string) => Promise<boolean>;
  pixelRatio?: () => number;
}

export interface FullPhoto {
  /** The address to draw. */
  photo: ComputedRef<string>;
  /** Tells the pixel width of the photo drawn, once it has loaded. */
  loaded(width: number): void;
}

export function useFullPhoto(
  scene: () => Pick<Scene, 'image' | 'imageFull'>,
  stage: () => { width: number; scale: number },
  { decode = decodePhoto, pixelRatio = () => window.devicePixelRatio || 1 }: FullPhotoOptions = {},
): FullPhoto {
  const firstWidth = shallowRef(0);
  /** Asked for at most once per photo; a failed one leaves the first in place. */
  const full = shallowRef<{ url: string; state: 'loading' | 'ready' | 'failed' }>();

  watch(
    () => scene().image,
    () => {
      firstWidth.value = 0;
      full.value = undefined;
    },
  );

  watchEffect(() => {
    const url = scene().imageFull;
    const { width, scale } = stage();
    if (url === undefined || full.value !== undefined) return;
    if (!wantsFullPhoto(firstWidth.value, width, scale, pixelRatio())) return;
    const asked = { url, state: 'loading' as const };
    full.value = asked;
    void decode(url).then((decoded) => {
      // another photo meanwhile has dropped this request
      if (full.value === asked) full.value = { url, state: decoded ? 'ready' : 'failed' };
    });
  });

  return {
    photo: computed(() => (full.value?.state === 'ready' ? full.value.url : scene().image)),
    loaded(width) {
      if (full.value?.state !== 'ready') firstWidth.value = width;
    },
  };
}
