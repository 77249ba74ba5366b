import { effectScope, nextTick, shallowRef } from 'vue';
import { describe, expect, it, vi } from 'vitest';
import { createMediaSources, playsOwnAddresses } from './mediaSources';
import { useMediaAddress } from './useMediaAddress';

/** Blob URLs as a page would make them, numbered, with every revocation recorded. */
function fakeBlobUrls() {
  let made = 0;
  const revoked: string[] = [];
  return {
    revoked,
    createObjectURL: vi.fn((blob: Blob) => `blob:lumo://game/${++made}-${blob.size}`),
    revokeObjectURL: vi.fn((address: string) => void revoked.push(address)),
  };
}

const bytesOf = (url: string) => Promise.resolve(new Blob([url]));

describe('media sources', () => {
  it.each([
    ['http:', true],
    ['https:', true],
    [undefined, true],
    ['lumo:', false],
    ['file:', false],
  ])('over %s, media play from their own addresses: %s', (protocol, direct) => {
    expect(playsOwnAddresses(protocol)).toBe(direct);
  });

  it('hands addresses back as they are when they play directly, reading nothing', async () => {
    const load = vi.fn(bytesOf);
    const sources = createMediaSources(true, load);
    await expect(sources.acquire('/assets/film-1.mp4')).resolves.toBe('/assets/film-1.mp4');
    sources.release('/assets/film-1.mp4');
    expect(load).not.toHaveBeenCalled();
  });

  it('reads each source once, shares its blob and revokes it when the last hold goes', async () => {
    const urls = fakeBlobUrls();
    const load = vi.fn(bytesOf);
    const sources = createMediaSources(false, load, urls);
    const first = await sources.acquire('/assets/film-1.mp4');
    const second = await sources.acquire('/assets/film-1.mp4');
    expect(first).toMatch(/^blob:/);
    expect(second).toBe(first);
    expect(load).toHaveBeenCalledTimes(1);

    sources.release('/assets/film-1.mp4');
    await Promise.resolve();
    expect(urls.revoked).toEqual([]);
    sources.release('/assets/film-1.mp4');
    await vi.waitFor(() => expect(urls.revoked).toEqual([first]));

    // Released for good: the next hold reads the bytes again, into a new blob.
    const again = await sources.acquire('/assets/film-1.mp4');
    expect(load).toHaveBeenCalledTimes(2);
    expect(again).not.toBe(first);
  });

  it('revokes a blob whose bytes arrive only after its last hold went', async () => {
    const urls = fakeBlobUrls();
    let arrive: (blob: Blob) => void = () => undefined;
    const sources = createMediaSources(false, () => new Promise((resolve) => (arrive = resolve)), urls);
    const address = sources.acquire('/assets/voice-1.mp3');
    sources.release('/assets/voice-1.mp3');
    arrive(new Blob(['mp3']));
    const made = await address;
    await vi.waitFor(() => expect(urls.revoked).toEqual([made]));
  });

  it('keeps a blob read after a failed read until its own hold goes, not the failed one', async () => {
    const urls = fakeBlobUrls();
    let fails = true;
    const load = vi.fn((url: string) => (fails ? Promise.reject(new Error('offline')) : bytesOf(url)));
    const sources = createMediaSources(false, load, urls);
    await expect(sources.acquire('/assets/film-1.mp4')).resolves.toBe('/assets/film-1.mp4');
    fails = false;
    const blob = await sources.acquire('/assets/film-1.mp4');

    // The element that got the failed address lets go of it: the blob still plays elsewhere.
    sources.release('/assets/film-1.mp4');
    await Promise.resolve();
    expect(urls.revoked).toEqual([]);
    sources.release('/assets/film-1.mp4');
    await vi.waitFor(() => expect(urls.revoked).toEqual([blob]));
  });

  it('gives the address itself when its bytes cannot be read, and reads them again next time', async () => {
    const urls = fakeBlobUrls();
    const load = vi.fn((url: string) => Promise.reject(new Error(`${url}: status 500`)));
    const sources = createMediaSources(false, load, urls);
    await expect(sources.acquire('/assets/missing.mp4')).resolves.toBe('/assets/missing.mp4');
    sources.release('/assets/missing.mp4');
    sources.release('/assets/never-held.mp4');
    await sources.acquire('/assets/missing.mp4');
    expect(load).toHaveBeenCalledTimes(2);
    await Promise.resolve();
    expect(urls.revokeObjectURL).not.toHaveBeenCalled();
  });
});

describe('media address of a view', () => {
  it('follows its source, giving back each blob it leaves and the last when the view goes', async () => {
    const urls = fakeBlobUrls();
    const sources = createMediaSources(false, bytesOf, urls);
    const source = shallowRef<string | undefined>('/assets/a.mp4');
    const scope = effectScope();
    const address = scope.run(() => useMediaAddress(() => source.value, sources))!;
    expect(address.value).toBeUndefined();
    await vi.waitFor(() => expect(address.value).toMatch(/^blob:/));
    const first = address.value;

    source.value = '/assets/b.mp4';
    await nextTick();
    await vi.waitFor(() => expect(address.value).toMatch(/^blob:/));
    expect(address.value).not.toBe(first);
    await vi.waitFor(() => expect(urls.revoked).toEqual([first]));

    const second = address.value;
    scope.stop();
    await vi.waitFor(() => expect(urls.revoked).toEqual([first, second]));
  });

  it('drops a blob that arrives after its source changed', async () => {
    const urls = fakeBlobUrls();
    const arrivals = new Map<string, (blob: Blob) => void>();
    const sources = createMediaSources(
      false,
      (url) => new Promise((resolve) => arrivals.set(url, resolve)),
      urls,
    );
    const source = shallowRef<string | undefined>('/assets/slow.mp4');
    const scope = effectScope();
    const address = scope.run(() => useMediaAddress(() => source.value, sources))!;
    source.value = undefined;
    await nextTick();
    arrivals.get('/assets/slow.mp4')!(new Blob(['late']));
    await vi.waitFor(() => expect(urls.revoked).toHaveLength(1));
    expect(address.value).toBeUndefined();
    scope.stop();
  });

  it('sets a directly playable address at once', () => {
    const source = shallowRef('/assets/a.mp4');
    const scope = effectScope();
    const address = scope.run(() => useMediaAddress(() => source.value, createMediaSources(true)))!;
    expect(address.value).toBe('/assets/a.mp4');
    scope.stop();
  });
});
