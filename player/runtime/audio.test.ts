// The runtime with its real sound players over stand-ins for the browser's audio.
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { fixtureModule } from '../../tests/fixtures/module';
import { inPlay } from '../../tests/fixtures/runtime';
import { FakeAudio, FakeAudioContext, installFakeAudio } from '../services/audio/testAudio';
import { voiceStartDelay } from '../services/audio';
import { createRuntime } from './create';
import { headlessPlatform } from './dev/headless';
import type { GameModule } from './types';

beforeEach(() => {
  installFakeAudio();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const voices = {
  'en-US': { 'hint.1': '/voice/hint.1.mp3', 'a.journal': '/voice/a.mp3', 'b.journal': '/voice/b.mp3' },
};

function unlockedRuntime(overrides: Partial<GameModule> = {}) {
  const runtime = createRuntime(fixtureModule(headlessPlatform(), { voices, ...overrides }));
  inPlay(runtime);
  runtime.sound.unlock();
  runtime.voice.unlock();
  return { runtime, context: FakeAudioContext.made[0]!, element: FakeAudio.made[0]! };
}

it('voices a hint whose effect the game silences', async () => {
  const { runtime, context, element } = unlockedRuntime({ sounds: { hint: '' } });
  runtime.showHint();
  runtime.playEffect('select');
  await vi.advanceTimersByTimeAsync(voiceStartDelay);
  expect(element.played.at(-1)).toBe('/voice/hint.1.mp3');
  // The select effect, asked for after the hint's, has played: the hint's effect never will.
  await vi.waitFor(() => expect(context.started()).toHaveLength(1));
});

it('voices only the second of two journal entries within a second, through the gain node', async () => {
  const { runtime, context, element } = unlockedRuntime();
  runtime.voiceVolume.value = 0.3;
  runtime.applyEvent({ type: 'journal', key: 'a.journal' });
  await vi.advanceTimersByTimeAsync(voiceStartDelay / 2);
  runtime.applyEvent({ type: 'journal', key: 'b.journal' });
  await vi.advanceTimersByTimeAsync(voiceStartDelay);
  expect(element.played.slice(1)).toEqual(['/voice/b.mp3']);
  expect([element.volume, context.gains.at(-1)?.gain.value]).toEqual([1, 0.3]);
  expect(runtime.speaking.value).toBe(true);
});
