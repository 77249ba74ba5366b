// The paper texture as pixels: noise fields laid out in document units (so a sheet looks the same
// at every scale), sampled bilinearly per pixel, lit, shimmered and scorched.
//
// This is the hot path. Per-axis work (grid cells, weights, light and scorch terms) is done once
// per row and column, over typed arrays; the arithmetic keeps the exact operation order of the
// plain per-pixel formula, so the bytes are identical to it.
import { mulberry32, type Random } from './random';
import type { PaperSurface } from './types';

export interface PixelImage {
  width: number;
  height: number;
  /** RGBA, row by row. */
  data: Uint8ClampedArray<ArrayBuffer>;
}

/** Pixel rows `from` up to but not including `to`. */
export interface PixelRows {
  from: number;
  to: number;
}

export const defaultGrainBlur = 1.2;
const foldShade = 0.985;
const vignetteStart = 0.4;
const crumpleWeight = 0.45;
const lightingWeight = 0.07;
const mediumGrainWeight = 0.35;

/** round(size × scale) pixels on each axis, at least 1. */
export function pixelSize(width: number, height: number, scale: number): [number, number] {
  return [Math.max(1, Math.round(width * scale)), Math.max(1, Math.round(height * scale))];
}

/**
 * A grid of gaussian values spanning the sheet edge to edge, row by row. Rows are drawn only when
 * sampled: the generator jumps to a row's first value, so a row is the same drawn alone or in turn.
 */
export interface NoiseField {
  columns: number;
  rows: number;
  /** Grid row `row`, written into `values` (one per column). */
  drawRow(row: number, values: Float64Array): void;
}

// The texture's objects are built whole, as literals, not by classes whose fields are first defined
// empty and then set: each change of an object's layout throws away optimized code relying on it.

/** A field whose first value the generator `start` is about to give. */
function noiseField(columns: number, rows: number, start: Random): NoiseField {
  return {
    columns,
    rows,
    drawRow(row, values) {
      const random = start.fork();
      random.skip(2 * columns * row);
      random.gaussians(values);
    },
  };
}

/** The fields and light angle of a surface, in the order they are drawn from its seed. */
function textureFields(surface: PaperSurface, width: number, height: number) {
  const random = mulberry32(surface.seed);
  const field = (columns: number, rows: number) => {
    const drawn = noiseField(columns, rows, random.fork());
    random.skip(2 * columns * rows);
    return drawn;
  };
  const cell = Math.max(1, 1.4 * (surface.grainBlur ?? defaultGrainBlur));
  const fine = field(Math.max(2, Math.round(width / cell)), Math.max(2, Math.round(height / cell)));
  const medium = field(Math.floor(width / 40) + 2, Math.floor(height / 40) + 2);
  const crumple = field(Math.floor(width / 120) + 2, Math.floor(height / 120) + 2);
  const lightAngle = random.next() * 2 * Math.PI;
  return { fine, medium, crumple, lightAngle };
}

/** Where a fraction of the sheet falls between two grid points of `count`. */
function gridPosition(count: number, fraction: number): { lower: number; upper: number; t: number } {
  const g = Math.min(Math.max(fraction * (count - 1), 0), count - 1);
  const lower = Math.floor(g);
  return { lower, upper: Math.min(lower + 1, count - 1), t: g - lower };
}

/** Grid positions of every pixel centre along one axis of `pixels`. */
function axisPositions(count: number, pixels: number) {
  const lower = new Int32Array(pixels);
  const upper = new Int32Array(pixels);
  const t = new Float64Array(pixels);
  for (let i = 0; i < pixels; i++) {
    const position = gridPosition(count, (i + 0.5) / pixels);
    lower[i] = position.lower;
    upper[i] = position.upper;
    t[i] = position.t;
  }
  return { lower, upper, t };
}

type Axis = ReturnType<typeof axisPositions>;

/**
 * A field interpolated along x on the two grid rows around the current pixel row; each pixel
 * then only interpolates between the two: the same operations, in the same order, as sampling
 * its four grid values on its own.
 */
interface FieldRows {
  top: Float64Array;
  bottom: Float64Array;
  /** Fills both rows for these grid rows, unless already filled; stepping down one grid row reuses the bottom. */
  at(lower: number, upper: number): void;
}

function fieldRows(field: NoiseField, columns: Axis): FieldRows {
  const top = new Float64Array(columns.t.length);
  const bottom = new Float64Array(columns.t.length);
  const grid = new Float64Array(field.columns);
  let topRow = -1;
  let bottomRow = -1;
  const fill = (target: Float64Array, row: number) => {
    const { lower, upper, t } = columns;
    field.drawRow(row, grid);
    for (let i = 0; i < target.length; i++) {
      const a = grid[lower[i]!]!;
      const b = grid[upper[i]!]!;
      target[i] = a + (b - a) * t[i]!;
    }
  };
  return {
    top,
    bottom,
    at(lower, upper) {
      if (lower === topRow && upper === bottomRow) return;
      if (lower === bottomRow) top.set(bottom);
      else fill(top, lower);
      fill(bottom, upper);
      topRow = lower;
      bottomRow = upper;
    },
  };
}

