// @vitest-environment happy-dom
import { mount, type VueWrapper } from '@vue/test-utils';
import { defineComponent, h, nextTick, ref } from 'vue';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Runtime } from '../../runtime';
import { fixtureGame } from '../../../tests/fixtures';
import { fixtureRuntime, inPlay } from '../../../tests/fixtures/runtime';
import type { PreparedFilm } from '../../services/media';
import type { MeasurePhoto } from './photo';
import { useSceneChange } from './useSceneChange';

type Change = ReturnType<typeof useSceneChange>;

const mounted: VueWrapper[] = [];
let still = false;
let onChange: ReturnType<typeof vi.fn<() => void>>;

beforeEach(() => {
  vi.useFakeTimers();
  still = false;
  onChange = vi.fn<() => void>();
});
afterEach(() => {
  mounted.splice(0).forEach((wrapper) => wrapper.unmount());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const photo = (scene: string) => fixtureGame.scenes[scene]!.image;

/** Photos by address: an aspect after a delay, or a failure. */
function photos(table: Record<string, { aspect?: number; after?: number }>) {
  return vi.fn(
    (url: string) =>
      new Promise<number | undefined>((resolve) => {
        const entry = Object.entries(table).find(([scene]) => photo(scene) === url)?.[1] ?? {};
        setTimeout(() => resolve(entry.aspect), entry.after ?? 0);
      }),
  );
}

function mountChange(
  runtime: Runtime,
  measure: MeasurePhoto,
): Change & { clipVideo: () => HTMLVideoElement | undefined } {
  let change!: Change;
  const clipSlot = ref<HTMLElement>();
  const Harness = defineComponent({
    setup() {
      change = useSceneChange({ runtime, still: () => still, clipSlot, onChange, measure });
      return () => h('main', change.clip.value ? [h('div', { ref: clipSlot })] : []);
    },
  });
  const wrapper = mount(Harness, { attachTo: document.body });
  mounted.push(wrapper);
  // The clip as the page shows it: the element put in its slot.
  const clipVideo = () => wrapper.element.querySelector('video') ?? undefined;
  return Object.assign(change, { clipVideo });
}

/** Films the preloader hands over, loaded as far as `readyState`, each with its release recorded. */
function handedFilms(runtime: Runtime, readyState = 0) {
  const films: PreparedFilm[] = [];
  vi.spyOn(runtime.preload, 'takeFilm').mockImplementation((url) => {
    const film = { url, element: document.createElement('video'), release: vi.fn() };
    Object.defineProperty(film.element, 'readyState', { value: readyState });
    films.push(film);
    return film;
  });
  return films;
}

function playing(scene = 'hall') {
  const { runtime } = fixtureRuntime();
  inPlay(runtime, { scene });
  const around = vi.spyOn(runtime.preload, 'around').mockImplementation(() => {});
  return { runtime, around };
}

async function goTo(runtime: Runtime, scene: string) {
  runtime.state.value = { ...runtime.state.value, scene };
  await nextTick();
}

describe('first scene', () => {
  it('is pending until its photo is measured, then shown and announced', async () => {
    const { runtime, around } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75, after: 100 } }));
    expect(change.pending.value).toBe(true);
    expect(change.shown.value).toBe('');
    await vi.advanceTimersByTimeAsync(100);
    expect(change.shown.value).toBe('hall');
    expect(change.pending.value).toBe(false);
    expect(runtime.shownScene.value).toBe('hall');
    expect(around).toHaveBeenCalledWith('hall');
    expect(onChange).toHaveBeenCalledTimes(1);
  });

  it('writes the measured aspect to the runtime', async () => {
    const { runtime } = playing('desk');
    mountChange(runtime, photos({ desk: { aspect: 0.853 } }));
    await vi.advanceTimersByTimeAsync(0);
    expect(runtime.sceneAspect.value).toBe(0.853);
  });
});

