// Addresses the page's media elements can play. The desktop window's pages come from the shell's own
// URL scheme, whose media the web view cannot play; the same bytes play from a blob URL. Pages served
// over HTTP play media from where they lie.

export interface MediaSources {
  /** True when every address plays as it is, so no blob is ever made. */
  readonly direct: boolean;
  /**
   * An address that plays `url`: its blob URL, or `url` itself when it plays directly or its bytes could
   * not be read (the element then reports the error as it would have). Holds the blob until `release`.
   */
  acquire(url: string): Promise<string>;
  /** Gives one hold on `url` back; its blob URL is revoked once no hold is left. */
  release(url: string): void;
}

export type LoadBlob = (url: string) => Promise<Blob>;

const fetchBlob: LoadBlob = async (url) => {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: status ${response.status}`);
  return response.blob();
};

/** Whether media play from their own addresses on a page loaded over `protocol` ("https:"). */
export function playsOwnAddresses(protocol: string | undefined): boolean {
  return protocol === undefined || protocol === 'http:' || protocol === 'https:';
}

interface Held {
  holds: number;
  address: Promise<string>;
}

export function createMediaSources(
  direct: boolean,
  load: LoadBlob = fetchBlob,
  blobUrls: Pick<typeof URL, 'createObjectURL' | 'revokeObjectURL'> = URL,
): MediaSources {
  if (direct) return { direct, acquire: (url) => Promise.resolve(url), release: () => undefined };

  const held = new Map<string, Held>();
  /** Holds still out on a source whose read failed: their releases must not count against a newer read. */
  const orphaned = new Map<string, number>();
  return {
    direct,
    acquire(url) {
      let entry = held.get(url);
      if (entry === undefined) {
        const created: Held = {
          holds: 0,
          address: load(url).then(
            (blob) => blobUrls.createObjectURL(blob),
            () => {
              // Not kept: the next hold reads the bytes again.
              if (held.get(url) === created) {
                held.delete(url);
                orphaned.set(url, (orphaned.get(url) ?? 0) + created.holds);
              }
              return url;
            },
          ),
        };
        entry = created;
        held.set(url, entry);
      }
      entry.holds += 1;
      return entry.address;
    },
    release(url) {
      const orphans = orphaned.get(url) ?? 0;
      if (orphans > 0) {
        if (orphans === 1) orphaned.delete(url);
        else orphaned.set(url, orphans - 1);
        return;
      }
      const entry = held.get(url);
      if (entry === undefined) return;
      entry.holds -= 1;
      if (entry.holds > 0) return;
      held.delete(url);
      void entry.address.then((address) => {
        if (address !== url) blobUrls.revokeObjectURL(address);
      });
    },
  };
}

/** The page's own, chosen by how the page was loaded. */
export const mediaSources: MediaSources = createMediaSources(
  playsOwnAddresses(globalThis.location?.protocol),
);
