// The preloader asks for each photograph and film once, and lets go of them once they are far.
import { describe, expect, it } from 'vitest';
import { localiseDefinition } from '../engine';
import { fixtureGame, fixtureKinds } from '../../tests/fixtures';
import { createMediaSources } from '../services/media';
import { createPreloader } from './preload';

const { game } = localiseDefinition(fixtureGame, fixtureKinds, {});
const opening = '/fixture/video/opening.mp4';
const hallToLanding = game.transitions?.[0]?.video;

/** A page that records the images it loads and decodes, the films it prepares, and what is let go. */
function fakePage() {
  const images: string[] = [];
  const decoded: string[] = [];
  const films: { src: string; preload: string; muted: boolean }[] = [];
  const held = { images: new Set<string>(), films: new Set<string>() };
  const video = () => {
    let source = '';
    const film = {
      preload: '',
      muted: false,
      set src(url: string) {
        source = url;
        films.push({ src: url, preload: film.preload, muted: film.muted });
        held.films.add(url);
      },
      get src() {
        return source;
      },
      setAttribute: () => {},
      pause: () => {},
      load: () => {},
      removeAttribute: (name: string) => name === 'src' && held.films.delete(source),
    };
    return film;
  };
  const page = {
    createElement: (tag: string) => {
      if (tag === 'video') return video();
      let source = '';
      return {
        set src(url: string) {
          source = url;
          images.push(url);
          held.images.add(url);
        },
        decode: () => {
          decoded.push(source);
          return Promise.resolve();
        },
        removeAttribute: (name: string) => name === 'src' && held.images.delete(source),
      };
    },
  };
  return { images, decoded, films, held, page: () => page as unknown as Document };
}

/** Lets the films' sources, which come after a read, be attached. */
const attached = () => new Promise((resolve) => setTimeout(resolve));

/** Film work done at once rather than after a painted frame. */
const now = (run: () => void) => run();

const photo = (id: string) => game.scenes[id]?.image;

