// The page's side of the offline worker: registers it, hands it the first scene's media, and offers
// a waiting new build.
import { shallowRef, type ShallowRef } from 'vue';
import type { GameDefinition } from '../../engine';

export interface UpdateOffer {
  /** A new build is installed and waits for this page to let it take over. */
  readonly ready: Readonly<ShallowRef<boolean>>;
  /** Lets the new build take over, then reloads into it; the save stays in the page's storage. */
  reload(): void;
}

/** An offer that never comes: inside the desktop window and wherever no worker runs. */
export const noUpdateOffer: UpdateOffer = { ready: shallowRef(false), reload: () => undefined };

/** The media the player shows first: the introduction's picture, the first scene and its film. */
export function firstSceneMedia(game: GameDefinition): string[] {
  const media = [game.intro?.background, game.scenes[game.start.scene]?.image, game.start.video];
  return media.filter((url): url is string => url !== undefined && url !== '');
}

export interface OfflineOptions {
  /** The worker script's address. */
  url: string;
  /** Media the worker keeps as soon as it runs. */
  keep: string[];
  /** Loads the page again once the new build has taken over. */
  reload: () => void;
}

/** Registers the worker; a failure only costs offline play, so it is reported and otherwise ignored. */
export function keepOffline(container: ServiceWorkerContainer, options: OfflineOptions): UpdateOffer {
  const ready = shallowRef(false);
  let waiting: ServiceWorker | undefined;
  // Only an update waits with a controller in place; the very first install takes over at once.
  const offer = (worker: ServiceWorker) => {
    if (container.controller === null) return;
    waiting = worker;
    ready.value = true;
  };

  const registered = container.register(options.url).then((registration) => {
    if (registration.waiting !== null) offer(registration.waiting);
    registration.addEventListener('updatefound', () => {
      const installing = registration.installing;
      installing?.addEventListener('statechange', () => {
        if (installing.state === 'installed') offer(installing);
      });
    });
  });
  registered
    .then(() => container.ready)
    .then((registration) => registration.active?.postMessage({ type: 'keep', urls: options.keep }))
    .catch((error: unknown) => console.warn('offline play is not available:', error));

  return {
    ready,
    reload() {
      if (waiting === undefined) return;
      container.addEventListener('controllerchange', () => options.reload(), { once: true });
      waiting.postMessage({ type: 'take-over' });
    },
  };
}
