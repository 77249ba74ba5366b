// Reads what the asset checks need from picture and film headers, without decoding them.

/** Pixel size of a WebP picture (lossy, lossless or extended). */
export function webpSize(file: Buffer): { width: number; height: number; alpha: boolean } {
  if (file.toString('latin1', 0, 4) !== 'RIFF' || file.toString('latin1', 8, 12) !== 'WEBP') {
    throw new Error('not a WebP file');
  }
  const chunk = file.toString('latin1', 12, 16);
  const body = 20;
  if (chunk === 'VP8X') {
    const alpha = ((file[body] ?? 0) & 0x10) !== 0;
    return { width: file.readUIntLE(body + 4, 3) + 1, height: file.readUIntLE(body + 7, 3) + 1, alpha };
  }
  if (chunk === 'VP8 ') {
    return { width: file.readUInt16LE(body + 6) & 0x3fff, height: file.readUInt16LE(body + 8) & 0x3fff, alpha: false };
  }
  if (chunk === 'VP8L') {
    const bits = file.readUInt32LE(body + 1);
    return { width: (bits & 0x3fff) + 1, height: ((bits >> 14) & 0x3fff) + 1, alpha: ((bits >> 28) & 1) === 1 };
  }
  throw new Error(`unknown WebP chunk ${chunk}`);
}

/** The boxes of an MP4 file that matter here: its brand, its video codec and whether it has sound. */
export function mp4Summary(file: Buffer): { brand: string; codecs: string[]; handlers: string[] } {
  const codecs: string[] = [];
  const handlers: string[] = [];
  const containers = new Set(['moov', 'trak', 'mdia', 'minf', 'stbl']);
  const walk = (from: number, to: number) => {
    for (let at = from; at + 8 <= to; ) {
      let size = file.readUInt32BE(at);
      const type = file.toString('latin1', at + 4, at + 8);
      if (size === 1) size = Number(file.readBigUInt64BE(at + 8));
      if (size === 0) size = to - at;
      if (size < 8) break;
      if (containers.has(type)) walk(at + 8, at + size);
      else if (type === 'hdlr') handlers.push(file.toString('latin1', at + 16, at + 20));
      // stsd: full box header, entry count, then sample entries whose type is the codec
      else if (type === 'stsd') codecs.push(file.toString('latin1', at + 20, at + 24));
      at += size;
    }
  };
  walk(0, file.length);
  return { brand: file.toString('latin1', 8, 12), codecs, handlers };
}
