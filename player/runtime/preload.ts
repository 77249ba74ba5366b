// Keeps the pictures and films the player may see next ready: the scene's own picture and its
// neighbours' decoded, its films' elements made with their first frame decoded (building a media
// pipeline at the click cost the desktop window half a second). Moving on lets go of what is no
// longer a step away, so a long walk through the flat does not hold every picture it passed. The
// title only fetches, and the intro makes ready only what New game shows first: a decoded picture is
// 17 MB, a film's pipeline loads the media libraries, and the menu needs neither.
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
  const decoded = new Set<string>();
  /** Each film prepared and not yet handed over to play. */
  const films = new Map<string, PreparedFilm>();
  const pictureOf = (id: string) => (Object.hasOwn(game.scenes, id) ? game.scenes[id]?.image : undefined);

  const filmsFrom = (id: string) => (game.transitions ?? []).filter((t) => t.from === id).map((t) => t.video);

  /** The latest request for films; an older one still waiting for its frame is dropped. */
  let filmTurn = 0;

  /** Asks for the picture once; `decode` also decodes it, so that it shows in the first frame. */
  function picture(url: string | undefined, decode: boolean): void {
    if (url === undefined || url === '') return;
    let image = pictures.get(url);
    if (image === undefined) {
      image = page().createElement('img');
      image.decoding = 'async';
      image.fetchPriority = 'low';
      image.src = url;
      pictures.set(url, image);
    }
    if (decode && !decoded.has(url)) {
      decoded.add(url);
      image.decode().catch(() => {});
    }
  }

  /** Lets go of every picture not near `around`, and asks for the pictures near it, decoding as many. */
  function keepPictures(around: string, decode: 'none' | 'scene' | 'near'): void {
    const neighbours = neighbourScenes(game, around);
    const near = new Set([around, ...neighbours].map(pictureOf));
    for (const [url, image] of pictures) {
      if (near.has(url)) continue;
      // Without a source the page may drop the decoded pixels at once.
      image.removeAttribute('src');
      pictures.delete(url);
      decoded.delete(url);
    }
    picture(pictureOf(around), decode !== 'none');
    for (const id of neighbours) picture(pictureOf(id), decode === 'near');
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
      picture(pictureOf(id), true);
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
      keepPictures(id, 'near');
      keepFilms(filmsFrom(id));
    },
    warm() {
      keepPictures(game.start.scene, 'none');
    },
    start() {
      const { scene, video } = game.start;
      // The neighbours are decoded once the scene is shown.
      keepPictures(scene, 'scene');
      keepFilms(video === undefined ? [] : [video]);
    },
  };
  return preloader;
}
