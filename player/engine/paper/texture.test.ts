// The paper texture: the fast fill matches the plain per-pixel formula byte for byte, is
// reproducible, and looks the same at every scale.
import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { foldAcross, foldDown, receiptPaper, squaredPaper } from './presets';
import { mulberry32 } from './random';
import { paperPixels, roundToByte } from './texture';
import type { PaperSurface } from './types';

/** The texture written the plain way: every pixel samples every field on its own. */
function plainTexture(
  surface: PaperSurface,
  width: number,
  height: number,
  scale: number,
): Uint8ClampedArray {
  const random = mulberry32(surface.seed);
  const field = (columns: number, rows: number) => ({
    columns,
    rows,
    values: Array.from({ length: columns * rows }, () => random.gaussian()),
  });
  const cell = Math.max(1, 1.4 * (surface.grainBlur ?? 1.2));
  const fine = field(Math.max(2, Math.round(width / cell)), Math.max(2, Math.round(height / cell)));
  const medium = field(Math.floor(width / 40) + 2, Math.floor(height / 40) + 2);
  const crumple = field(Math.floor(width / 120) + 2, Math.floor(height / 120) + 2);
  const angle = random.next() * 2 * Math.PI;
  const sample = (f: typeof fine, u: number, v: number) => {
    const gx = Math.min(Math.max(u * (f.columns - 1), 0), f.columns - 1);
    const gy = Math.min(Math.max(v * (f.rows - 1), 0), f.rows - 1);
    const [x0, y0] = [Math.floor(gx), Math.floor(gy)];
    const [x1, y1] = [Math.min(x0 + 1, f.columns - 1), Math.min(y0 + 1, f.rows - 1)];
    const at = (x: number, y: number) => f.values[y * f.columns + x]!;
    const top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * (gx - x0);
    const bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * (gx - x0);
    return top + (bottom - top) * (gy - y0);
  };
  const pw = Math.max(1, Math.round(width * scale));
  const ph = Math.max(1, Math.round(height * scale));
  const out = new Uint8ClampedArray(pw * ph * 4);
  for (let row = 0; row < ph; row++) {
    for (let column = 0; column < pw; column++) {
      const u = (column + 0.5) / pw;
      const v = (row + 0.5) / ph;
      const grain = sample(fine, u, v) * surface.grain + sample(medium, u, v) * surface.grain * 0.35;
      let light = 1;
      if (surface.vignette) {
        const d = Math.sqrt((2 * u - 1) * (2 * u - 1) + (2 * v - 1) * (2 * v - 1));
        light *= 1 - surface.vignette * Math.min(Math.max(d - 0.4, 0), 1);
      }
      if (surface.crumple) light *= 1 + sample(crumple, u, v) * surface.crumple * 0.45;
      if (surface.lighting) light *= 1 + ((u - 0.5) * Math.cos(angle) + (v - 0.5) * Math.sin(angle)) * 0.07;
      for (const [x0, y0, x1] of surface.folds ?? []) {
        const vertical = Math.abs(x1 - x0) < 0.01;
        if (vertical ? u < x0 : v >= y0) light *= 0.985;
      }
      const shimmer = surface.sheen ? Math.sin(5 * u + 2 * v) * surface.sheen : 0;
      const { scorch } = surface;
      const s = scorch
        ? Math.exp(-(((u * width - scorch.x) / scorch.rx) ** 2 + ((v * height - scorch.y) / scorch.ry) ** 2))
        : 0;
      const base = (row * pw + column) * 4;
      surface.base.forEach((value, c) => {
        const value1 = (value + grain + shimmer) * light * (1 - s * (scorch?.strength[c] ?? 0));
        out[base + c] = Math.round(Math.min(Math.max(value1, 0), 255));
      });
      out[base + 3] = 255;
    }
  }
  return out;
}

const everything: PaperSurface = {
  seed: 7,
  base: [238, 229, 204],
  grain: 4,
  grainBlur: 0.8,
  lighting: true,
  crumple: 0.3,
  vignette: 0.2,
  sheen: 14,
  scorch: { x: 60, y: 40, rx: 50, ry: 30, strength: [0.05, 0.12, 0.24] },
  folds: [foldAcross, foldDown, [0, 0.33, 1, 0.33]],
};

const digest = (data: Uint8ClampedArray) => createHash('sha256').update(data).digest('hex');

describe('roundToByte', () => {
  it('gives the byte that Math.round and clamping give, at the awkward values too', () => {
    const awkward = [
      -1e300,
      -300,
      -0.5,
      -0,
      0,
      0.49999999999999994,
      0.5,
      1.4999999999999998,
      1.5,
      2.5,
      3.5,
      127.5,
      253.49999999999997,
      254.49999999999997,
      254.5,
      254.50000000000003,
      255.49999999999997,
      255.5,
      2 ** 31 + 0.5,
      2 ** 52 + 1,
      Infinity,
      -Infinity,
      NaN,
    ];
    const random = mulberry32(9);
    const spread = Array.from({ length: 20_000 }, () => random.uniform(-2, 258));
    const wrong = [...awkward, ...spread].filter(
      (x) => roundToByte(x) !== (Math.min(Math.max(Math.round(x), 0), 255) || 0),
    );
    expect(wrong).toEqual([]);
  });
});

