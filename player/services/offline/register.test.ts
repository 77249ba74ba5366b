import { describe, expect, test, vi } from 'vitest';
import { makeGame } from '../../../tests/fixtures/factories';
import { firstSceneMedia, keepOffline } from './register';

// A worker, a registration and a container as far as the page's side uses them.
class FakeWorker extends EventTarget {
  state = 'installing';
  postMessage = vi.fn();
  become(state: string) {
    this.state = state;
    this.dispatchEvent(new Event('statechange'));
  }
}

function fakeContainer(options: { controlled: boolean; waiting?: FakeWorker }) {
  const registration = Object.assign(new EventTarget(), {
    waiting: options.waiting ?? null,
    installing: null as FakeWorker | null,
    active: new FakeWorker(),
  });
  const container = Object.assign(new EventTarget(), {
    controller: options.controlled ? new FakeWorker() : null,
    register: vi.fn(async () => registration),
    ready: Promise.resolve(registration),
  });
  const install = (worker: FakeWorker) => {
    registration.installing = worker;
    registration.dispatchEvent(new Event('updatefound'));
    worker.become('installed');
  };
  return { container, registration, install, asContainer: container as unknown as ServiceWorkerContainer };
}

const settle = () => new Promise((done) => setTimeout(done, 0));
const options = { url: '/game/sw.js', keep: ['/assets/hall.webp'], reload: vi.fn() };

describe('the offline worker from the page', () => {
  test('hands the running worker the media to keep', async () => {
    const { asContainer, registration, container } = fakeContainer({ controlled: false });
    keepOffline(asContainer, options);
    await settle();
    expect(container.register).toHaveBeenCalledWith('/game/sw.js');
    expect(registration.active.postMessage).toHaveBeenCalledWith({
      type: 'keep',
      urls: ['/assets/hall.webp'],
    });
  });

  test.each([
    ['a first install', false, false],
    ['an update found while the page runs', true, true],
  ])('%s is offered: %s', async (_case, controlled, offered) => {
    const { asContainer, install } = fakeContainer({ controlled });
    const offer = keepOffline(asContainer, options);
    await settle();
    install(new FakeWorker());
    expect(offer.ready.value).toBe(offered);
  });

  test('an update that waits from an earlier visit is offered at start', async () => {
    const { asContainer } = fakeContainer({ controlled: true, waiting: new FakeWorker() });
    const offer = keepOffline(asContainer, options);
    await settle();
    expect(offer.ready.value).toBe(true);
  });

  test('reloading lets the waiting build take over and loads the page once it has', async () => {
    const reload = vi.fn();
    const waiting = new FakeWorker();
    const { asContainer, container } = fakeContainer({ controlled: true, waiting });
    const offer = keepOffline(asContainer, { ...options, reload });
    await settle();
    offer.reload();
    expect(waiting.postMessage).toHaveBeenCalledWith({ type: 'take-over' });
    expect(reload).not.toHaveBeenCalled();
    container.dispatchEvent(new Event('controllerchange'));
    container.dispatchEvent(new Event('controllerchange'));
    expect(reload).toHaveBeenCalledTimes(1);
  });

  test('a refused registration costs only offline play', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { asContainer, container } = fakeContainer({ controlled: false });
    container.register.mockRejectedValueOnce(new Error('blocked'));
    const offer = keepOffline(asContainer, options);
    await settle();
    expect(offer.ready.value).toBe(false);
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});

test("the first scene's media: the introduction's picture, the scene and its film", () => {
  const game = makeGame({
    start: { scene: 'a', video: '/assets/wake.mp4' },
    intro: { heading: 'h', background: '/assets/intro.webp', pages: [], finish: 'f' },
  });
  expect(firstSceneMedia(game)).toEqual(['/assets/intro.webp', '/test/scene.webp', '/assets/wake.mp4']);
});
