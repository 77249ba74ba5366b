// Texture memory kept from one sheet for the next. Fresh memory is slow to fill the first time
// (every page of it faults in), and a large sheet's texture is megabytes, so the page keeps its last
// few buffers and lends them to the texture workers, or its own texture code, to fill again.
import type { PixelMemory } from '../../engine';

const kept = 2;
/** Largest first. */
const spare: ArrayBuffer[] = [];

/** The smallest kept buffer that holds `bytes`, or a new one. */
export const lendPixelMemory: PixelMemory = (bytes) => {
  const index = spare.findLastIndex((buffer) => buffer.byteLength >= bytes);
  return index >= 0 ? spare.splice(index, 1)[0]! : new ArrayBuffer(bytes);
};

/** Takes back a buffer whose pixels have been used, keeping only the largest few. */
export function returnPixelMemory(buffer: ArrayBuffer): void {
  spare.push(buffer);
  spare.sort((a, b) => b.byteLength - a.byteLength);
  spare.length = Math.min(spare.length, kept);
}

/** Lets go of every kept buffer, for when no texture is expected soon. */
export function dropPixelMemory(): void {
  spare.length = 0;
}
