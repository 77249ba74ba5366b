import { effectScope, nextTick, shallowRef } from 'vue';
import { afterEach, describe, expect, it } from 'vitest';
import { useFullPhoto } from './useFullPhoto';

const scopes: ReturnType<typeof effectScope>[] = [];
afterEach(() => scopes.splice(0).forEach((scope) => scope.stop()));

/** Two scenes, the first with a full photo unless told otherwise, on a stage 525 px wide. */
function setUp({ pixelRatio = 1, withFull = true } = {}) {
  const scenes = {
    a: { image: '/a.webp', imageFull: withFull ? '/a-full.webp' : undefined },
    b: { image: '/b.webp', imageFull: '/b-full.webp' },
  };
  const scene = shallowRef<keyof typeof scenes>('a');
  const stage = shallowRef({ width: 525, scale: 1 });
  const scope = effectScope();
  scopes.push(scope);
  const photo = scope.run(() =>
    useFullPhoto(
      () => scenes[scene.value],
      () => stage.value,
      () => pixelRatio,
    ),
  )!;
  const zoom = async (scale: number) => {
    stage.value = { ...stage.value, scale };
    await nextTick();
  };
  return { photo, zoom, scene };
}

describe('useFullPhoto', () => {
  it('asks for the full photo once zooming enlarges the first, and shows it once loaded', async () => {
    const { photo, zoom } = setUp();
    photo.firstLoaded(1792);
    await zoom(3.4);
    expect(photo.full.value).toBeUndefined();
    await zoom(3.5);
    expect(photo.full.value).toBe('/a-full.webp');
    expect(photo.shown.value).toBe(false);
    photo.fullLoaded();
    expect(photo.shown.value).toBe(true);
    // zooming out keeps the sharper photo
    await zoom(1);
    expect([photo.full.value, photo.shown.value]).toEqual(['/a-full.webp', true]);
  });

  it('counts the screen pixel ratio', async () => {
    const { photo, zoom } = setUp({ pixelRatio: 2 });
    photo.firstLoaded(1792);
    await zoom(1.7);
    expect(photo.full.value).toBeUndefined();
    await zoom(1.75);
    expect(photo.full.value).toBe('/a-full.webp');
  });

  it('asks for nothing before the first photo has loaded, or for a scene without a full photo', async () => {
    const bare = setUp({ withFull: false });
    bare.photo.firstLoaded(1792);
    await bare.zoom(4);
    const early = setUp();
    await early.zoom(4);
    expect(bare.photo.full.value).toBeUndefined();
    expect(early.photo.full.value).toBeUndefined();
  });

  it('leaves the first photo when the full one fails, without asking again', async () => {
    const { photo, zoom } = setUp();
    photo.firstLoaded(1792);
    await zoom(4);
    photo.fullFailed();
    await zoom(3.9);
    expect([photo.full.value, photo.shown.value]).toEqual([undefined, false]);
  });

  it('starts over for the next scene, ignoring a late load of the last full photo', async () => {
    const { photo, zoom, scene } = setUp();
    photo.firstLoaded(1792);
    await zoom(4);
    scene.value = 'b';
    await zoom(1);
    photo.fullLoaded();
    expect([photo.full.value, photo.shown.value]).toEqual([undefined, false]);
    photo.firstLoaded(1792);
    await zoom(4);
    expect(photo.full.value).toBe('/b-full.webp');
  });
});
