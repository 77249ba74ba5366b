// Pictures of the virtual display, read from the screen file Xvfb keeps in XWD format.
import { readFile } from 'node:fs/promises';
import { encodePng } from './png';
import type { WindowRect } from './webdriver';

/** The part of the screen in `rect` as a PNG, from the XWD file of a 24-bit Xvfb screen. */
export async function screenPicture(file: string, rect: WindowRect): Promise<Buffer> {
  const xwd = await readFile(file);
  const field = (index: number) => xwd.readUInt32BE(index * 4);
  const [headerSize, bitsPerPixel, bytesPerLine, colours] = [field(0), field(11), field(12), field(19)];
  const [screenWidth, screenHeight, lsbFirst] = [field(4), field(5), field(7) === 0];
  if (bitsPerPixel !== 32) throw new Error(`unsupported screen of ${bitsPerPixel} bits per pixel`);
  const pixels = headerSize + colours * 12;
  const x0 = Math.max(0, rect.x);
  const y0 = Math.max(0, rect.y);
  const width = Math.min(rect.width, screenWidth - x0);
  const height = Math.min(rect.height, screenHeight - y0);
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const at = pixels + (y0 + y) * bytesPerLine + (x0 + x) * 4;
      const value = lsbFirst ? xwd.readUInt32LE(at) : xwd.readUInt32BE(at);
      rgb.set([(value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff], (y * width + x) * 3);
    }
  }
  return encodePng(width, height, rgb);
}
