// Keeps the pictures and films the player may see next ready: the scene's own picture and its
// neighbours' decoded, its films' elements made with their first frame decoded (building a media
// pipeline at the click cost the desktop window half a second). Moving on lets go of what is no
// longer a step away, so a long walk through the flat does not hold every picture it passed. The
// preloader starts with the intro, and then makes ready only what New game shows first: a decoded
// picture is 17 MB, a film's pipeline loads the media libraries, and the title needs neither.
import { neighbourScenes, type GameDefinition } from '../engine';
import { mediaSources, prepareFilm, type MediaSources, type PreparedFilm } from '../services/media';
import type { Preloader } from './types';

/** Runs work once the next frame is painted. */
export type AfterPaint = (run: () => void) => void;

const afterPaint: AfterPaint = (run) => requestAnimationFrame(() => setTimeout(run, 0));

export function createPreloader(
  game: GameDefinition,
  page: () => Document = () => document,
  sources: MediaSources = mediaSources,
  later: AfterPaint = afterPaint,
): Preloader {
  const pictures = new Map<string, HTMLImageElement>();
  /** Each film prepared and not yet handed over to play. */
  const films = new Map<string, PreparedFilm>();
  const pictureOf = (id: string) => (Object.hasOwn(game.scenes, id) ? game.scenes[id]?.image : undefined);

  const filmsFrom = (id: string) => (game.transitions ?? []).filter((t) => t.from === id).map((t) => t.video);

  /** The latest request for films; an older one still waiting for its frame is dropped. */
  let filmTurn = 0;

  /**
   * Lets go of every picture but `around`'s and, with `neighbours`, theirs, and asks for those. An
   * image is made only to be decoded: in Chromium, one made and never decoded kept the reload into a
   * new offline build from finishing.
   */
  function keepPictures(around: string, neighbours: boolean): void {
    const kept = [around, ...(neighbours ? neighbourScenes(game, around) : [])];
    const keptPictures = new Set(kept.map(pictureOf));
    for (const [url, image] of pictures) {
      if (keptPictures.has(url)) continue;
      // Without a source the page may drop the decoded pixels at once.
      image.removeAttribute('src');
      pictures.delete(url);
    }
    kept.forEach(preloader.scene);
  }

  /**
   * Keeps the `wanted` films prepared and lets go of the rest, after the next frame: building or
   * tearing down a media pipeline would hold up the frame that shows the scene.
   */
  function keepFilms(wanted: string[]): void {
    const turn = ++filmTurn;
    later(() => {
      if (turn !== filmTurn) return;
      for (const [url, film] of films) {
        if (wanted.includes(url)) continue;
        film.release();
        films.delete(url);
      }
      wanted.forEach(preloader.video);
    });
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
      keepPictures(id, true);
      keepFilms(filmsFrom(id));
    },
    start() {
      const { scene, video } = game.start;
      // The neighbours follow once the scene is shown.
      keepPictures(scene, false);
      keepFilms(video === undefined ? [] : [video]);
    },
  };
  return preloader;
}
