// A tenth of a second of silence as a WAVE file, played once to gain the right to play audio.

const sampleRate = 8000;
const sampleCount = sampleRate / 10;
const headerSize = 44;
/** The zero level of unsigned 8-bit samples. */
const silence = 128;

/** The clip's bytes: a PCM header for one 8-bit channel, then the silent samples. */
export function silentWave(): Uint8Array {
  const bytes = new Uint8Array(headerSize + sampleCount).fill(silence, headerSize);
  const view = new DataView(bytes.buffer);
  const text = (offset: number, value: string) => {
    for (let i = 0; i < value.length; i++) bytes[offset + i] = value.charCodeAt(i);
  };
  text(0, 'RIFF');
  view.setUint32(4, bytes.length - 8, true);
  text(8, 'WAVE');
  text(12, 'fmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true); // plain PCM
  view.setUint16(22, 1, true); // one channel
  view.setUint32(24, sampleRate, true);
  view.setUint32(28, sampleRate, true); // bytes per second
  view.setUint16(32, 1, true); // bytes per sample frame
  view.setUint16(34, 8, true); // bits per sample
  text(36, 'data');
  view.setUint32(40, sampleCount, true);
  return bytes;
}

/** The clip as a data address. */
export function silentClipAddress(): string {
  return `data:audio/wav;base64,${btoa(String.fromCharCode(...silentWave()))}`;
}
