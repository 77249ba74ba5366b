// Keeps the pictures and films the player may see next ready: the scene's own picture and its
// neighbours' decoded, its films' elements made with their first frame decoded (building a media
// pipeline at the click cost the desktop window half a second). Moving on lets go of what is no
// longer a step away, so a long walk through the flat does not hold every picture it passed.
import { neighbourScenes, type GameDefinition } from '../engine';
import { mediaSources, prepareFilm, type MediaSources, type PreparedFilm } from '../services/media';
import type { Preloader } from './types';

export function createPreloader(
  game: GameDefinition,
  page: () => Document = () => document,
  sources: MediaSources = mediaSources,
): Preloader {
  const pictures = new Map<string, HTMLImageElement>();
  /** Each film prepared and not yet handed over to play. */
  const films = new Map<string, PreparedFilm>();
  const pictureOf = (id: string) => (Object.hasOwn(game.scenes, id) ? game.scenes[id]?.image : undefined);

  const filmsFrom = (id: string) => (game.transitions ?? []).filter((t) => t.from === id).map((t) => t.video);

  /** Lets go of every picture and film not near `around`, nor among `alsoKept`. */
  function release(around: string, alsoKept: string[]): void {
    const nearPictures = new Set([around, ...neighbourScenes(game, around)].map(pictureOf));
    const nearFilms = new Set([...filmsFrom(around), ...alsoKept]);
    for (const [url, image] of pictures) {
      if (nearPictures.has(url)) continue;
      // Without a source the page may drop the decoded pixels at once.
      image.removeAttribute('src');
      pictures.delete(url);
    }
    for (const [url, film] of films) {
      if (nearFilms.has(url)) continue;
      film.release();
      films.delete(url);
    }
  }

  function hold(id: string): void {
    preloader.scene(id);
    for (const neighbour of neighbourScenes(game, id)) preloader.scene(neighbour);
    filmsFrom(id).forEach(preloader.video);
  }

  const preloader: Preloader = {
    scene(id) {
      const url = pictureOf(id);
      if (url === undefined || url === '' || pictures.has(url)) return;
      const image = page().createElement('img');
      image.decoding = 'async';
      image.fetchPriority = 'low';
      image.src = url;
      // Decoded ahead, the picture shows in the first frame after the exit click.
      image.decode().catch(() => {});
      pictures.set(url, image);
    },
    video(url) {
      if (url === '' || films.has(url)) return;
      films.set(url, prepareFilm(url, page, sources));
    },
    takeFilm(url) {
      const film = films.get(url) ?? prepareFilm(url, page, sources);
      films.delete(url);
      return film;
    },
    around(id) {
      release(id, []);
      hold(id);
    },
    start() {
      const { scene, video } = game.start;
      const opening = video === undefined ? [] : [video];
      release(scene, opening);
      opening.forEach(preloader.video);
      hold(scene);
    },
  };
  return preloader;
}