describe('changes', () => {
  it('cross-fades between photos of one shape for 280 ms', async () => {
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, kitchen: { aspect: 0.7504 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'kitchen');
    await vi.advanceTimersByTimeAsync(0);
    expect(change.layers.value.map(({ scene, leaving }) => [scene, leaving])).toEqual([
      ['kitchen', false],
      ['hall', true],
    ]);
    await vi.advanceTimersByTimeAsync(279);
    expect(change.layers.value).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(change.layers.value.map(({ scene }) => scene)).toEqual(['kitchen']);
  });

  it('keeps the leaving layer’s key, so its drawing is reused', async () => {
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, kitchen: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    const key = change.layers.value[0]!.key;
    await goTo(runtime, 'kitchen');
    await vi.advanceTimersByTimeAsync(0);
    expect(change.layers.value[1]!.key).toBe(key);
  });

  it('cuts between photos of different shapes', async () => {
    const { runtime } = playing('study');
    const change = mountChange(runtime, photos({ study: { aspect: 0.75 }, desk: { aspect: 0.853 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'desk');
    await vi.advanceTimersByTimeAsync(0);
    expect(change.layers.value.map(({ scene }) => scene)).toEqual(['desk']);
    expect(change.aspect.value).toBe(0.853);
  });

  it('cuts under reduced motion', async () => {
    still = true;
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, kitchen: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'kitchen');
    await vi.advanceTimersByTimeAsync(0);
    expect(change.layers.value.map(({ scene }) => scene)).toEqual(['kitchen']);
  });

  it('never shows a scene whose change was superseded', async () => {
    const { runtime } = playing();
    const change = mountChange(
      runtime,
      photos({
        hall: { aspect: 0.75 },
        kitchen: { aspect: 0.75, after: 500 },
        study: { aspect: 0.75, after: 100 },
      }),
    );
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'kitchen');
    await goTo(runtime, 'study');
    const seen: string[] = [];
    for (let ms = 0; ms < 1000; ms += 50) {
      await vi.advanceTimersByTimeAsync(50);
      seen.push(change.shown.value);
    }
    expect(seen).not.toContain('kitchen');
    expect(change.shown.value).toBe('study');
  });

  it('shows the spinner after 300 ms pending, and drops it once shown', async () => {
    const { runtime } = playing();
    const change = mountChange(
      runtime,
      photos({ hall: { aspect: 0.75 }, kitchen: { aspect: 0.75, after: 1000 } }),
    );
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'kitchen');
    await vi.advanceTimersByTimeAsync(299);
    expect(change.slow.value).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(change.slow.value).toBe(true);
    await vi.advanceTimersByTimeAsync(700);
    expect(change.slow.value).toBe(false);
    expect(change.pending.value).toBe(false);
  });
});

describe('failed photos', () => {
  it('tries three times, a second apart, then shows the scene with its failure marked', async () => {
    const { runtime } = playing();
    const measure = vi.fn(async () => undefined);
    const change = mountChange(runtime, measure);
    await vi.advanceTimersByTimeAsync(1999);
    expect(measure).toHaveBeenCalledTimes(2);
    expect(change.pending.value).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    expect(measure).toHaveBeenCalledTimes(3);
    expect(change.shown.value).toBe('hall');
    expect(change.failed.value).toBe('hall');
    expect(change.aspect.value).toBe(0.75);
    expect(change.pending.value).toBe(false);
  });

  it('recovers on retry without a scene change, fetching the layer afresh', async () => {
    const { runtime } = playing();
    let online = false;
    const measure = vi.fn(async () => (online ? 0.75 : undefined));
    const change = mountChange(runtime, measure);
    await vi.advanceTimersByTimeAsync(2000);
    const key = change.layers.value[0]!.key;
    await change.retry();
    expect(change.failed.value).toBe('hall');
    online = true;
    await change.retry();
    expect(change.failed.value).toBe('');
    expect(change.layers.value[0]!.key).not.toBe(key);
    expect(onChange).toHaveBeenCalledTimes(1);
  });

  it('retries when the network comes back', async () => {
    const { runtime } = playing();
    let online = false;
    const measure = vi.fn(async () => (online ? 0.75 : undefined));
    const change = mountChange(runtime, measure);
    await vi.advanceTimersByTimeAsync(2000);
    online = true;
    window.dispatchEvent(new Event('online'));
    await vi.advanceTimersByTimeAsync(0);
    expect(measure).toHaveBeenCalledTimes(4);
    expect(change.failed.value).toBe('');
  });
});

