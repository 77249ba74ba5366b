// The scene on screen and how it changes: photo measuring with retries, transition clips in four
// phases, cross-fades between photos of one shape, the pending state and its spinner.
import { computed, nextTick, onBeforeUnmount, onMounted, ref, shallowRef, watch, type Ref } from 'vue';
import type { Runtime } from '../../runtime';
import type { PreparedFilm } from '../../services/media';
import { durationMs } from '../foundation';
import { defaultAspect, sameShapeTolerance, timings } from './constants';
import { loadPhoto, measurePhoto, type MeasurePhoto } from './photo';

export type ClipPhase = 'load' | 'in' | 'play' | 'out';

export interface TransitionClip {
  video: string;
  phase: ClipPhase;
  /** The scene change that plays it. */
  change: number;
  /** Its element, prepared ahead by the preloader where it could be. */
  film: PreparedFilm;
}

/** A drawn scene layer; the key changes when its photo is fetched afresh. */
export interface LayerEntry {
  scene: string;
  key: string;
}

export interface SceneChangeOptions {
  runtime: Runtime;
  /** Reduced motion: no clips, no fades. */
  still: () => boolean;
  /** Where the transition clip's element is put while it plays, once drawn. */
  clipSlot: Readonly<Ref<HTMLElement | undefined>>;
  /** Called as each change starts, to drop the zoom, the label and the hover. */
  onChange: () => void;
  measure?: MeasurePhoto;
}

const refusedEvent = 'lumo-play-refused';
/** `HTMLMediaElement.HAVE_CURRENT_DATA`: the clip has a frame to show. */
const haveCurrentData = 2;

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Resolves with the first of the events, or `timeout` after the given time. */
function firstEvent(element: HTMLElement, names: string[], timeoutMs: number): Promise<string> {
  return new Promise((resolve) => {
    const finish = (what: string) => {
      clearTimeout(timer);
      for (const name of names) element.removeEventListener(name, listeners[name]!);
      resolve(what);
    };
    const listeners = Object.fromEntries(names.map((name) => [name, () => finish(name)]));
    const timer = setTimeout(() => finish('timeout'), timeoutMs);
    for (const name of names) element.addEventListener(name, listeners[name]!);
  });
}

