// Reads an MP3 file's frame headers: enough to tell a whole, playable stream and its length.

export interface Mp3Info {
  /** 1 for MPEG-1, 2 for MPEG-2 and 2.5. */
  version: 1 | 2;
  sampleRate: number;
  channels: 1 | 2;
  frames: number;
  seconds: number;
}

const kbits = {
  1: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
  2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160],
} as const;
/** Sample rates by the header's version bits (3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5). */
const rates: Record<number, readonly number[]> = {
  3: [44100, 48000, 32000],
  2: [22050, 24000, 16000],
  0: [11025, 12000, 8000],
};

/** Walks the Layer III frames from the first byte (after an ID3v2 tag) to the last; throws where the chain breaks. */
export function readMp3(bytes: Uint8Array): Mp3Info {
  let at = id3Length(bytes);
  let first: Omit<Mp3Info, 'frames' | 'seconds'> | undefined;
  let frames = 0;
  let samples = 0;
  while (at < bytes.length) {
    const [b0 = 0, b1 = 0, b2 = 0, b3 = 0] = bytes.subarray(at, at + 4);
    const versionBits = (b1 >> 3) & 3;
    const layerBits = (b1 >> 1) & 3;
    const rate = rates[versionBits]?.[(b2 >> 2) & 3];
    const version = versionBits === 3 ? 1 : 2;
    const kbit = kbits[version][b2 >> 4];
    if (b0 !== 0xff || (b1 & 0xe0) !== 0xe0 || layerBits !== 1 || rate === undefined || !kbit) {
      throw new Error(`no Layer III frame at byte ${at}`);
    }
    const header = { version, sampleRate: rate, channels: (b3 >> 6 === 3 ? 1 : 2) as 1 | 2 } as const;
    first ??= header;
    if (header.sampleRate !== first.sampleRate || header.channels !== first.channels) {
      throw new Error(`frame at byte ${at} changes the format`);
    }
    const perFrame = version === 1 ? 1152 : 576;
    const length = Math.floor(((perFrame / 8) * kbit * 1000) / rate) + ((b2 >> 1) & 1);
    if (at + length > bytes.length) throw new Error(`the frame at byte ${at} is cut off`);
    at += length;
    frames += 1;
    samples += perFrame;
  }
  if (first === undefined) throw new Error('no frames');
  return { ...first, frames, seconds: samples / first.sampleRate };
}

/** The length of a leading ID3v2 tag, or 0. */
function id3Length(bytes: Uint8Array): number {
  if (bytes[0] !== 0x49 || bytes[1] !== 0x44 || bytes[2] !== 0x33) return 0;
  const size = [6, 7, 8, 9].reduce((sum, i) => (sum << 7) | ((bytes[i] ?? 0) & 0x7f), 0);
  return 10 + size;
}