describe('transition clips', () => {
  function clipPlayback() {
    const play = vi.spyOn(HTMLMediaElement.prototype, 'play').mockResolvedValue(undefined);
    return { play };
  }

  it('plays load, in, play, out and shows the new scene only after the clip', async () => {
    const { play } = clipPlayback();
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await nextTick();
    expect(change.clip.value?.phase).toBe('load');
    expect(change.slow.value).toBe(false);
    const video = change.clipVideo()!;
    video.dispatchEvent(new Event('loadeddata'));
    await vi.advanceTimersByTimeAsync(0);
    expect(change.clip.value?.phase).toBe('in');
    await vi.advanceTimersByTimeAsync(400);
    expect(change.clip.value?.phase).toBe('play');
    expect(play).toHaveBeenCalledTimes(1);
    expect(change.shown.value).toBe('hall');
    // No duration known: given up 2000 ms after the start.
    await vi.advanceTimersByTimeAsync(1999);
    expect(change.shown.value).toBe('hall');
    video.dispatchEvent(new Event('ended'));
    await vi.advanceTimersByTimeAsync(0);
    expect(change.shown.value).toBe('landing');
    expect(change.clip.value?.phase).toBe('out');
    expect(change.layers.value.map(({ scene }) => scene)).toEqual(['landing']);
    await vi.advanceTimersByTimeAsync(400);
    expect(change.clip.value).toBeUndefined();
  });

  it('goes on without a clip that reports an error while loading', async () => {
    clipPlayback();
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await nextTick();
    const video = change.clipVideo()!;
    Object.defineProperty(video, 'error', { value: { code: 4 }, configurable: true });
    video.dispatchEvent(new Event('error'));
    await vi.advanceTimersByTimeAsync(0);
    expect(change.clip.value).toBeUndefined();
    expect(change.shown.value).toBe('landing');
  });

  it('ends the play at once when the start is refused', async () => {
    vi.spyOn(HTMLMediaElement.prototype, 'play').mockRejectedValue(new Error('NotAllowedError'));
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await nextTick();
    change.clipVideo()!.dispatchEvent(new Event('loadeddata'));
    await vi.advanceTimersByTimeAsync(400);
    await vi.advanceTimersByTimeAsync(0);
    expect(change.shown.value).toBe('landing');
    expect(change.clip.value?.phase).toBe('out');
  });

  it("plays the film the preloader prepared in the clip's slot, and releases it once gone", async () => {
    clipPlayback();
    const { runtime } = playing();
    const films = handedFilms(runtime);
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await nextTick();
    expect(films.map(({ url }) => url)).toEqual([fixtureGame.transitions![0]!.video]);
    const [film] = films;
    expect(change.clipVideo()).toBe(film!.element);
    expect(film!.element.className).toBe('clip load');
    expect(film!.element.hasAttribute('data-transition')).toBe(true);
    film!.element.dispatchEvent(new Event('loadeddata'));
    await vi.advanceTimersByTimeAsync(400);
    expect(film!.element.className).toBe('clip play');
    expect(film!.release).not.toHaveBeenCalled();
    film!.element.dispatchEvent(new Event('ended'));
    await vi.advanceTimersByTimeAsync(400);
    expect(change.clipVideo()).toBeUndefined();
    expect(film!.release).toHaveBeenCalledTimes(1);
  });

  it('fades a film in at once when its first frame is already decoded', async () => {
    clipPlayback();
    const { runtime } = playing();
    const films = handedFilms(runtime, 2);
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await vi.advanceTimersByTimeAsync(0);
    expect(films).toHaveLength(1);
    expect(change.clip.value?.phase).toBe('in');
  });

  it.each([
    ['the change is superseded', async (runtime: Runtime) => goTo(runtime, 'hall')],
    ['the view goes', async () => mounted.splice(0).forEach((wrapper) => wrapper.unmount())],
  ])('releases the film while it loads when %s', async (_, interrupt) => {
    clipPlayback();
    const { runtime } = playing();
    const films = handedFilms(runtime);
    mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    await nextTick();
    expect(films[0]!.release).not.toHaveBeenCalled();
    await interrupt(runtime);
    await vi.advanceTimersByTimeAsync(0);
    expect(films[0]!.release).toHaveBeenCalledTimes(1);
  });

  it('plays the opening clip once and clears the opening', async () => {
    clipPlayback();
    const { runtime } = fixtureRuntime({
      source: { ...fixtureGame, start: { ...fixtureGame.start, video: '/opening.mp4' } },
    });
    inPlay(runtime);
    runtime.opening.value = true;
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 } }));
    await nextTick();
    expect(change.clip.value?.video).toBe('/opening.mp4');
    expect(runtime.opening.value).toBe(false);
  });

  it('plays no clip under reduced motion', async () => {
    still = true;
    const { play } = clipPlayback();
    const { runtime } = playing();
    const change = mountChange(runtime, photos({ hall: { aspect: 0.75 }, landing: { aspect: 0.75 } }));
    await vi.advanceTimersByTimeAsync(0);
    await goTo(runtime, 'landing');
    expect(change.clip.value).toBeUndefined();
    await vi.advanceTimersByTimeAsync(0);
    expect(change.shown.value).toBe('landing');
    expect(play).not.toHaveBeenCalled();
  });
});