export function useSceneChange({
  runtime,
  still,
  clipSlot,
  onChange,
  measure = measurePhoto,
}: SceneChangeOptions) {
  const shown = ref('');
  const previous = shallowRef<LayerEntry>();
  const clip = shallowRef<TransitionClip>();
  const slow = ref(false);
  const failed = ref('');
  const attempt = ref(0);
  const aspects = shallowRef<ReadonlyMap<string, number>>(new Map());
  let latest = 0;
  const timers = new Set<ReturnType<typeof setTimeout>>();

  function later(ms: number, run: () => void) {
    const timer = setTimeout(() => {
      timers.delete(timer);
      run();
    }, ms);
    timers.add(timer);
  }

  const aspect = computed(() => aspects.value.get(shown.value) ?? defaultAspect);
  const pending = computed(
    () => shown.value !== runtime.state.value.scene || !aspects.value.has(shown.value),
  );
  const layers = computed<(LayerEntry & { leaving: boolean })[]>(() => [
    ...(shown.value === ''
      ? []
      : [{ scene: shown.value, key: `${shown.value}#${attempt.value}`, leaving: false }]),
    ...(previous.value === undefined ? [] : [{ ...previous.value, leaving: true }]),
  ]);

  function setAspect(scene: string, value: number) {
    aspects.value = new Map(aspects.value).set(scene, value);
  }

  function photoOf(scene: string): string | undefined {
    return Object.hasOwn(runtime.game.scenes, scene) ? runtime.game.scenes[scene]!.image : undefined;
  }

  function chooseClip(scene: string): string | undefined {
    const opening = runtime.opening.value ? runtime.game.start.video : undefined;
    runtime.opening.value = false;
    if (opening !== undefined) return opening;
    return runtime.game.transitions?.find(({ from, to }) => from === shown.value && to === scene)?.video;
  }

  async function measureScene(scene: string, current: () => boolean) {
    const url = photoOf(scene);
    const measured = url === undefined ? undefined : await loadPhoto(url, { measure, current });
    if (!current()) return;
    setAspect(scene, measured ?? aspects.value.get(scene) ?? defaultAspect);
    failed.value = measured === undefined ? scene : '';
  }

  const isCurrentClip = (change: number) => clip.value?.change === change && latest === change;

  function setPhase(phase: ClipPhase) {
    if (clip.value !== undefined) clip.value = { ...clip.value, phase };
  }

  async function playClip(video: string, change: number) {
    const film = runtime.preload.takeFilm(video);
    clip.value = { video, phase: 'load', change, film };
    await nextTick();
    if (!isCurrentClip(change)) return;
    const { element } = film;
    if (element.readyState < haveCurrentData && element.error === null) {
      await firstEvent(element, ['loadeddata', 'error'], timings.clipFirstFrame);
    }
    if (!isCurrentClip(change)) return;
    if (element.error !== null) {
      clip.value = undefined;
      return;
    }
    setPhase('in');
    await pause(durationMs('clip', false));
    if (!isCurrentClip(change)) return;
    setPhase('play');
    const duration = Number.isFinite(element.duration) ? element.duration * 1000 : 0;
    const ended = firstEvent(element, ['ended', 'error', refusedEvent], duration + timings.clipEndSlack);
    // A refused start ends the wait at once, like an error.
    element.play().catch(() => element.dispatchEvent(new Event(refusedEvent)));
    await ended;
  }

  function show(scene: string) {
    shown.value = scene;
    runtime.shownScene.value = scene;
  }

  function sameShape(a: string, b: string): boolean {
    const first = aspects.value.get(a);
    const second = aspects.value.get(b);
    return first !== undefined && second !== undefined && Math.abs(first - second) < sameShapeTolerance;
  }

  async function change(scene: string) {
    const number = ++latest;
    const current = () => number === latest;
    onChange();
    clip.value = undefined;
    const video = chooseClip(scene);
    await Promise.all([
      measureScene(scene, current),
      video !== undefined && !still() ? playClip(video, number) : undefined,
    ]);
    if (!current()) return;
    if (shown.value === scene) {
      clip.value = undefined;
      return;
    }
    if (clip.value !== undefined) {
      show(scene);
      setPhase('out');
      later(durationMs('clip', false), () => {
        if (current()) clip.value = undefined;
      });
      return;
    }
    const fade = durationMs('scene', still());
    if (shown.value !== '' && fade > 0 && sameShape(shown.value, scene)) {
      const leaving = layers.value[0]!;
      previous.value = { scene: leaving.scene, key: leaving.key };
      later(fade, () => {
        if (previous.value?.key === leaving.key) previous.value = undefined;
      });
    } else {
      previous.value = undefined;
    }
    show(scene);
  }

  /** One more attempt at the shown scene's photo; on success its layer fetches it afresh. */
  async function retry() {
    const scene = shown.value;
    const url = photoOf(scene);
    const change = latest;
    if (url === undefined) return;
    const measured = await measure(url);
    if (change !== latest || shown.value !== scene || measured === undefined) return;
    setAspect(scene, measured);
    failed.value = '';
    attempt.value++;
  }

  function retryWhenOnline() {
    if (failed.value !== '' && failed.value === shown.value) void retry();
  }

  // The spinner: a change pending for a while with no clip to watch.
  let spinner: ReturnType<typeof setTimeout> | undefined;
  watch(
    [pending, () => clip.value !== undefined],
    ([isPending, hasClip]) => {
      if (isPending && !hasClip) {
        spinner ??= setTimeout(() => {
          spinner = undefined;
          slow.value = true;
        }, timings.spinnerDelay);
        return;
      }
      clearTimeout(spinner);
      spinner = undefined;
      slow.value = false;
    },
    { immediate: true },
  );

  // The clip's element is made outside the view, so it is put on the page and styled here.
  watch(
    [clipSlot, clip],
    ([slot, now]) => {
      if (slot === undefined || now === undefined) return;
      const { element } = now.film;
      element.className = `clip ${now.phase}`;
      element.dataset.transition = '';
      if (element.parentNode !== slot) slot.replaceChildren(element);
    },
    { flush: 'post' },
  );
  watch(clip, (now, before) => {
    if (before !== undefined && before.film !== now?.film) before.film.release();
  });

  watch(aspect, (value) => (runtime.sceneAspect.value = value), { immediate: true });
  watch(shown, (scene) => runtime.preload.around(scene));
  watch(
    () => runtime.state.value.scene,
    (scene) => {
      if (scene !== '') void change(scene);
    },
    { immediate: true },
  );

  onMounted(() => window.addEventListener('online', retryWhenOnline));
  onBeforeUnmount(() => {
    latest++;
    clip.value?.film.release();
    window.removeEventListener('online', retryWhenOnline);
    clearTimeout(spinner);
    for (const timer of timers) clearTimeout(timer);
  });

  return { shown, layers, clip, slow, failed, pending, aspect, retry };
}
