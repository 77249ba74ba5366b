// The texture workers stop once nothing has been asked of them for a while, letting go of the kept
// texture memory, and start again when a sheet needs them.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { squaredPaper } from '../../engine';
import type * as PixelMemory from './pixelMemory';
import type * as WorkerTextures from './workerTextures';
import type { BandReply, BandRequest } from './texture.worker';

/** A worker that keeps what it is sent; the test answers for it. */
class FakeWorker {
  static started: FakeWorker[] = [];
  onmessage: ((event: { data: BandReply }) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessageerror: (() => void) | null = null;
  requests: BandRequest[] = [];
  terminated = false;
  constructor() {
    FakeWorker.started.push(this);
  }
  postMessage(request: BandRequest) {
    this.requests.push(request);
  }
  terminate() {
    this.terminated = true;
  }
  /** Answers every request so far with its lent memory filled. */
  answerAll() {
    for (const { id, rows, memory } of this.requests.splice(0)) {
      const data = new Uint8ClampedArray(memory!);
      this.onmessage?.({ data: { id, band: { width: 1, height: rows.to - rows.from, data } } });
    }
  }
}

let textures: typeof WorkerTextures;
let memory: typeof PixelMemory;
const sheet = () => textures.textureInWorkers(squaredPaper(1, 100), [100, 150], 1)!;
const running = () => FakeWorker.started.filter((worker) => !worker.terminated);
const answerAll = () => FakeWorker.started.forEach((worker) => worker.answerAll());

beforeEach(async () => {
  vi.useFakeTimers();
  vi.resetModules();
  FakeWorker.started = [];
  vi.stubGlobal('Worker', FakeWorker);
  vi.stubGlobal('navigator', { hardwareConcurrency: 2 });
  textures = await import('./workerTextures');
  memory = await import('./pixelMemory');
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('texture workers', () => {
  it('stop after the idle time with nothing asked, and drop the kept memory', async () => {
    const [band] = sheet();
    answerAll();
    const { data } = (await band)!;
    memory.returnPixelMemory(data.buffer as ArrayBuffer);
    expect(running()).toHaveLength(2);

    vi.advanceTimersByTime(textures.workerIdleMs - 1);
    expect(running()).toHaveLength(2);
    vi.advanceTimersByTime(1);
    expect(running()).toHaveLength(0);
    expect(memory.lendPixelMemory(1)).not.toBe(data.buffer);
  });

  it('are not stopped while a texture is still being computed, however long it takes', () => {
    void sheet();
    vi.advanceTimersByTime(textures.workerIdleMs * 3);
    expect(running()).toHaveLength(2);
  });

  it('count the idle time from the last answer', async () => {
    const first = sheet();
    answerAll();
    await Promise.all(first);
    vi.advanceTimersByTime(textures.workerIdleMs - 10);
    const second = sheet();
    vi.advanceTimersByTime(20);
    answerAll();
    await Promise.all(second);
    vi.advanceTimersByTime(textures.workerIdleMs - 10);
    expect(running()).toHaveLength(2);
    vi.advanceTimersByTime(10);
    expect(running()).toHaveLength(0);
  });

  it('start again when a sheet is asked for after they stopped', async () => {
    const first = sheet();
    answerAll();
    await Promise.all(first);
    vi.advanceTimersByTime(textures.workerIdleMs);
    const again = sheet();
    expect(running()).toHaveLength(2);
    expect(FakeWorker.started).toHaveLength(4);
    answerAll();
    expect((await Promise.all(again)).every((band) => band !== undefined)).toBe(true);
  });
});
