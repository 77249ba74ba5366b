// Test support: stand-ins for the browser's audio context and audio element that record what the
// players ask of them. Install them with `installFakeAudio`, which stubs the globals.
import { vi } from 'vitest';

/** A decoded buffer remembers the bytes it came from. */
export interface FakeBuffer {
  bytes: number;
}

/** Where a host that cannot route media makes the context throw. */
export type AudioFailure = 'constructor' | 'element source' | 'element connect';

export class FakeNode {
  readonly targets: unknown[] = [];
  constructor(readonly failsToConnect = false) {}
  connect<T>(target: T): T {
    if (this.failsToConnect) throw new DOMException('not supported', 'NotSupportedError');
    this.targets.push(target);
    return target;
  }
}

export class FakeGain extends FakeNode {
  readonly gain = { value: 1 };
}

export class FakeSource extends FakeNode {
  buffer: FakeBuffer | undefined;
  readonly start = vi.fn();
}

export class FakeAudioContext {
  static readonly made: FakeAudioContext[] = [];
  /** Data of this many bytes or fewer fails to decode. */
  static undecodable = 0;
  static failAt: AudioFailure | undefined;
  state: AudioContextState = 'suspended';
  readonly destination = new FakeNode();
  readonly sources: FakeSource[] = [];
  readonly gains: FakeGain[] = [];
  readonly elementSources: unknown[] = [];
  readonly resume = vi.fn(async () => {
    this.state = 'running';
  });

  constructor() {
    if (FakeAudioContext.failAt === 'constructor') throw new DOMException('no audio', 'NotSupportedError');
    FakeAudioContext.made.push(this);
  }

  async decodeAudioData(data: ArrayBuffer): Promise<FakeBuffer> {
    if (data.byteLength <= FakeAudioContext.undecodable) throw new Error('EncodingError');
    return { bytes: data.byteLength };
  }

  createBufferSource(): FakeSource {
    const source = new FakeSource();
    this.sources.push(source);
    return source;
  }

  createGain(): FakeGain {
    const gain = new FakeGain();
    this.gains.push(gain);
    return gain;
  }

  createMediaElementSource(element: unknown): FakeNode {
    if (FakeAudioContext.failAt === 'element source') throw new DOMException('no', 'InvalidStateError');
    this.elementSources.push(element);
    return new FakeNode(FakeAudioContext.failAt === 'element connect');
  }

  /** The sources started so far, each with the gain it was played at. */
  started(): { bytes: number | undefined; gain: number }[] {
    return this.sources
      .filter((source) => source.start.mock.calls.length > 0)
      .map((source) => ({ bytes: source.buffer?.bytes, gain: (source.targets[0] as FakeGain).gain.value }));
  }
}

/** An audio element whose `play` answers as `refuse` says and fires the media events a browser would. */
export class FakeAudio extends EventTarget {
  static readonly made: FakeAudio[] = [];
  static refuse = false;
  src = '';
  volume = 1;
  preload = '';
  paused = true;
  readonly played: string[] = [];

  constructor() {
    super();
    FakeAudio.made.push(this);
  }

  play(): Promise<void> {
    if (FakeAudio.refuse) return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
    this.played.push(this.src);
    this.paused = false;
    this.dispatchEvent(new Event('playing'));
    return Promise.resolve();
  }

  pause(): void {
    if (this.paused) return;
    this.paused = true;
    this.dispatchEvent(new Event('pause'));
  }
}

/** Stubs `AudioContext` and `Audio` with the fakes, starting from none made. */
export function installFakeAudio(): void {
  FakeAudioContext.made.length = 0;
  FakeAudioContext.undecodable = 0;
  FakeAudioContext.failAt = undefined;
  FakeAudio.made.length = 0;
  FakeAudio.refuse = false;
  vi.stubGlobal('AudioContext', FakeAudioContext);
  vi.stubGlobal('Audio', FakeAudio);
}

/** Lets pending promise callbacks run. */
export const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
