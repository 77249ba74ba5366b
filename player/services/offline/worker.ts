// The web player's offline worker, bundled on its own into a classic script at the page's side. It
// serves one build from one cache: the page and its code, style and fonts kept at install, every
// other hashed file kept the first time it is used. A new build waits until the page lets it take over.
import { byteRange, cacheName, keptOnFirstUse, readMessage, staleCaches } from './cachePlan';
import type { OfflineBuild } from './types';

// The few worker interfaces used here; the project's type library is the page's, not a worker's.
interface ExtendableEvent extends Event {
  waitUntil(promise: Promise<unknown>): void;
}
interface FetchEvent extends ExtendableEvent {
  readonly request: Request;
  respondWith(response: Promise<Response>): void;
}
interface MessageFromPage extends ExtendableEvent {
  readonly data: unknown;
}
interface WorkerScope {
  readonly location: Location;
  skipWaiting(): Promise<void>;
  readonly clients: { claim(): Promise<void> };
  addEventListener(type: 'install' | 'activate', listener: (event: ExtendableEvent) => void): void;
  addEventListener(type: 'fetch', listener: (event: FetchEvent) => void): void;
  addEventListener(type: 'message', listener: (event: MessageFromPage) => void): void;
}

// Written in front of this script by the build.
declare const lumoOfflineBuild: OfflineBuild;

const scope = globalThis as unknown as WorkerScope;
const { build, page, precache } = lumoOfflineBuild;
const origin = scope.location.origin;
const pageUrl = new URL(page, origin);
const open = () => caches.open(cacheName(build));

scope.addEventListener('install', (event) => {
  event.waitUntil(open().then((cache) => cache.addAll([page, ...precache])));
});

scope.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(staleCaches(names, build).map((name) => caches.delete(name))))
      .then(() => scope.clients.claim()),
  );
});

scope.addEventListener('message', (event) => {
  const message = readMessage(event.data);
  if (message?.type === 'take-over') event.waitUntil(scope.skipWaiting());
  else if (message?.type === 'keep') event.waitUntil(keep(message.urls));
});

scope.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (request.mode === 'navigate') {
    if (isPlayerPage(url)) event.respondWith(answerPage(request));
  } else if (keptOnFirstUse(url, origin)) {
    event.respondWith(answer(request));
  }
});

function isPlayerPage(url: URL): boolean {
  return (
    url.origin === origin &&
    (url.pathname === pageUrl.pathname || url.pathname === `${pageUrl.pathname}index.html`)
  );
}

// The page of this build, whatever its address's query; the network only when it was never kept.
async function answerPage(request: Request): Promise<Response> {
  const kept = await (await open()).match(page);
  return kept ?? fetch(request);
}

async function answer(request: Request): Promise<Response> {
  const whole = await kept(request.url);
  const range = request.headers.get('range');
  return range === null ? whole : slice(whole, range);
}

// The whole file, from the cache or else fetched whole (a partial answer cannot be kept) and kept.
async function kept(url: string): Promise<Response> {
  const cache = await open();
  const found = await cache.match(url);
  if (found !== undefined) return found;
  const fresh = await fetch(url);
  if (fresh.status === 200) await cache.put(url, fresh.clone());
  return fresh;
}

async function keep(urls: readonly string[]): Promise<void> {
  const wanted = urls.map((url) => new URL(url, origin)).filter((url) => keptOnFirstUse(url, origin));
  await Promise.all(wanted.map((url) => kept(url.href)));
}

// Media elements ask for ranges; the kept file answers them itself, so films also play offline.
async function slice(whole: Response, header: string): Promise<Response> {
  if (whole.status !== 200) return whole;
  const body = await whole.blob();
  const range = byteRange(header, body.size);
  const headers = new Headers(whole.headers);
  headers.delete('content-encoding');
  headers.delete('content-length');
  if (range === 'whole') return new Response(body, { status: 200, headers });
  if (range === 'unsatisfiable') {
    headers.set('content-range', `bytes */${body.size}`);
    return new Response(null, { status: 416, headers });
  }
  headers.set('content-range', `bytes ${range.first}-${range.last}/${body.size}`);
  return new Response(body.slice(range.first, range.last + 1), { status: 206, headers });
}
