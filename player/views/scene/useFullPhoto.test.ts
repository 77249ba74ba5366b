import { effectScope, nextTick, shallowRef } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useFullPhoto } from './useFullPhoto';

const scopes: ReturnType<typeof effectScope>[] = [];
afterEach(() => scopes.splice(0).forEach((scope) => scope.stop()));

/** Two scenes, the first with a full photo; decoding resolves when the test says. */
function setUp({ pixelRatio = 1, withFull = true } = {}) {
  const scenes = {
    a: { image: '/a.webp', imageFull: withFull ? '/a-full.webp' : undefined },
    b: { image: '/b.webp', imageFull: '/b-full.webp' },
  };
  const scene = shallowRef<keyof typeof scenes>('a');
  const stage = shallowRef({ width: 525, scale: 1 });
  const pending: ((decoded: boolean) => void)[] = [];
  const decode = vi.fn((_url: string) => new Promise<boolean>((resolve) => pending.push(resolve)));
  const scope = effectScope();
  scopes.push(scope);
  const full = scope.run(() =>
    useFullPhoto(
      () => scenes[scene.value],
      () => stage.value,
      { decode, pixelRatio: () => pixelRatio },
    ),
  )!;
  const zoom = async (scale: number) => {
    stage.value = { ...stage.value, scale };
    await nextTick();
  };
  const settle = async (decoded: boolean) => {
    pending.shift()?.(decoded);
    await nextTick();
    await nextTick();
  };
  return { full, decode, zoom, settle, scene };
}

describe('useFullPhoto', () => {
  it('keeps the first photo until zooming enlarges it, then shows the full one once decoded', async () => {
    const { full, decode, zoom, settle } = setUp();
    full.loaded(1792);
    await zoom(3.4);
    expect(decode).not.toHaveBeenCalled();
    await zoom(3.5);
    expect(decode).toHaveBeenCalledExactlyOnceWith('/a-full.webp');
    expect(full.photo.value).toBe('/a.webp');
    await settle(true);
    expect(full.photo.value).toBe('/a-full.webp');
    // zooming out keeps the sharper photo, and the full one's own width asks for nothing more
    full.loaded(3584);
    await zoom(1);
    await zoom(4);
    expect(full.photo.value).toBe('/a-full.webp');
    expect(decode).toHaveBeenCalledOnce();
  });

  it('counts the screen pixel ratio', async () => {
    const { full, decode, zoom } = setUp({ pixelRatio: 2 });
    full.loaded(1792);
    await zoom(1.75);
    expect(decode).toHaveBeenCalledOnce();
  });

  it('asks for nothing before the first photo has loaded, or for a scene without a full photo', async () => {
    const bare = setUp({ withFull: false });
    bare.full.loaded(1792);
    await bare.zoom(4);
    const early = setUp();
    await early.zoom(4);
    expect(bare.decode).not.toHaveBeenCalled();
    expect(early.decode).not.toHaveBeenCalled();
  });

  it('keeps the first photo when the full one fails, without asking again', async () => {
    const { full, decode, zoom, settle } = setUp();
    full.loaded(1792);
    await zoom(4);
    await settle(false);
    await zoom(3.9);
    expect(full.photo.value).toBe('/a.webp');
    expect(decode).toHaveBeenCalledOnce();
  });

  it('drops a full photo still decoding when the scene changes', async () => {
    const { full, decode, zoom, settle, scene } = setUp();
    full.loaded(1792);
    await zoom(4);
    scene.value = 'b';
    await zoom(1);
    await settle(true);
    expect(full.photo.value).toBe('/b.webp');
    full.loaded(1792);
    await zoom(4);
    expect(decode).toHaveBeenLastCalledWith('/b-full.webp');
  });
});
