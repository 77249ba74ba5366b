import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { readMp3 } from './mp3';

/** MPEG-1 Layer III, 32 kbit/s, 44.1 kHz, mono: 104 bytes a frame. */
const monoHeader = [0xff, 0xfb, 0x10, 0xc0];
const frame = (header = monoHeader) => [...header, ...new Array<number>(100).fill(0)];
const stream = (...frames: number[][]) => Uint8Array.from(frames.flat());

describe('readMp3', () => {
  it('counts the frames of a whole stream and gives its length', () => {
    const tag = [0x49, 0x44, 0x33, 4, 0, 0, 0, 0, 0, 2, 0, 0];
    expect(readMp3(stream(tag, frame(), frame(), frame()))).toEqual({
      version: 1,
      sampleRate: 44100,
      channels: 1,
      frames: 3,
      seconds: (3 * 1152) / 44100,
    });
  });

  it('reads another kind of file as it is (the fixture voice is MPEG-2 at 22.05 kHz)', () => {
    const file = readFileSync(
      resolve(import.meta.dirname, '../../../../tests/fixtures/assets/voice/en-US/story.first_journal.mp3'),
    );
    expect(readMp3(file)).toMatchObject({ version: 2, sampleRate: 22050, channels: 1 });
    expect(readMp3(file).seconds).toBeCloseTo(3.16, 1);
  });

  it.each([
    ['an empty file', stream(), 'no frames'],
    ['a cut-off last frame', stream(frame(), frame().slice(0, 50)), 'the frame at byte 104 is cut off'],
    ['bytes between frames', stream(frame(), [0, 0], frame()), 'no Layer III frame at byte 104'],
    ['a Layer II frame', stream(frame([0xff, 0xfd, 0x10, 0xc0])), 'no Layer III frame at byte 0'],
    [
      'a stereo frame after mono ones',
      stream(frame(), frame([0xff, 0xfb, 0x10, 0x00])),
      'frame at byte 104 changes the format',
    ],
  ])('refuses %s', (_, bytes, message) => {
    expect(() => readMp3(bytes)).toThrow(message);
  });
});
