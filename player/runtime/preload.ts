// Warms the browser cache for what the player is about to see; each address is requested once.
import { neighbourScenes, type GameDefinition } from '../engine';
import type { Preloader } from './types';

export function createPreloader(game: GameDefinition, page: () => Document = () => document): Preloader {
  const requested = new Set<string>();
  const firstTime = (url: string) => {
    if (url === '' || requested.has(url)) return false;
    requested.add(url);
    return true;
  };

  const preloader: Preloader = {
    scene(id) {
      const url = Object.hasOwn(game.scenes, id) ? game.scenes[id]?.image : undefined;
      if (url === undefined || !firstTime(url)) return;
      const image = page().createElement('img');
      image.decoding = 'async';
      image.fetchPriority = 'low';
      image.src = url;
    },
    video(url) {
      if (!firstTime(url)) return;
      const hint = page().createElement('link');
      hint.rel = 'prefetch';
      hint.as = 'video';
      hint.href = url;
      page().head.append(hint);
    },
    around(id) {
      for (const neighbour of neighbourScenes(game, id)) preloader.scene(neighbour);
      for (const transition of game.transitions ?? []) {
        if (transition.from === id) preloader.video(transition.video);
      }
    },
    start() {
      const { scene, video } = game.start;
      preloader.scene(scene);
      if (video !== undefined) preloader.video(video);
      preloader.around(scene);
    },
  };
  return preloader;
}