/**
 * Math.round clamped to 0..255, for the price of a truncation: for 0.5 ≤ x < 254.5, x + 0.5 is
 * computed exactly enough that truncating it gives the same integer; below and above, both clamp.
 */
export const roundToByte = (x: number): number => (x < 0.5 ? 0 : x >= 254.5 ? 255 : (x + 0.5) | 0);

/**
 * Packs opaque RGB into one pixel word of the platform's byte order, so a pixel is one store. On
 * little-endian machines the word is negative and small enough to stay a small integer in every
 * tier of the script engine, where an unsigned one would be boxed until the code is optimized.
 */
const packPixel =
  new Uint8Array(new Uint32Array([1]).buffer)[0] === 1
    ? (r: number, g: number, b: number) => r | (g << 8) | (b << 16) | 0xff000000
    : (r: number, g: number, b: number) => (r << 24) | (g << 16) | (b << 8) | 0xff;

/** The light, shimmer and scorch terms of one axis, a value per pixel column or row. */
interface AxisTerms {
  /** 2u − 1 (or 2v − 1), for the vignette. */
  centred: Float64Array;
  /** The light's slope along the axis. */
  light: Float64Array;
  sheen: Float64Array;
  /** The squared distance to the scorch's centre along the axis, in its radii. */
  scorch: Float64Array;
  /** How many folds across the axis lie before this pixel. */
  folds: Int32Array;
}

const axisTerms = (pixels: number): AxisTerms => ({
  centred: new Float64Array(pixels),
  light: new Float64Array(pixels),
  sheen: new Float64Array(pixels),
  scorch: new Float64Array(pixels),
  folds: new Int32Array(pixels),
});

type SurfaceNumbers = [
  grain: number,
  vignette: number,
  crumple: number,
  sheen: number,
  /** 1 or 0 */
  lighting: number,
  /** 1 or 0 */
  scorched: number,
  baseR: number,
  baseG: number,
  baseB: number,
  scorchR: number,
  scorchG: number,
  scorchB: number,
];

/** What every pixel of a sheet shares: its surface's numbers and its columns' terms. */
interface Shading {
  /**
   * The surface's numbers, laid out as `SurfaceNumbers`. Kept in a typed array, so the optimized
   * shading code meets them stored one way for every surface (a whole number as a fraction) and
   * is never thrown away for it.
   */
  numbers: Float64Array;
  columns: AxisTerms;
  rows: AxisTerms;
  /** Per pixel row: where it falls between the two grid rows of each field. */
  fineT: Float64Array;
  mediumT: Float64Array;
  crumpleT: Float64Array;
}

/**
 * Pixel row `j`, between the fields' rows interpolated above and below it. A small function of its
 * own, so the JIT optimizes it after a few rows instead of compiling the whole texture at once.
 */
function shadeRow(
  words: Int32Array,
  out: number,
  shading: Shading,
  j: number,
  fine: FieldRows,
  medium: FieldRows,
  crumpleRows: FieldRows,
): void {
  const { numbers, columns, rows } = shading;
  const [grain, vignette, crumple, sheen, lighting, scorched, baseR, baseG, baseB, sr, sg, sb] =
    numbers as unknown as SurfaceNumbers;
  const { centred: uTerm, light: lightX, sheen: sheenX, scorch: scorchX, folds: foldsX } = columns;
  const vTerm = rows.centred[j]!;
  const lightY = rows.light[j]!;
  const sheenY = rows.sheen[j]!;
  const scorchY = rows.scorch[j]!;
  const foldsY = rows.folds[j]!;
  const fineT = shading.fineT[j]!;
  const mediumT = shading.mediumT[j]!;
  const crumpleT = shading.crumpleT[j]!;
  const { top: fineTop, bottom: fineBottom } = fine;
  const { top: mediumTop, bottom: mediumBottom } = medium;
  const { top: crumpleTop, bottom: crumpleBottom } = crumpleRows;
  for (let i = 0; i < uTerm.length; i++) {
    const f0 = fineTop[i]!;
    const m0 = mediumTop[i]!;
    const fineValue = f0 + (fineBottom[i]! - f0) * fineT;
    const mediumValue = m0 + (mediumBottom[i]! - m0) * mediumT;
    const g = fineValue * grain + mediumValue * grain * mediumGrainWeight;

    let light = 1;
    if (vignette) {
      const a = uTerm[i]!;
      const d = Math.sqrt(a * a + vTerm * vTerm);
      light *= 1 - vignette * Math.min(Math.max(d - vignetteStart, 0), 1);
    }
    if (crumple) {
      const c0 = crumpleTop[i]!;
      light *= 1 + (c0 + (crumpleBottom[i]! - c0) * crumpleT) * crumple * crumpleWeight;
    }
    if (lighting) light *= 1 + (lightX[i]! + lightY) * lightingWeight;
    for (let n = foldsX[i]! + foldsY; n > 0; n--) light *= foldShade;

    const shimmer = sheen ? Math.sin(sheenX[i]! + sheenY) * sheen : 0;
    const s = scorched ? Math.exp(-(scorchX[i]! + scorchY)) : 0;
    words[out++] = packPixel(
      roundToByte((baseR + g + shimmer) * light * (1 - s * sr)),
      roundToByte((baseG + g + shimmer) * light * (1 - s * sg)),
      roundToByte((baseB + g + shimmer) * light * (1 - s * sb)),
    );
  }
}

