// Paper documents as data: the surface, the outline and the marks drawn on a sheet. Lengths are
// document units (one CSS pixel at scale 1); colours are CSS colour strings.
import type { EllipseMark, LineMark, Point } from '../types';

/** Red, green, blue, 0 to 255. */
export type Rgb = [number, number, number];

/** A fold line [x0, y0, x1, y1] in fractions of the sheet. */
export type Fold = [number, number, number, number];

export interface Scorch {
  x: number;
  y: number;
  rx: number;
  ry: number;
  /** Darkening fraction per channel. */
  strength: Rgb;
}

export interface PaperSurface {
  seed: number;
  base: Rgb;
  grain: number;
  /** Grain cell size relative to a unit; a cell is max(1, 1.4 × grainBlur) units. */
  grainBlur?: number;
  lighting?: boolean;
  crumple?: number;
  vignette?: number;
  /** Diagonal shimmer amplitude, for metal foil. */
  sheen?: number;
  scorch?: Scorch;
  folds?: Fold[];
  grid?: { step: number; offset: number; color: string; width: number };
  rules?: { start: number; step: number; color: string; width: number };
  margin?: { x: number; color: string; width: number };
}

/** Top, right, bottom, left. */
export type Sides = [boolean, boolean, boolean, boolean];

export type Outline =
  | { type: 'torn-top'; seed: number; holes?: boolean }
  | { type: 'jagged'; seed: number; sides: Sides }
  | { type: 'rounded'; inset: number; radius: number }
  | { type: 'polygon'; points: Point[] };

export type OutlineType = Outline['type'];

export interface Hole {
  x: number;
  y: number;
  r: number;
}

export interface SheetOutline {
  points: Point[];
  holes: Hole[];
}

export interface RectMark {
  type: 'rect';
  x: number;
  y: number;
  w: number;
  h: number;
  /** Degrees about the centre. */
  rot?: number;
  radius?: number;
  fill?: string;
  stroke?: string;
  width?: number;
  /** 0 to 1: a rubber-stamp look, each pixel keeping at least this share of its alpha. */
  rough?: number;
  seed?: number;
}

/** A piece of other paper stuck on the sheet; its marks use its top left corner as origin. */
export interface PatchMark {
  type: 'patch';
  x: number;
  y: number;
  w: number;
  h: number;
  surface: PaperSurface;
  marks?: Mark[];
}

export type Mark = LineMark | EllipseMark | RectMark | PatchMark;
