// Texture memory lent again: the smallest kept buffer that holds a texture, and only a few kept.
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type * as PixelMemory from './pixelMemory';

let memory: typeof PixelMemory;
beforeEach(async () => {
  vi.resetModules();
  memory = await import('./pixelMemory');
});

describe('pixel memory', () => {
  it('lends the smallest kept buffer that holds the bytes, and a new one where none does', () => {
    const [small, middle, large] = [100, 200, 300].map((bytes) => new ArrayBuffer(bytes));
    [middle!, small!].forEach(memory.returnPixelMemory);
    expect(memory.lendPixelMemory(150)).toBe(middle);
    // Lent once, it is no longer kept.
    const fresh = memory.lendPixelMemory(150);
    expect([fresh === middle, fresh.byteLength]).toEqual([false, 150]);
    memory.returnPixelMemory(large!);
    expect(memory.lendPixelMemory(50)).toBe(small);
  });

  it('keeps only the two largest buffers', () => {
    const buffers = [300, 100, 200].map((bytes) => new ArrayBuffer(bytes));
    buffers.forEach(memory.returnPixelMemory);
    expect(memory.lendPixelMemory(1)).toBe(buffers[2]);
    expect(memory.lendPixelMemory(1)).toBe(buffers[0]);
    expect(memory.lendPixelMemory(1)).not.toBe(buffers[1]);
  });
});