/** Gives the memory a texture is written into: at least `bytes` long, its contents no matter. */
export type PixelMemory = (bytes: number) => ArrayBuffer;

/**
 * The texture of a sheet at `scale`, or only its pixel `rows`: a band has the same bytes as those
 * rows of the whole sheet, and draws only the grain it samples, so bands can be computed apart.
 * `memory` lends a buffer to write into, where fresh memory would be slow to fill the first time.
 */
export function paperPixels(
  surface: PaperSurface,
  width: number,
  height: number,
  scale: number,
  rows?: PixelRows,
  memory: PixelMemory = (bytes) => new ArrayBuffer(bytes),
): PixelImage {
  const [pw, ph] = pixelSize(width, height, scale);
  const { from, to } = rows ?? { from: 0, to: ph };
  if (!(Number.isInteger(from) && Number.isInteger(to) && 0 <= from && from < to && to <= ph)) {
    throw new RangeError(`pixel rows ${from} to ${to} are not within the sheet's ${ph}`);
  }
  const fields = textureFields(surface, width, height);
  const { scorch } = surface;
  const folds = surface.folds ?? [];
  const cos = Math.cos(fields.lightAngle);
  const sin = Math.sin(fields.lightAngle);

  const columns = axisTerms(pw);
  for (let i = 0; i < pw; i++) {
    const u = (i + 0.5) / pw;
    columns.centred[i] = 2 * u - 1;
    columns.light[i] = (u - 0.5) * cos;
    columns.sheen[i] = 5 * u;
    if (scorch) columns.scorch[i] = ((u * width - scorch.x) / scorch.rx) ** 2;
    for (const [x0, , x1] of folds) if (Math.abs(x1 - x0) < 0.01 && u < x0) columns.folds[i]!++;
  }
  const pixelRows = axisTerms(ph);
  for (let j = from; j < to; j++) {
    const v = (j + 0.5) / ph;
    pixelRows.centred[j] = 2 * v - 1;
    pixelRows.light[j] = (v - 0.5) * sin;
    pixelRows.sheen[j] = 2 * v;
    if (scorch) pixelRows.scorch[j] = ((v * height - scorch.y) / scorch.ry) ** 2;
    for (const [x0, y0, x1] of folds) if (!(Math.abs(x1 - x0) < 0.01) && v >= y0) pixelRows.folds[j]!++;
  }

  const fineY = axisPositions(fields.fine.rows, ph);
  const mediumY = axisPositions(fields.medium.rows, ph);
  const crumpleY = axisPositions(fields.crumple.rows, ph);
  const shading: Shading = {
    numbers: Float64Array.of(
      surface.grain,
      surface.vignette ?? 0,
      surface.crumple ?? 0,
      surface.sheen ?? 0,
      surface.lighting ? 1 : 0,
      scorch ? 1 : 0,
      ...surface.base,
      ...(scorch ? scorch.strength : [0, 0, 0]),
    ),
    columns,
    rows: pixelRows,
    fineT: fineY.t,
    mediumT: mediumY.t,
    crumpleT: crumpleY.t,
  };
  const fine = fieldRows(fields.fine, axisPositions(fields.fine.columns, pw));
  const medium = fieldRows(fields.medium, axisPositions(fields.medium.columns, pw));
  const crumple = fieldRows(fields.crumple, axisPositions(fields.crumple.columns, pw));
  const bytes = pw * (to - from) * 4;
  const buffer = memory(bytes);
  if (buffer.byteLength < bytes)
    throw new RangeError(`a buffer of ${buffer.byteLength} bytes cannot hold ${bytes}`);
  const data = new Uint8ClampedArray(buffer, 0, bytes);
  const words = new Int32Array(buffer, 0, bytes / 4);
  for (let j = from; j < to; j++) {
    fine.at(fineY.lower[j]!, fineY.upper[j]!);
    medium.at(mediumY.lower[j]!, mediumY.upper[j]!);
    if (surface.crumple) crumple.at(crumpleY.lower[j]!, crumpleY.upper[j]!);
    shadeRow(words, (j - from) * pw, shading, j, fine, medium, crumple);
  }
  return { width: pw, height: to - from, data };
}