describe('preloader', () => {
  it('starts with what New game shows first, and readies the rest once the start scene is shown', async () => {
    const source = { ...game, start: { ...game.start, video: opening } };
    const { images, decoded, films, page } = fakePage();
    const preload = createPreloader(source, page, undefined, now);
    const near = ['hall', 'study', 'kitchen', 'landing'].map(photo);

    preload.start();
    preload.start();
    await attached();
    expect([images, decoded]).toEqual([[photo('hall')], [photo('hall')]]);
    expect(films.map((film) => film.src)).toEqual([opening]);

    preload.around('hall');
    await attached();
    expect([images, decoded]).toEqual([near, near]);
    // Each film's element loads at once, so its first frame is decoded before the click.
    expect(films).toEqual([opening, hallToLanding].map((src) => ({ src, preload: 'auto', muted: true })));
  });

  // hall: study, kitchen, landing (and the film to the landing); study: hall, desk; desk: study.
  it.each([
    { walk: ['hall'], pictures: ['hall', 'study', 'kitchen', 'landing'], films: [hallToLanding] },
    { walk: ['hall', 'study'], pictures: ['study', 'hall', 'desk'], films: [] },
    { walk: ['hall', 'study', 'desk'], pictures: ['study', 'desk'], films: [] },
    {
      walk: ['hall', 'study', 'desk', 'study', 'hall'],
      pictures: ['hall', 'study', 'kitchen', 'landing'],
      films: [hallToLanding],
    },
  ])('after walking $walk holds only that scene and its neighbours', async ({ walk, pictures, films }) => {
    const { held, page } = fakePage();
    const preload = createPreloader(game, page, undefined, now);
    for (const scene of walk) {
      preload.around(scene);
      await attached();
    }
    expect(held.images).toEqual(new Set(pictures.map(photo)));
    expect(held.films).toEqual(new Set(films));
  });

  it('asks again for a picture it let go once it is near again', () => {
    const { images, page } = fakePage();
    const preload = createPreloader(game, page, undefined, now);
    ['hall', 'study', 'desk', 'study', 'hall'].forEach(preload.around);
    expect(images.filter((url) => url === photo('kitchen'))).toHaveLength(2);
    expect(images.filter((url) => url === photo('study'))).toHaveLength(1);
  });

  it('keeps the opening film until play moves on', async () => {
    const source = { ...game, start: { ...game.start, video: opening } };
    const { held, page } = fakePage();
    const preload = createPreloader(source, page, undefined, now);
    preload.start();
    await attached();
    expect(held.films).toEqual(new Set([opening]));
    preload.around('hall');
    await attached();
    expect(held.films).toEqual(new Set([hallToLanding]));
  });

  /** Sources that play from blobs, recording what is read and revoked. */
  function blobSources() {
    const read: string[] = [];
    const revoked: string[] = [];
    const sources = createMediaSources(false, async (url) => (read.push(url), new Blob([url])), {
      createObjectURL: () => `blob:${read.length}`,
      revokeObjectURL: (url) => revoked.push(url),
    });
    return { read, revoked, sources };
  }

  it('prepares each near film from its blob where films play from blobs, and gives it back when far', async () => {
    const { read, revoked, sources } = blobSources();
    const { films, held, page } = fakePage();
    const preload = createPreloader(game, page, sources, now);
    preload.around('hall');
    await attached();
    expect(films).toEqual([{ src: 'blob:1', preload: 'auto', muted: true }]);
    preload.around('study');
    await attached();
    expect(held.films).toEqual(new Set());
    expect(read).toEqual([hallToLanding]);
    expect(revoked).toEqual(['blob:1']);
  });

  it('hands the prepared element over to play, and no longer lets it go itself', async () => {
    const { read, revoked, sources } = blobSources();
    const { held, page } = fakePage();
    const preload = createPreloader(game, page, sources, now);
    preload.around('hall');
    await attached();
    const film = preload.takeFilm(hallToLanding!);
    expect(film.element.src).toBe('blob:1');
    // Moving on while it plays must not take its source away.
    preload.around('study');
    await attached();
    expect(held.films).toEqual(new Set(['blob:1']));
    expect(revoked).toEqual([]);
    film.release();
    film.release();
    await attached();
    expect(held.films).toEqual(new Set());
    expect(revoked).toEqual(['blob:1']);
    expect(read).toEqual([hallToLanding]);
  });

  it('makes a film it was not asked for when play takes it, and prepares a taken film again when near', async () => {
    const { films, page } = fakePage();
    const preload = createPreloader(game, page, undefined, now);
    const unasked = preload.takeFilm(opening);
    preload.around('hall');
    preload.takeFilm(hallToLanding!);
    preload.around('hall');
    await attached();
    expect(unasked.element.src).toBe(opening);
    expect(films.map(({ src }) => src)).toEqual([opening, hallToLanding, hallToLanding]);
  });

  it('makes and lets go of films only once the frame is painted, for the latest scene only', async () => {
    const frames: (() => void)[] = [];
    const { held, page } = fakePage();
    const preload = createPreloader(game, page, undefined, (run) => frames.push(run));
    preload.around('hall');
    await attached();
    expect(held.films).toEqual(new Set());
    frames.splice(0).forEach((run) => run());
    await attached();
    expect(held.films).toEqual(new Set([hallToLanding]));
    // Through the study and back before a frame: the hall's film is neither let go nor made again.
    preload.around('study');
    preload.around('hall');
    expect(frames).toHaveLength(2);
    frames.splice(0).forEach((run) => run());
    await attached();
    expect(held.films).toEqual(new Set([hallToLanding]));
    preload.around('study');
    frames.splice(0).forEach((run) => run());
    expect(held.films).toEqual(new Set());
  });

  it('ignores a scene the definition lacks', () => {
    const { images, page } = fakePage();
    const preload = createPreloader(game, page, undefined, now);
    preload.scene('attic');
    preload.around('attic');
    expect(images).toEqual([]);
  });
});
