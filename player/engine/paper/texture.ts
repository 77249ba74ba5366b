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
  values: Float64Array;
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

function gaussianField(random: Random, columns: number, rows: number): NoiseField {
  const values = new Float64Array(columns * rows);
  random.gaussians(values);
  return { columns, rows, values };
}

/** The fields and light angle of a surface, drawn from its seed in their fixed order. */
function textureFields(surface: PaperSurface, width: number, height: number) {
  const random = mulberry32(surface.seed);
  const cell = Math.max(1, 1.4 * (surface.grainBlur ?? defaultGrainBlur));
  const fine = gaussianField(
    random,
    Math.max(2, Math.round(width / cell)),
    Math.max(2, Math.round(height / cell)),
  );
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
function rowPair(field: NoiseField, columns: Axis, pixels: number) {
  const fill = (target: Float64Array, row: number) => {
    const offset = row * field.columns;
    for (let i = 0; i < pixels; i++) {
      const a = field.values[offset + columns.lower[i]!]!;
      const b = field.values[offset + columns.upper[i]!]!;
      target[i] = a + (b - a) * columns.t[i]!;
    }
  };
  let [topRow, bottomRow] = [-1, -1];
  const pair = {
    top: new Float64Array(pixels),
    bottom: new Float64Array(pixels),
    /** Fills both rows for these grid rows, unless already filled; stepping down one grid row reuses the bottom. */
    at(lower: number, upper: number) {
      if (lower === topRow && upper === bottomRow) return;
      if (lower === bottomRow) [pair.top, pair.bottom] = [pair.bottom, pair.top];
      else fill(pair.top, lower);
      fill(pair.bottom, upper);
      [topRow, bottomRow] = [lower, upper];
    },
  };
  return pair;
}

/**
 * Math.round clamped to 0..255, for the price of a truncation: for 0.5 ≤ x < 254.5, x + 0.5 is
 * computed exactly enough that truncating it gives the same integer; below and above, both clamp.
 */
export const roundToByte = (x: number): number => (x < 0.5 ? 0 : x >= 254.5 ? 255 : (x + 0.5) | 0);

export function paperPixels(surface: PaperSurface, width: number, height: number, scale: number): PixelImage {
  const [pw, ph] = pixelSize(width, height, scale);
  const data = new Uint8ClampedArray(pw * ph * 4);
  const { fine, medium, crumple, lightAngle } = textureFields(surface, width, height);
  const { grain, vignette = 0, sheen = 0, scorch, lighting = false } = surface;
  const crumpleAmount = surface.crumple ?? 0;
  const [baseR, baseG, baseB] = surface.base;
  const folds = surface.folds ?? [];
  const [sr, sg, sb] = scorch ? scorch.strength : [0, 0, 0];
  const cos = Math.cos(lightAngle);
  const sin = Math.sin(lightAngle);

  const fineY = axisPositions(fine.rows, ph);
  const mediumY = axisPositions(medium.rows, ph);
  const crumpleY = axisPositions(crumple.rows, ph);
  const fineRows = rowPair(fine, axisPositions(fine.columns, pw), pw);
  const mediumRows = rowPair(medium, axisPositions(medium.columns, pw), pw);
  const crumpleRows = rowPair(crumple, axisPositions(crumple.columns, pw), pw);

  // Per column: fraction terms, vertical folds passed, scorch distance.
  const uTerm = new Float64Array(pw);
  const lightX = new Float64Array(pw);
  const sheenX = new Float64Array(pw);
  const scorchX = new Float64Array(pw);
  const foldsX = new Int32Array(pw);
  for (let i = 0; i < pw; i++) {
    const u = (i + 0.5) / pw;
    uTerm[i] = 2 * u - 1;
    lightX[i] = (u - 0.5) * cos;
    sheenX[i] = 5 * u;
    if (scorch) scorchX[i] = ((u * width - scorch.x) / scorch.rx) ** 2;
    for (const [x0, , x1] of folds) if (Math.abs(x1 - x0) < 0.01 && u < x0) foldsX[i]!++;
  }

  let out = 0;
  for (let j = 0; j < ph; j++) {
    const v = (j + 0.5) / ph;
    const vTerm = 2 * v - 1;
    const lightY = (v - 0.5) * sin;
    const sheenY = 2 * v;
    const scorchY = scorch ? ((v * height - scorch.y) / scorch.ry) ** 2 : 0;
    let foldsY = 0;
    for (const [x0, y0, x1] of folds) if (!(Math.abs(x1 - x0) < 0.01) && v >= y0) foldsY++;
    fineRows.at(fineY.lower[j]!, fineY.upper[j]!);
    mediumRows.at(mediumY.lower[j]!, mediumY.upper[j]!);
    if (crumpleAmount) crumpleRows.at(crumpleY.lower[j]!, crumpleY.upper[j]!);
    const fty = fineY.t[j]!;
    const mty = mediumY.t[j]!;
    const cty = crumpleY.t[j]!;
    const { top: fineTop, bottom: fineBottom } = fineRows;
    const { top: mediumTop, bottom: mediumBottom } = mediumRows;
    const { top: crumpleTop, bottom: crumpleBottom } = crumpleRows;

    for (let i = 0; i < pw; i++) {
      const f0 = fineTop[i]!;
      const m0 = mediumTop[i]!;
      const fineValue = f0 + (fineBottom[i]! - f0) * fty;
      const mediumValue = m0 + (mediumBottom[i]! - m0) * mty;
      const g = fineValue * grain + mediumValue * grain * mediumGrainWeight;

      let light = 1;
      if (vignette) {
        const a = uTerm[i]!;
        const d = Math.sqrt(a * a + vTerm * vTerm);
        light *= 1 - vignette * Math.min(Math.max(d - vignetteStart, 0), 1);
      }
      if (crumpleAmount) {
        const c0 = crumpleTop[i]!;
        light *= 1 + (c0 + (crumpleBottom[i]! - c0) * cty) * crumpleAmount * crumpleWeight;
      }
      if (lighting) light *= 1 + (lightX[i]! + lightY) * lightingWeight;
      for (let n = foldsX[i]! + foldsY; n > 0; n--) light *= foldShade;

      const shimmer = sheen ? Math.sin(sheenX[i]! + sheenY) * sheen : 0;
      const s = scorch ? Math.exp(-(scorchX[i]! + scorchY)) : 0;
      data[out++] = roundToByte((baseR + g + shimmer) * light * (1 - s * sr));
      data[out++] = roundToByte((baseG + g + shimmer) * light * (1 - s * sg));
      data[out++] = roundToByte((baseB + g + shimmer) * light * (1 - s * sb));
      data[out++] = 255;
    }
  }
  return { width: pw, height: ph, data };
}
