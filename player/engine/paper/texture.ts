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

/** A grid of gaussian values spanning the sheet edge to edge, row by row. */
export interface NoiseField {
  columns: number;
  rows: number;
  /** The grid row that `values` starts at: a band of the sheet holds only the rows it samples. */
  firstRow: number;
  values: Float64Array;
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

/** Grid rows `first` to `last` of a field, drawn past the rows before and after them. */
function gaussianField(
  random: Random,
  columns: number,
  rows: number,
  first = 0,
  last = rows - 1,
): NoiseField {
  random.skip(2 * columns * first);
  const values = new Float64Array(columns * (last - first + 1));
  random.gaussians(values);
  random.skip(2 * columns * (rows - 1 - last));
  return { columns, rows, firstRow: first, values };
}

function fineGrid(surface: PaperSurface, width: number, height: number) {
  const cell = Math.max(1, 1.4 * (surface.grainBlur ?? defaultGrainBlur));
  return { columns: Math.max(2, Math.round(width / cell)), rows: Math.max(2, Math.round(height / cell)) };
}

/**
 * The fields and light angle of a surface, drawn from its seed in their fixed order; of the fine
 * field, only grid rows `first` to `last`.
 */
function textureFields(
  surface: PaperSurface,
  width: number,
  height: number,
  grid: ReturnType<typeof fineGrid>,
  first: number,
  last: number,
) {
  const random = mulberry32(surface.seed);
  const fine = gaussianField(random, grid.columns, grid.rows, first, last);
  const medium = gaussianField(random, Math.floor(width / 40) + 2, Math.floor(height / 40) + 2);
  const crumple = gaussianField(random, Math.floor(width / 120) + 2, Math.floor(height / 120) + 2);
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
class FieldRows {
  top: Float64Array;
  bottom: Float64Array;
  private topRow = -1;
  private bottomRow = -1;

  constructor(
    private readonly field: NoiseField,
    private readonly columns: Axis,
  ) {
    this.top = new Float64Array(columns.t.length);
    this.bottom = new Float64Array(columns.t.length);
  }

  /** Fills both rows for these grid rows, unless already filled; stepping down one grid row reuses the bottom. */
  at(lower: number, upper: number): void {
    if (lower === this.topRow && upper === this.bottomRow) return;
    if (lower === this.bottomRow) [this.top, this.bottom] = [this.bottom, this.top];
    else this.fill(this.top, lower);
    this.fill(this.bottom, upper);
    [this.topRow, this.bottomRow] = [lower, upper];
  }

  private fill(target: Float64Array, row: number): void {
    const { values, columns: count, firstRow } = this.field;
    const { lower, upper, t } = this.columns;
    const offset = (row - firstRow) * count;
    for (let i = 0; i < target.length; i++) {
      const a = values[offset + lower[i]!]!;
      const b = values[offset + upper[i]!]!;
      target[i] = a + (b - a) * t[i]!;
    }
  }
}

/**
 * Math.round clamped to 0..255, for the price of a truncation: for 0.5 ≤ x < 254.5, x + 0.5 is
 * computed exactly enough that truncating it gives the same integer; below and above, both clamp.
 */
export const roundToByte = (x: number): number => (x < 0.5 ? 0 : x >= 254.5 ? 255 : (x + 0.5) | 0);

/** Packs opaque RGB into one pixel word of the platform's byte order, so a pixel is one store. */
const packPixel =
  new Uint8Array(new Uint32Array([1]).buffer)[0] === 1
    ? (r: number, g: number, b: number) => (r | (g << 8) | (b << 16) | 0xff000000) >>> 0
    : (r: number, g: number, b: number) => ((r << 24) | (g << 16) | (b << 8) | 0xff) >>> 0;

/** What a sheet's pixels share: its surface's numbers and the per-column terms. */
interface Shading {
  grain: number;
  vignette: number;
  crumple: number;
  lighting: boolean;
  sheen: number;
  scorched: boolean;
  base: [number, number, number];
  scorchStrength: [number, number, number];
  /** Per column: 2u − 1, the light's x term, 5u, the scorch's x distance, vertical folds passed. */
  uTerm: Float64Array;
  lightX: Float64Array;
  sheenX: Float64Array;
  scorchX: Float64Array;
  foldsX: Int32Array;
}

/** The current pixel row's terms and interpolated field rows. */
interface RowTerms {
  vTerm: number;
  lightY: number;
  sheenY: number;
  scorchY: number;
  foldsY: number;
  fineT: number;
  mediumT: number;
  crumpleT: number;
  fine: FieldRows;
  medium: FieldRows;
  crumple: FieldRows;
}

/**
 * One row of pixels. A small function of its own, so the JIT optimizes it after a few rows
 * instead of compiling the whole texture at once.
 */
function shadeRow(words: Uint32Array, out: number, shading: Shading, row: RowTerms): void {
  const { grain, vignette, crumple, lighting, sheen, scorched, uTerm, lightX, sheenX, scorchX, foldsX } =
    shading;
  const [baseR, baseG, baseB] = shading.base;
  const [sr, sg, sb] = shading.scorchStrength;
  const { vTerm, lightY, sheenY, scorchY, foldsY, fineT, mediumT, crumpleT } = row;
  const { top: fineTop, bottom: fineBottom } = row.fine;
  const { top: mediumTop, bottom: mediumBottom } = row.medium;
  const { top: crumpleTop, bottom: crumpleBottom } = row.crumple;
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

/**
 * The texture of a sheet at `scale`, or only its pixel `rows`: a band has the same bytes as those
 * rows of the whole sheet, and draws only the fine grain it samples, so bands can be computed apart.
 */
export function paperPixels(
  surface: PaperSurface,
  width: number,
  height: number,
  scale: number,
  rows?: PixelRows,
): PixelImage {
  const [pw, ph] = pixelSize(width, height, scale);
  const { from, to } = rows ?? { from: 0, to: ph };
  if (!(Number.isInteger(from) && Number.isInteger(to) && 0 <= from && from < to && to <= ph)) {
    throw new RangeError(`pixel rows ${from} to ${to} are not within the sheet's ${ph}`);
  }
  const data = new Uint8ClampedArray(pw * (to - from) * 4);
  const words = new Uint32Array(data.buffer);
  const grid = fineGrid(surface, width, height);
  const fineY = axisPositions(grid.rows, ph);
  const fields = textureFields(surface, width, height, grid, fineY.lower[from]!, fineY.upper[to - 1]!);
  const { scorch } = surface;
  const folds = surface.folds ?? [];
  const cos = Math.cos(fields.lightAngle);
  const sin = Math.sin(fields.lightAngle);

  const shading: Shading = {
    grain: surface.grain,
    vignette: surface.vignette ?? 0,
    crumple: surface.crumple ?? 0,
    sheen: surface.sheen ?? 0,
    lighting: surface.lighting ?? false,
    scorched: scorch !== undefined,
    base: surface.base,
    scorchStrength: scorch ? scorch.strength : [0, 0, 0],
    uTerm: new Float64Array(pw),
    lightX: new Float64Array(pw),
    sheenX: new Float64Array(pw),
    scorchX: new Float64Array(pw),
    foldsX: new Int32Array(pw),
  };
  for (let i = 0; i < pw; i++) {
    const u = (i + 0.5) / pw;
    shading.uTerm[i] = 2 * u - 1;
    shading.lightX[i] = (u - 0.5) * cos;
    shading.sheenX[i] = 5 * u;
    if (scorch) shading.scorchX[i] = ((u * width - scorch.x) / scorch.rx) ** 2;
    for (const [x0, , x1] of folds) if (Math.abs(x1 - x0) < 0.01 && u < x0) shading.foldsX[i]!++;
  }

  const mediumY = axisPositions(fields.medium.rows, ph);
  const crumpleY = axisPositions(fields.crumple.rows, ph);
  const row: RowTerms = {
    vTerm: 0,
    lightY: 0,
    sheenY: 0,
    scorchY: 0,
    foldsY: 0,
    fineT: 0,
    mediumT: 0,
    crumpleT: 0,
    fine: new FieldRows(fields.fine, axisPositions(fields.fine.columns, pw)),
    medium: new FieldRows(fields.medium, axisPositions(fields.medium.columns, pw)),
    crumple: new FieldRows(fields.crumple, axisPositions(fields.crumple.columns, pw)),
  };
  for (let j = from; j < to; j++) {
    const v = (j + 0.5) / ph;
    row.vTerm = 2 * v - 1;
    row.lightY = (v - 0.5) * sin;
    row.sheenY = 2 * v;
    row.scorchY = scorch ? ((v * height - scorch.y) / scorch.ry) ** 2 : 0;
    row.foldsY = 0;
    for (const [x0, y0, x1] of folds) if (!(Math.abs(x1 - x0) < 0.01) && v >= y0) row.foldsY++;
    row.fine.at(fineY.lower[j]!, fineY.upper[j]!);
    row.medium.at(mediumY.lower[j]!, mediumY.upper[j]!);
    if (shading.crumple) row.crumple.at(crumpleY.lower[j]!, crumpleY.upper[j]!);
    row.fineT = fineY.t[j]!;
    row.mediumT = mediumY.t[j]!;
    row.crumpleT = crumpleY.t[j]!;
    shadeRow(words, (j - from) * pw, shading, row);
  }
  return { width: pw, height: to - from, data };
}
