import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createEffectsPlayer, dataBytes, effectTable } from './effects';
import { FakeAudioContext, installFakeAudio, settle } from './testAudio';
import type { EffectTable } from './types';

/** A data address of `size` bytes, so that the decoded buffer tells which effect played. */
const address = (size: number) => `data:audio/mpeg;base64,${btoa('x'.repeat(size))}`;
const builtin: EffectTable = { select: address(1), move: address(2), journal: address(3), hint: address(4) };

beforeEach(installFakeAudio);
afterEach(() => vi.unstubAllGlobals());

const onlyContext = () => {
  expect(FakeAudioContext.made).toHaveLength(1);
  return FakeAudioContext.made[0]!;
};

describe('effect table', () => {
  it('lays the game sounds over the built-in ones, dropping empty ones', () => {
    expect(effectTable(builtin, { select: address(9), hint: '', knock: address(5) })).toEqual({
      select: address(9),
      move: address(2),
      journal: address(3),
      knock: address(5),
    });
  });

  it('reads the bytes after the first comma of a data address', () => {
    expect(new Uint8Array(dataBytes('data:audio/mpeg;base64,AAEC/w=='))).toEqual(
      new Uint8Array([0, 1, 2, 255]),
    );
  });
});

describe('effects player', () => {
  it('asks a host that cannot make an audio context once, and then stays silent without failing', async () => {
    const constructed = vi.fn();
    vi.stubGlobal(
      'AudioContext',
      class extends FakeAudioContext {
        constructor() {
          constructed();
          super();
        }
      },
    );
    FakeAudioContext.failAt = 'constructor';
    const player = createEffectsPlayer({ builtin: async () => builtin });
    player.unlock();
    player.unlock();
    player.play('select', 0.5);
    await settle();
    expect([constructed.mock.calls.length, player.context()]).toEqual([1, undefined]);
  });

  it('is silent before the first gesture and does not play the dropped request later', async () => {
    const loadTable = vi.fn(async () => builtin);
    const player = createEffectsPlayer({ builtin: loadTable });
    player.play('select', 0.5);
    expect(player.context()).toBeUndefined();
    expect(loadTable).not.toHaveBeenCalled();

    player.unlock();
    await settle();
    expect(onlyContext().started()).toEqual([]);
    player.play('move', 0.5);
    await settle();
    expect(onlyContext().started()).toEqual([{ bytes: 2, gain: 0.5 }]);
  });

  it('makes one context at the first gesture, in an ambient session, and resumes it at every later one', async () => {
    const session = { type: 'auto' };
    vi.stubGlobal('navigator', { audioSession: session });
    const loadTable = vi.fn(async () => builtin);
    const player = createEffectsPlayer({ builtin: loadTable });
    player.unlock();
    const context = onlyContext();
    expect(session.type).toBe('ambient');
    expect(context.resume).toHaveBeenCalledTimes(1);
    // The browser suspends it again; the next gesture revives it.
    context.state = 'suspended';
    player.unlock();
    player.unlock();
    expect(onlyContext()).toBe(context);
    expect(context.resume).toHaveBeenCalledTimes(2);
    expect(loadTable).toHaveBeenCalledTimes(1);
  });

  it('plays each request on new nodes at its volume, overlapping, with game sounds over the built-in ones', async () => {
    const player = createEffectsPlayer({
      builtin: async () => builtin,
      sounds: { select: address(7), hint: '' },
    });
    player.unlock();
    for (const [name, volume] of [
      ['select', 0.3],
      ['select', 0.8],
      ['hint', 0.5],
      ['unknown', 0.5],
      ['journal', 1],
    ] as const)
      player.play(name, volume);
    await settle();
    const context = onlyContext();
    expect(context.started()).toEqual([
      { bytes: 7, gain: 0.3 },
      { bytes: 7, gain: 0.8 },
      { bytes: 3, gain: 1 },
    ]);
    expect(context.gains.every((gain) => gain.targets[0] === context.destination)).toBe(true);
  });

  it('leaves an effect that cannot be decoded silent and plays the others', async () => {
    FakeAudioContext.undecodable = 1;
    const player = createEffectsPlayer({ builtin: async () => builtin });
    player.unlock();
    player.play('select', 1);
    player.play('move', 1);
    await settle();
    expect(onlyContext().started()).toEqual([{ bytes: 2, gain: 1 }]);
  });

  it('plays the game sounds when the built-in table fails to load', async () => {
    const player = createEffectsPlayer({
      builtin: () => Promise.reject(new Error('chunk failed')),
      sounds: { knock: address(5) },
    });
    player.unlock();
    player.play('select', 1);
    player.play('knock', 1);
    await settle();
    expect(onlyContext().started()).toEqual([{ bytes: 5, gain: 1 }]);
  });

  it('loads the built-in effects on its own', async () => {
    const player = createEffectsPlayer();
    player.unlock();
    player.play('hint', 1);
    await vi.waitFor(() => expect(onlyContext().started()).toHaveLength(1));
    // MPEG-1 Layer III at 128 kbit/s: about 16 kB per second of sound.
    expect(onlyContext().started()[0]!.bytes).toBeGreaterThan(20_000);
  });
});