describe('paperPixels', () => {
  it.each([
    ['every effect', everything, 123, 87, [0.125, 0.5, 1, 1.5, 2]],
    ['squared paper', { ...squaredPaper(101, 300), folds: [foldAcross] }, 300, 170, [1, 0.75]],
    ['a receipt', receiptPaper(3), 62, 241, [2]],
    ['flat paper with no effect', { seed: 0, base: [250, 250, 250], grain: 0 }, 40, 30, [1]],
    ['channels pushed past both ends', { seed: 4, base: [254, 2, 128], grain: 8, crumple: 0.5 }, 50, 40, [1]],
  ] as const)('fills %s byte for byte as the plain formula does', (_, surface, w, h, scales) => {
    for (const scale of scales) {
      const image = paperPixels(surface as PaperSurface, w, h, scale);
      expect([image.width, image.height]).toEqual([Math.round(w * scale), Math.round(h * scale)]);
      expect(digest(image.data)).toBe(digest(plainTexture(surface as PaperSurface, w, h, scale)));
    }
  });

  it('gives the same bytes for the same input, and the stored digest for a small sheet', () => {
    const first = paperPixels(everything, 64, 48, 1).data;
    expect(paperPixels(everything, 64, 48, 1).data).toEqual(first);
    // Any change to the arithmetic or to the order of drawn numbers changes this digest.
    expect(digest(first)).toBe('702e313d4ef5b41909decfadee0a59f19a179238244ba6cef17d82ceacedbb75');
  });

  it('gives seed 0 the sheet of its stand-in state, and other seeds another', () => {
    const sheet = (seed: number) => digest(paperPixels({ ...everything, seed }, 50, 50, 1).data);
    expect(sheet(0)).toBe(sheet(2654435769));
    expect(sheet(1)).not.toBe(sheet(0));
  });

  it.each([
    ['every effect at scale 1.5', everything, 123, 87, 1.5, [0, 1, 37, 130, 131]],
    ['squared paper at scale 1', squaredPaper(101, 300), 300, 170, 1, [0, 85, 170]],
    ['a receipt at scale 0.125', receiptPaper(3), 62, 241, 0.125, [0, 29, 30]],
  ] as const)('gives %s in bands the bytes of the whole', (_, surface, w, h, scale, cuts) => {
    const whole = paperPixels(surface as PaperSurface, w, h, scale);
    const bands = cuts
      .slice(1)
      .map((to, i) => paperPixels(surface as PaperSurface, w, h, scale, { from: cuts[i]!, to }));
    expect(bands.map((band) => band.height)).toEqual(cuts.slice(1).map((to, i) => to - cuts[i]!));
    const joined = new Uint8ClampedArray(whole.data.length);
    let offset = 0;
    for (const band of bands) {
      joined.set(band.data, offset);
      offset += band.data.length;
    }
    expect(digest(joined)).toBe(digest(whole.data));
  });

  it.each([
    [{ from: 0, to: 0 }],
    [{ from: 5, to: 4 }],
    [{ from: -1, to: 3 }],
    [{ from: 0, to: 49 }],
    [{ from: 0.5, to: 3 }],
  ])('refuses rows %o outside a sheet 48 pixels high', (rows) => {
    expect(() => paperPixels(everything, 64, 48, 1, rows)).toThrow(/not within the sheet's 48/);
  });

  it('writes into lent memory that held another sheet, and refuses memory too small', () => {
    const lent = new ArrayBuffer(64 * 48 * 4 + 12);
    new Uint8Array(lent).fill(7);
    const image = paperPixels(everything, 64, 48, 1, undefined, () => lent);
    expect(image.data.buffer).toBe(lent);
    expect(digest(image.data)).toBe(digest(paperPixels(everything, 64, 48, 1).data));
    expect(() => paperPixels(everything, 64, 48, 1, undefined, () => new ArrayBuffer(100))).toThrow(
      'a buffer of 100 bytes cannot hold 12288',
    );
  });

  it('draws at least one pixel each way', () => {
    const tiny = paperPixels(everything, 3, 2, 0.125);
    expect([tiny.width, tiny.height, tiny.data.length]).toEqual([1, 1, 4]);
  });

  it('shows the same pattern at scale 1 and 2', () => {
    const [w, h] = [160, 120];
    const one = paperPixels(everything, w, h, 1).data;
    const two = paperPixels(everything, w, h, 2).data;
    let total = 0;
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const at = (px: number, py: number) => two[(py * 2 * w + px) * 4]!;
        const mean =
          (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1)) / 4;
        total += Math.abs(mean - one[(y * w + x) * 4]!);
      }
    }
    // Grain cells span 1.1 units, so neighbours differ by a few steps; another pattern differs by far more.
    expect(total / (w * h)).toBeLessThan(1.5);
    const other = paperPixels({ ...everything, seed: 8 }, w, h, 1).data;
    let otherTotal = 0;
    for (let i = 0; i < w * h; i++) otherTotal += Math.abs(other[i * 4]! - one[i * 4]!);
    expect(otherTotal / (w * h)).toBeGreaterThan(3);
  });
});
