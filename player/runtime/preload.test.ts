// The preloader asks for each photograph and film once, and lets go of them once they are far.
import { describe, expect, it } from 'vitest';
import { localiseDefinition } from '../engine';
import { fixtureGame, fixtureKinds } from '../../tests/fixtures';
import { createMediaSources } from '../services/media';
import { createPreloader } from './preload';

const { game } = localiseDefinition(fixtureGame, fixtureKinds, {});
const opening = '/fixture/video/opening.mp4';
const hallToLanding = game.transitions?.[0]?.video;

/** A page that records the images it loads and decodes, the hints it is given, and what is let go. */
function fakePage() {
  const images: string[] = [];
  const decoded: string[] = [];
  const hints: { rel: string; as: string; href: string }[] = [];
  const held = { images: new Set<string>(), hints: new Set<string>() };
  const page = {
    createElement: (tag: string) => {
      if (tag !== 'img') {
        const hint = { rel: '', as: '', href: '', remove: () => held.hints.delete(hint.href) };
        return hint;
      }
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
    head: {
      append: (hint: (typeof hints)[number]) => {
        hints.push({ rel: hint.rel, as: hint.as, href: hint.href });
        held.hints.add(hint.href);
      },
    },
  };
  return { images, decoded, hints, held, page: () => page as unknown as Document };
}

const photo = (id: string) => game.scenes[id]?.image;

describe('preloader', () => {
  it('starts with the start scene, the opening film and what lies around it, each once', () => {
    const source = { ...game, start: { ...game.start, video: opening } };
    const { images, decoded, hints, page } = fakePage();
    const preload = createPreloader(source, page);

    preload.start();
    preload.start();
    preload.around('hall');

    expect(images).toEqual(['hall', 'study', 'kitchen', 'landing'].map(photo));
    expect(decoded).toEqual(images);
    expect(hints).toEqual([
      { rel: 'prefetch', as: 'video', href: opening },
      { rel: 'prefetch', as: 'video', href: hallToLanding },
    ]);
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
  ])('after walking $walk holds only that scene and its neighbours', ({ walk, pictures, films }) => {
    const { held, page } = fakePage();
    const preload = createPreloader(game, page);
    walk.forEach(preload.around);
    expect(held.images).toEqual(new Set(pictures.map(photo)));
    expect(held.hints).toEqual(new Set(films));
  });

  it('asks again for a picture it let go once it is near again', () => {
    const { images, page } = fakePage();
    const preload = createPreloader(game, page);
    ['hall', 'study', 'desk', 'study', 'hall'].forEach(preload.around);
    expect(images.filter((url) => url === photo('kitchen'))).toHaveLength(2);
    expect(images.filter((url) => url === photo('study'))).toHaveLength(1);
  });

  it('keeps the opening film until play moves on', () => {
    const source = { ...game, start: { ...game.start, video: opening } };
    const { held, page } = fakePage();
    const preload = createPreloader(source, page);
    preload.start();
    expect(held.hints).toEqual(new Set([opening, hallToLanding]));
    preload.around('hall');
    expect(held.hints).toEqual(new Set([hallToLanding]));
  });

  it('holds the blob of each near film where films play from blobs, and gives it back when far', async () => {
    const read: string[] = [];
    const revoked: string[] = [];
    const sources = createMediaSources(false, async (url) => (read.push(url), new Blob([url])), {
      createObjectURL: () => `blob:${read.length}`,
      revokeObjectURL: (url) => revoked.push(url),
    });
    const { hints, page } = fakePage();
    const preload = createPreloader(game, page, sources);
    preload.around('hall');
    // The exit's film reads no bytes again: the view's hold shares the preloader's blob.
    const shown = await sources.acquire(hallToLanding!);
    sources.release(hallToLanding!);
    preload.around('study');
    await Promise.resolve();
    expect(hints).toEqual([]);
    expect(read).toEqual([hallToLanding]);
    expect(revoked).toEqual([shown]);
  });

  it('ignores a scene the definition lacks', () => {
    const { images, page } = fakePage();
    const preload = createPreloader(game, page);
    preload.scene('attic');
    preload.around('attic');
    expect(images).toEqual([]);
  });
});
