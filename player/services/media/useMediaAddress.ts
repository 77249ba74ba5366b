// A media element's address that follows its source: a blob URL in the desktop window, held while the
// element shows that source and given back when the source changes or the view goes.
import { shallowRef, watch, type ShallowRef } from 'vue';
import { mediaSources, type MediaSources } from './mediaSources';

export function useMediaAddress(
  source: () => string | undefined,
  sources: MediaSources = mediaSources,
): Readonly<ShallowRef<string | undefined>> {
  const address = shallowRef<string>();
  watch(
    source,
    (url, _previous, onCleanup) => {
      // Directly playable addresses are set at once, so the element loads as early as it ever did.
      address.value = sources.direct ? url : undefined;
      if (url === undefined || sources.direct) return;
      let current = true;
      void sources.acquire(url).then((playable) => {
        if (current) address.value = playable;
      });
      onCleanup(() => {
        current = false;
        sources.release(url);
      });
    },
    { immediate: true },
  );
  return address;
}
