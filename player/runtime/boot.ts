// Starts the player: the runtime and the view tree from a game module, then the mount.
import { createApp, effectScope, type App, type Component } from 'vue';
import { localeCodes, localeTables } from '../services/locale';
import { offerUpdates, provideUpdateOffer } from '../services/offline';
import { loadRecords, watchSettings } from '../services/persistence';
import { watchAppearance } from '../services/platform';
import { defaultLocale } from '../shared/constants';
import { showBootError } from './bootError';
import { createRuntime } from './create';
import { provideRuntime } from './inject';
import { watchReviews } from './review';
import type { GameModule, Runtime } from './types';

/** Builds the game module; it chooses the platform object first. */
export type GameLoader = () => Promise<GameModule>;

export interface Player {
  app: App;
  runtime: Runtime;
}

/**
 * Creates the runtime and the view tree, reads the stored records and starts keeping settings,
 * appearance and review prompts in step. Fails on a broken definition or unreadable settings.
 */
export async function buildPlayer(options: GameModule, root: Component): Promise<Player> {
  const runtime = createRuntime(options);
  const app = createApp(root);
  provideRuntime(app, runtime);
  provideUpdateOffer(app, offerUpdates(options.platform, runtime.game));
  // Covers rendering, watchers and event handlers: any interface error leads to the crash screen.
  app.config.errorHandler = (error) => {
    runtime.crashed.value = true;
    console.error(error);
  };

  await loadRecords(runtime, localeCodes(localeTables(runtime.strings, options.locales)));
  if (runtime.locale.value === '') runtime.locale.value = defaultLocale;

  const watchers = effectScope(true);
  watchers.run(() => {
    watchSettings(runtime);
    watchAppearance(runtime.appearance, options.platform);
    watchReviews(runtime);
  });
  app.onUnmount(() => watchers.stop());

  runtime.screen.value = 'title';
  return { app, runtime };
}

/** Boots into the element; on failure shows the boot error there and reports it to the console. */
export async function boot(
  selector: string,
  loader: GameLoader,
  root: Component,
): Promise<Player | undefined> {
  const element = document.querySelector(selector);
  try {
    if (element === null) throw new Error(`no element ${selector} to mount the player in`);
    const player = await buildPlayer(await loader(), root);
    player.app.mount(element);
    return player;
  } catch (error) {
    if (element !== null) showBootError(element);
    console.error(error);
    return undefined;
  }
}
