// Sheet shapes: the outline polygon and punched holes of a document, and hand-cut polygons.
// The order in which numbers are drawn is part of the format: the same seed gives the same edge.
import type { Document, Point } from '../types';
import { mulberry32 } from './random';
import type { Hole, Outline, SheetOutline, Sides } from './types';

const tornTop = { step: 6, depth: 10 };
const bindingHoles = { spacing: 38, first: 17, y: 15, r: 7 };
const jagged = { inset: 14, step: 7, depth: 9 };
const cornerPoints = 9;

/** The document's box; a sheet without one cannot be drawn. */
export function sheetSize(document: Document): [number, number] {
  if (!document.size) throw new Error('document has no size');
  return document.size;
}

export function outlineOf(document: Document): SheetOutline {
  const [w, h] = sheetSize(document);
  return shapeOf(document.outline, w, h);
}

function shapeOf(outline: Outline | undefined, w: number, h: number): SheetOutline {
  switch (outline?.type) {
    case undefined:
      return { points: rectangle(w, h), holes: [] };
    case 'torn-top':
      return { points: tornTopEdge(outline.seed, w, h), holes: outline.holes ? holesAlong(w) : [] };
    case 'jagged':
      return { points: jaggedSides(outline.seed, outline.sides, w, h), holes: [] };
    case 'rounded':
      return { points: roundedCorners(outline.inset, outline.radius, w, h), holes: [] };
    case 'polygon':
      return { points: outline.points.map(([x, y]) => [x, y]), holes: [] };
  }
}

function rectangle(w: number, h: number): Point[] {
  return [
    [0, 0],
    [w, 0],
    [w, h],
    [0, h],
  ];
}

function tornTopEdge(seed: number, w: number, h: number): Point[] {
  const random = mulberry32(seed);
  const points: Point[] = [];
  for (let i = 0; i <= Math.floor(w / tornTop.step); i++)
    points.push([tornTop.step * i, random.uniform(0, tornTop.depth)]);
  points.push([w, h], [0, h]);
  return points;
}

function holesAlong(w: number): Hole[] {
  const { spacing, first, y, r } = bindingHoles;
  return Array.from({ length: Math.ceil(w / spacing) }, (_, i) => ({ x: spacing * i + first, y, r }));
}

function jaggedSides(seed: number, sides: Sides, w: number, h: number): Point[] {
  const random = mulberry32(seed);
  const { inset, step, depth } = jagged;
  const corners: Point[] = [
    [inset, inset],
    [w - inset, inset],
    [w - inset, h - inset],
    [inset, h - inset],
  ];
  const points: Point[] = [];
  corners.forEach(([x0, y0], side) => {
    const [x1, y1] = corners[(side + 1) % corners.length] as Point;
    const dx = x1 - x0;
    const dy = y1 - y0;
    const length = Math.hypot(dx, dy);
    const n = Math.floor(length / step) + 1;
    for (let k = 0; k < n; k++) {
      const shift = sides[side] && k > 0 ? random.uniform(-depth, depth) : 0;
      points.push([x0 + (dx * k) / n + (dy / length) * shift, y0 + (dy * k) / n + (-dx / length) * shift]);
    }
  });
  return points;
}

function roundedCorners(inset: number, radius: number, w: number, h: number): Point[] {
  const near = inset + radius;
  const centres: [number, number, number][] = [
    [w - near, near, -90],
    [w - near, h - near, 0],
    [near, h - near, 90],
    [near, near, 180],
  ];
  return centres.flatMap(([cx, cy, start]) =>
    Array.from({ length: cornerPoints }, (_, i): Point => {
      const angle = ((start + (90 * i) / (cornerPoints - 1)) * Math.PI) / 180;
      return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)];
    }),
  );
}

/** A hand-cut version of a polygon: every edge split into steps and each point nudged. */
export function jitterOutline(points: Point[], seed: number, step = 6, amplitude = 2.5): Point[] {
  const random = mulberry32(seed);
  return points.flatMap(([x0, y0], i) => {
    const [x1, y1] = points[(i + 1) % points.length] as Point;
    const n = Math.max(1, Math.floor(Math.hypot(x1 - x0, y1 - y0) / step));
    return Array.from({ length: n }, (_, k): Point => {
      const a = k === 0 ? 0 : amplitude;
      const dx = random.uniform(-a, a);
      const dy = random.uniform(-a, a);
      return [x0 + ((x1 - x0) * k) / n + dx, y0 + ((y1 - y0) * k) / n + dy];
    });
  });
}
