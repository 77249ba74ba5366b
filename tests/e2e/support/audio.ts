// Watches the page's audio from outside: every audio context and audio element the page makes,
// and how many buffer sources it starts. Installed before any page script.
import type { Page } from 'playwright-core';

export interface AudioWatch {
  contexts: AudioContext[];
  elements: HTMLAudioElement[];
  started: number;
}

declare global {
  interface Window {
    audioWatch?: AudioWatch;
  }
}

function watchAudio(): void {
  const watch: AudioWatch = { contexts: [], elements: [], started: 0 };
  window.audioWatch = watch;
  const BaseContext = window.AudioContext;
  window.AudioContext = class extends BaseContext {
    constructor(options?: AudioContextOptions) {
      super(options);
      watch.contexts.push(this);
    }
  };
  const BaseAudio = window.Audio;
  const WatchedAudio = function (src?: string) {
    const element = new BaseAudio(src);
    watch.elements.push(element);
    return element;
  } as unknown as typeof Audio;
  WatchedAudio.prototype = BaseAudio.prototype;
  window.Audio = WatchedAudio;
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args: Parameters<typeof start>) {
    watch.started += 1;
    return start.apply(this, args);
  };
}

export async function installAudioWatch(page: Page): Promise<void> {
  await page.addInitScript(watchAudio);
}

/** What the watch has seen: the context states, the buffer sources started and the element's playback. */
export function audioSeen(page: Page) {
  return page.evaluate(() => {
    const watch = window.audioWatch!;
    const element = watch.elements[0];
    return {
      contexts: watch.contexts.map((context) => context.state),
      started: watch.started,
      elements: watch.elements.length,
      playing: element !== undefined && !element.paused,
      time: element?.currentTime ?? 0,
      source: element?.src ?? '',
    };
  });
}
