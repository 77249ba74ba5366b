// A film's video element made before it is needed: its source attached and `preload="auto"`, so the
// page builds its media pipeline and decodes the first frame while the player still looks at the
// scene. The click that plays it then only calls `play()`.
import { mediaSources, type MediaSources } from './mediaSources';

export interface PreparedFilm {
  readonly url: string;
  readonly element: HTMLVideoElement;
  /** Stops its loading, drops its decoded frames and gives its source back; once only. */
  release(): void;
}

export function prepareFilm(
  url: string,
  page: () => Document = () => document,
  sources: MediaSources = mediaSources,
): PreparedFilm {
  const element = page().createElement('video');
  element.muted = true;
  element.playsInline = true;
  element.preload = 'auto';
  element.disablePictureInPicture = true;
  element.setAttribute('aria-hidden', 'true');
  let released = false;
  void sources.acquire(url).then((address) => {
    if (!released) element.src = address;
  });
  return {
    url,
    element,
    release() {
      if (released) return;
      released = true;
      element.pause();
      element.removeAttribute('src');
      // Without a source, loading again tears the pipeline down and lets its frames go.
      element.load();
      sources.release(url);
    },
  };
}
