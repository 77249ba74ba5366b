// The preloader asks for each photograph and film once.
import { describe, expect, it } from 'vitest';
import { localiseDefinition } from '../engine';
import { fixtureGame, fixtureKinds } from '../../tests/fixtures';
import { createPreloader } from './preload';

const { game } = localiseDefinition(fixtureGame, fixtureKinds, {});

/** A page that records the images it loads and the hints it is given. */
function fakePage() {
  const images: string[] = [];
  const hints: { rel: string; as: string; href: string }[] = [];
  const page = {
    createElement: (tag: string) => {
      const element = { rel: '', as: '', href: '' };
      if (tag !== 'img') return element;
      return Object.defineProperty({}, 'src', { set: (url: string) => images.push(url) });
    },
    head: { append: (hint: (typeof hints)[number]) => hints.push(hint) },
  };
  return { images, hints, page: () => page as unknown as Document };
}

describe('preloader', () => {
  it('starts with the start scene, the opening film and what lies around it, each once', () => {
    const source = { ...game, start: { ...game.start, video: '/fixture/video/opening.mp4' } };
    const { images, hints, page } = fakePage();
    const preload = createPreloader(source, page);

    preload.start();
    preload.start();
    preload.around('hall');

    const photo = (id: string) => game.scenes[id]?.image;
    expect(images).toEqual(['hall', 'study', 'kitchen', 'landing'].map(photo));
    expect(hints).toEqual([
      { rel: 'prefetch', as: 'video', href: '/fixture/video/opening.mp4' },
      { rel: 'prefetch', as: 'video', href: game.transitions?.[0]?.video },
    ]);
  });

  it('ignores a scene the definition lacks', () => {
    const { images, page } = fakePage();
    const preload = createPreloader(game, page);
    preload.scene('attic');
    preload.around('attic');
    expect(images).toEqual([]);
  });
});
