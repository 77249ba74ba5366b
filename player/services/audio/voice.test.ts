import { shallowRef } from 'vue';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createEffectsPlayer } from './effects';
import { silentClipAddress, silentWave } from './silentClip';
import { FakeAudio, FakeAudioContext, installFakeAudio } from './testAudio';
import { createMediaSources } from '../media';
import { createVoicePlayer, voiceStartDelay } from './voice';

beforeEach(() => {
  installFakeAudio();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

function players() {
  const effects = createEffectsPlayer({ builtin: async () => ({}) });
  const speaking = shallowRef(false);
  const voice = createVoicePlayer(effects, speaking);
  const element = () => {
    expect(FakeAudio.made).toHaveLength(1);
    return FakeAudio.made[0]!;
  };
  return { effects, speaking, voice, element };
}

describe('silent clip', () => {
  it('is a WAVE file of 844 bytes: 0.1 s of 8-bit mono silence at 8000 Hz', () => {
    const bytes = silentWave();
    const view = new DataView(bytes.buffer);
    const text = (offset: number) => String.fromCharCode(...bytes.slice(offset, offset + 4));
    expect(bytes).toHaveLength(844);
    expect([text(0), text(8), text(12), text(36)]).toEqual(['RIFF', 'WAVE', 'fmt ', 'data']);
    expect([4, 16, 24, 28, 40].map((offset) => view.getUint32(offset, true))).toEqual([
      836, 16, 8000, 8000, 800,
    ]);
    expect([20, 22, 32, 34].map((offset) => view.getUint16(offset, true))).toEqual([1, 1, 1, 8]);
    expect(bytes.slice(44).every((sample) => sample === 128)).toBe(true);
    expect(atob(silentClipAddress().replace('data:audio/wav;base64,', ''))).toHaveLength(844);
  });
});

describe('voice player', () => {
  it('unlocks with the silent clip, pausing it at once and never counting it as speaking', async () => {
    const { voice, speaking, element } = players();
    voice.unlock();
    expect(element().src).toBe(silentClipAddress());
    expect(speaking.value).toBe(false);
    await vi.advanceTimersByTimeAsync(0);
    expect(element().paused).toBe(true);
    // Unlocked: later gestures leave the element alone.
    voice.unlock();
    expect(element().played).toHaveLength(1);
  });

  it('tries again at the next gesture after a refusal', async () => {
    const { voice, element } = players();
    FakeAudio.refuse = true;
    voice.unlock();
    await vi.advanceTimersByTimeAsync(0);
    FakeAudio.refuse = false;
    voice.unlock();
    await vi.advanceTimersByTimeAsync(0);
    expect(element().played).toEqual([silentClipAddress()]);
  });

  it('starts a line after the delay and voices only the last of two requests within it', async () => {
    const { voice, speaking, element } = players();
    voice.play('/voice/one.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay - 200);
    voice.play('/voice/two.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay - 1);
    expect(FakeAudio.made).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(element().played).toEqual(['/voice/two.mp3']);
    expect(speaking.value).toBe(true);
  });

  it('sets the element volume itself while no audio context exists', async () => {
    const { voice, element } = players();
    voice.play('/voice/one.mp3', 0.3);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(element().volume).toBe(0.3);
  });

  it('once a context exists, plays through one gain node with the element at full volume', async () => {
    const { effects, voice, element } = players();
    effects.unlock();
    const context = FakeAudioContext.made[0]!;
    voice.play('/voice/one.mp3', 0.3);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    voice.play('/voice/two.mp3', 0.6);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(element().volume).toBe(1);
    expect(context.elementSources).toEqual([element()]);
    expect(context.gains.map((gain) => gain.gain.value)).toEqual([0.6]);
    expect(context.gains[0]!.targets).toEqual([context.destination]);
  });

  it.each(['element source', 'element connect'] as const)(
    'plays every line on a fresh element at its own volume where the %s step fails',
    async (failAt) => {
      const { effects, voice } = players();
      FakeAudioContext.failAt = failAt;
      effects.unlock();
      voice.unlock();
      for (const [line, volume] of [
        ['/voice/one.mp3', 0.3],
        ['/voice/two.mp3', 0.6],
      ] as const) {
        voice.play(line, volume);
        await vi.advanceTimersByTimeAsync(voiceStartDelay);
      }
      expect(FakeAudio.made).toHaveLength(2);
      const fresh = FakeAudio.made[1]!;
      expect([fresh.played, fresh.volume]).toEqual([['/voice/one.mp3', '/voice/two.mp3'], 0.6]);
      expect(FakeAudioContext.made[0]!.elementSources.length).toBeLessThanOrEqual(1);
    },
  );

  it('plays lines straight where the host cannot make an audio context', async () => {
    const { effects, voice, element } = players();
    FakeAudioContext.failAt = 'constructor';
    effects.unlock();
    voice.play('/voice/one.mp3', 0.3);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect([element().played, element().volume]).toEqual([['/voice/one.mp3'], 0.3]);
  });

  it.each(['pause', 'ended', 'error', 'emptied'])('stops speaking on %s', async (type) => {
    const { voice, speaking, element } = players();
    voice.play('/voice/one.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(speaking.value).toBe(true);
    element().dispatchEvent(new Event(type));
    expect(speaking.value).toBe(false);
  });

  it('stop cancels a pending line and pauses a playing one', async () => {
    const { voice, speaking, element } = players();
    voice.play('/voice/one.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    voice.play('/voice/two.mp3', 1);
    voice.stop();
    expect(speaking.value).toBe(false);
    await vi.advanceTimersByTimeAsync(voiceStartDelay * 2);
    expect(element().played).toEqual(['/voice/one.mp3']);
  });

  it('leaves a refused line unplayed and not retried', async () => {
    const { voice, speaking, element } = players();
    FakeAudio.refuse = true;
    voice.play('/voice/one.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay * 3);
    expect(element().played).toEqual([]);
    expect(speaking.value).toBe(false);
  });
});

describe('voice player in the desktop window', () => {
  /** Blob sources whose reads finish when the test says, per recording. */
  function blobPlayers() {
    const arrivals = new Map<string, () => void>();
    const revoked: string[] = [];
    const sources = createMediaSources(
      false,
      (url) => new Promise((resolve) => arrivals.set(url, () => resolve(new Blob([url])))),
      {
        createObjectURL: (blob: Blob) => `blob:${blob.size}`,
        revokeObjectURL: (url) => void revoked.push(url),
      },
    );
    const effects = createEffectsPlayer({ builtin: async () => ({}) });
    const voice = createVoicePlayer(effects, shallowRef(false), sources);
    const arrive = async (url: string) => {
      arrivals.get(url)!();
      await vi.advanceTimersByTimeAsync(0);
    };
    return { voice, arrive, revoked };
  }

  it('plays each line from the blob of its bytes and gives the last one back when the next starts', async () => {
    const { voice, arrive, revoked } = blobPlayers();
    voice.play('/voice/one.mp3', 1);
    await arrive('/voice/one.mp3');
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(FakeAudio.made[0]!.played).toEqual([`blob:${'/voice/one.mp3'.length}`]);
    expect(revoked).toEqual([]);

    voice.play('/voice/three.mp3', 1);
    await arrive('/voice/three.mp3');
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(FakeAudio.made[0]!.played.at(-1)).toBe(`blob:${'/voice/three.mp3'.length}`);
    expect(revoked).toEqual([`blob:${'/voice/one.mp3'.length}`]);
  });

  it('never starts a line whose bytes arrive after a newer request or a stop', async () => {
    const { voice, arrive } = blobPlayers();
    voice.play('/voice/one.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    voice.stop();
    await arrive('/voice/one.mp3');
    voice.play('/voice/three.mp3', 1);
    await vi.advanceTimersByTimeAsync(voiceStartDelay);
    expect(FakeAudio.made).toHaveLength(0);
    await arrive('/voice/three.mp3');
    expect(FakeAudio.made[0]!.played).toEqual([`blob:${'/voice/three.mp3'.length}`]);
  });
});
