// What the offline worker keeps, by rule: pure, so the rules are tested without a worker.

/** Every cache of the player is named with this and its build id. */
export const cachePrefix = 'lumo-';

export const cacheName = (build: string): string => `${cachePrefix}${build}`;

/** The player's caches of other builds, which go once this build takes over. */
export const staleCaches = (names: readonly string[], build: string): string[] =>
  names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName(build));

/** Media and other hashed files never change under their name, so the first answer is kept. */
export function keptOnFirstUse(url: URL, origin: string): boolean {
  return url.origin === origin && url.pathname.startsWith('/assets/');
}

/** What the worker's messages may ask of it. */
export type WorkerMessage = { type: 'keep'; urls: string[] } | { type: 'take-over' };

export function readMessage(data: unknown): WorkerMessage | undefined {
  if (typeof data !== 'object' || data === null) return undefined;
  const { type, urls } = data as { type?: unknown; urls?: unknown };
  if (type === 'take-over') return { type };
  if (type === 'keep' && Array.isArray(urls) && urls.every((url) => typeof url === 'string')) {
    return { type, urls };
  }
  return undefined;
}

/** One byte range of a body, both ends inclusive. */
export interface ByteRange {
  first: number;
  last: number;
}

/**
 * A Range header against a kept body of `size` bytes: a single "bytes=first-last", "first-" or
 * "-suffix" range, its end cut to the body. 'whole' for anything else; 'unsatisfiable' past the end.
 */
export function byteRange(header: string, size: number): ByteRange | 'whole' | 'unsatisfiable' {
  const match = /^\s*bytes\s*=\s*(\d*)\s*-\s*(\d*)\s*$/i.exec(header);
  if (match === null) return 'whole';
  const [, firstText = '', lastText = ''] = match;
  if (firstText === '') {
    if (lastText === '') return 'whole';
    const suffix = Number(lastText);
    if (suffix === 0 || size === 0) return 'unsatisfiable';
    return { first: size - Math.min(suffix, size), last: size - 1 };
  }
  const first = Number(firstText);
  const last = lastText === '' ? undefined : Number(lastText);
  if (last !== undefined && last < first) return 'whole';
  if (first >= size) return 'unsatisfiable';
  return { first, last: Math.min(last ?? size - 1, size - 1) };
}
