// Recorded lines through one reused audio element, each started after a short delay so that only the
// last of several quick requests is heard.
import type { ShallowRef } from 'vue';
import { mediaSources, type MediaSources } from '../media';
import { silentClipAddress } from './silentClip';
import type { EffectsPlayer, VoicePlayer } from './types';

export const voiceStartDelay = 1000;

/** Media events after which nothing is audible. */
const silencingEvents = ['pause', 'ended', 'error', 'emptied'] as const;

export function createVoicePlayer(
  effects: EffectsPlayer,
  speaking: ShallowRef<boolean>,
  sources: MediaSources = mediaSources,
): VoicePlayer {
  let element: HTMLAudioElement | undefined;
  /** How the element reaches the speakers: through the context's gain node, or straight by its own volume. */
  let gain: GainNode | 'direct' | undefined;
  let unlocked = false;
  let pending: ReturnType<typeof setTimeout> | undefined;
  /** The address last given to the element, and the silent clip's. */
  let source = '';
  let silentAddress: string | undefined;
  const isSilent = () => source === silentAddress;
  /** Counts requests, so that a line whose bytes arrive late does not start after a newer one. */
  let requests = 0;
  /** The recording whose playable address the element may hold, given back when the next replaces it. */
  let held: string | undefined;

  function media(): HTMLAudioElement | undefined {
    if (element === undefined && typeof Audio === 'function') {
      const audio = new Audio();
      audio.preload = 'auto';
      audio.addEventListener('playing', () => (speaking.value = !isSilent()));
      for (const type of silencingEvents) audio.addEventListener(type, () => (speaking.value = false));
      element = audio;
    }
    return element;
  }

  function setSource(audio: HTMLAudioElement, address: string): void {
    source = address;
    audio.src = address;
  }

  function tryPlay(audio: HTMLAudioElement): void {
    let started: Promise<void>;
    try {
      started = audio.play();
    } catch {
      started = Promise.reject(new Error('play refused'));
    }
    started.then(
      () => {
        unlocked = true;
        if (isSilent()) audio.pause();
      },
      () => (unlocked = false),
    );
  }

  /**
   * Once a context exists the element sounds only through it, so its gain node sets the volume. Where
   * the host cannot route it there, lines play straight, on a fresh element: one half routed stays mute.
   */
  function routed(audio: HTMLAudioElement): HTMLAudioElement {
    const context = effects.context();
    if (gain !== undefined || context === undefined) return audio;
    try {
      const node = context.createGain();
      context.createMediaElementSource(audio).connect(node).connect(context.destination);
      gain = node;
      return audio;
    } catch {
      gain = 'direct';
      element = undefined;
      unlocked = false;
      return media()!;
    }
  }

  function setVolume(audio: HTMLAudioElement, volume: number): void {
    if (gain === undefined || gain === 'direct') {
      audio.volume = volume;
      return;
    }
    const context = effects.context();
    if (context !== undefined && context.state !== 'running') context.resume().catch(() => undefined);
    audio.volume = 1;
    gain.gain.value = volume;
  }

  const stop = () => {
    requests += 1;
    clearTimeout(pending);
    pending = undefined;
    element?.pause();
  };

  return {
    unlock() {
      if (unlocked) return;
      const audio = media();
      if (audio === undefined) return;
      silentAddress = silentClipAddress();
      setSource(audio, silentAddress);
      tryPlay(audio);
    },

    play(address, volume) {
      stop();
      const request = requests;
      // Read while the start waits; taken before the last line is given back, so a repeat is kept.
      const playable = sources.acquire(address);
      if (held !== undefined) sources.release(held);
      held = address;
      pending = setTimeout(() => {
        pending = undefined;
        void playable.then((playableAddress) => {
          if (request !== requests) return;
          const current = media();
          if (current === undefined) return;
          const audio = routed(current);
          setSource(audio, playableAddress);
          setVolume(audio, volume);
          tryPlay(audio);
        });
      }, voiceStartDelay);
    },

    stop,
  };
}
