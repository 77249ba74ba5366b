// Offline play of the web player: the worker's page side and its update offer.
import { inject, type App } from 'vue';
import type { GameDefinition } from '../../engine';
import type { Platform } from '../platform';
import { firstSceneMedia, keepOffline, noUpdateOffer, type UpdateOffer } from './register';
import { offlineWorkerFile } from './types';

export { firstSceneMedia, keepOffline, noUpdateOffer, type UpdateOffer } from './register';

const updateOfferKey = 'lumo-update-offer';

/**
 * The update offer of this page. Only the built web player registers the worker: the desktop window
 * serves its own files and never uses one, and a development server has no worker to serve.
 */
export function offerUpdates(platform: Platform, game: GameDefinition, win: Window = window): UpdateOffer {
  if (!import.meta.env.PROD || platform.kind !== 'web' || !('serviceWorker' in win.navigator)) {
    return noUpdateOffer;
  }
  return keepOffline(win.navigator.serviceWorker, {
    url: new URL(offlineWorkerFile, win.document.baseURI).href,
    keep: firstSceneMedia(game),
    reload: () => win.location.reload(),
  });
}

export function provideUpdateOffer(app: App, offer: UpdateOffer): void {
  app.provide(updateOfferKey, offer);
}

export function useUpdateOffer(): UpdateOffer {
  return inject<UpdateOffer>(updateOfferKey, noUpdateOffer);
}
