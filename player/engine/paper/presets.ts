// What authors build sheets from: ink colours, fold lines and the common paper surfaces.
import { mulberry32 } from './random';
import type { Fold, PaperSurface, Rgb } from './types';

export type InkName = 'blue' | 'black' | 'pencil' | 'heat' | 'purple';

export const inks: Readonly<Record<InkName, Rgb>> = {
  blue: [28, 42, 118],
  black: [30, 30, 34],
  pencil: [95, 95, 100],
  heat: [120, 72, 30],
  purple: [60, 28, 120],
};

export const foldAcross: Fold = [0, 0.5, 1, 0.5];
export const foldDown: Fold = [0.5, 0, 0.5, 1];

/** "#rrggbbaa" in lower-case hex. */
export function colourHex([r, g, b]: Rgb, alpha = 235): string {
  return `#${[r, g, b, alpha].map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

const marginRed = '#c85a5a5a';
const grid = { step: 38, color: '#7896b946', width: 2 };

/** Squared pad paper with a margin line 120 units in from the right edge. */
export function squaredPaper(seed: number, width: number): PaperSurface {
  return {
    seed,
    base: [246, 245, 240],
    grain: 2.2,
    lighting: true,
    crumple: 0.03,
    grid: { ...grid, offset: Math.floor(mulberry32(seed).next() * (grid.step + 1)) },
    margin: { x: width - 120, color: marginRed, width: 2 },
  };
}

export function plainPaper(seed: number, base: Rgb = [247, 244, 236], grain = 2): PaperSurface {
  return { seed, base, grain, lighting: true, crumple: 0.03 };
}

export function receiptPaper(seed: number, crumple = 0.05): PaperSurface {
  return { seed, base: [244, 243, 240], grain: 1.6, vignette: 0.06, crumple };
}

export function ruledPaper(seed: number): PaperSurface {
  return {
    seed,
    base: [249, 247, 240],
    grain: 2,
    lighting: true,
    rules: { start: 150, step: 62, color: '#6e8cbe50', width: 2 },
    margin: { x: 90, color: marginRed, width: 2 },
  };
}

export function cardPaper(seed: number, base: Rgb): PaperSurface {
  return { seed, base, grain: 2.5, vignette: 0.12 };
}
