// Play's views, which the title does not need: play's screen and the document viewer with its paper.
// They load beside the title, and play is drawn only once both are here: a document play opens is then
// drawn in the same frame, never open unseen and swallowing the clicks meant for the scene under it.
import { shallowRef, type Component, type ShallowRef } from 'vue';

export interface PlayViews {
  PlayScreen: Component;
  DocumentViewer: Component;
}

const loaded = shallowRef<PlayViews>();
let loading: Promise<PlayViews> | undefined;

/** Play's views once loaded; undefined until then. */
export const playViews: Readonly<ShallowRef<PlayViews | undefined>> = loaded;

/** Loads play's views, once. */
export function loadPlayViews(): Promise<PlayViews> {
  loading ??= Promise.all([import('./PlayScreen.vue'), import('../../puzzles/documents')]).then(
    ([play, documents]) =>
      (loaded.value = { PlayScreen: play.default, DocumentViewer: documents.DocumentViewer }),
  );
  return loading;
}
