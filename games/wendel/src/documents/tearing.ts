// Mira's note and the pieces Danya tore it into. Two tear lines, drawn from one seeded generator,
// cut the sheet; each piece is a crop of the whole note along its own jittered outline.
import { colourHex, jitterOutline, mulberry32, type Mark } from 'lumo/engine/paper';
import type { Document, Point } from 'lumo/engine';

const width = 1250;
const height = 1000;

export interface TearLines {
  /** Left to right, from edge to edge. */
  across: Point[];
  /** Top to bottom, from edge to edge. */
  down: Point[];
  crossing: Point;
}

/** Linear interpolation of y at x along a line whose points run left to right. */
function heightAt(line: Point[], x: number): number {
  return interpolate(line, x, 0);
}

/** Linear interpolation of x at y along a line whose points run top to bottom. */
function positionAt(line: Point[], y: number): number {
  return interpolate(line, y, 1);
}

/** The other coordinate at `value` of coordinate `axis`, between the two points around it. */
function interpolate(line: Point[], value: number, axis: 0 | 1): number {
  const along = (point: Point) => (axis === 0 ? point[0] : point[1]);
  const across = (point: Point) => (axis === 0 ? point[1] : point[0]);
  for (let i = 1; i < line.length; i++) {
    const a = line[i - 1] as Point;
    const b = line[i] as Point;
    if (value <= along(b) || i === line.length - 1) {
      const span = along(b) - along(a);
      const t = span === 0 ? 0 : (value - along(a)) / span;
      return across(a) + t * (across(b) - across(a));
    }
  }
  throw new Error('a tear line needs two points');
}

export function tearLines(): TearLines {
  const random = mulberry32(51);
  const across: Point[] = [
    [0, 395],
    ...Array.from({ length: 20 }, (_, k): Point => [60 + 60 * k, 395 + random.uniform(-30, 30)]),
    [width, 410],
  ];
  const down = Array.from({ length: 18 }, (_, k): Point => [
    330 + random.uniform(-14, 14),
    Math.min(60 * k, height),
  ]);
  let x = 330;
  for (let round = 0; round < 8; round++) x = positionAt(down, heightAt(across, x));
  return { across, down, crossing: [x, heightAt(across, x)] };
}

export interface Pieces {
  top: Point[];
  bottomLeft: Point[];
  bottomRight: Point[];
  topAndLeft: Point[];
  bottom: Point[];
}

export function piecesOf({ across, down, crossing }: TearLines): Pieces {
  const [cx, cy] = crossing;
  const acrossLeft = across.filter(([x]) => x < cx);
  const acrossRight = across.filter(([x]) => x > cx);
  const downBelow = down.filter(([, y]) => y > cy);
  return {
    top: [[0, 0], [width, 0], ...[...across].reverse()],
    bottomLeft: [...acrossLeft, crossing, ...downBelow, [0, height]],
    bottomRight: [crossing, ...acrossRight, [width, height], ...[...downBelow].reverse()],
    topAndLeft: [[0, 0], [width, 0], ...[...acrossRight].reverse(), crossing, ...downBelow, [0, height]],
    bottom: [...across, [width, height], [0, height]],
  };
}

/** A piece of the note: its jittered outline, sized to the outline's box, showing the note through it. */
function piece(outline: Point[], seed: number, rot: number): Document {
  const points = jitterOutline(outline, seed);
  const xs = points.map(([x]) => x);
  const ys = points.map(([, y]) => y);
  return {
    size: [Math.ceil(Math.max(...xs) - Math.min(...xs)), Math.ceil(Math.max(...ys) - Math.min(...ys))],
    rot,
    crop: { of: 'client_note', outline: points },
    blocks: [],
  };
}

const tearInk = colourHex([120, 110, 100], 120);
const tape = (x: number, y: number, rot: number): Mark => ({
  type: 'rect',
  x: x - 130,
  y: y - 35,
  w: 260,
  h: 70,
  rot,
  fill: colourHex([240, 236, 210], 110),
});

/** The whole note, with the tear lines and the three strips of tape that hold it together. */
export function clientNote(
  lines: TearLines,
  blocks: Document['blocks'],
  surface: Document['surface'],
): Document {
  const downBelow = [lines.crossing, ...lines.down.filter(([, y]) => y > lines.crossing[1])];
  return {
    size: [width, height],
    rot: -1,
    ns: 'client_note',
    surface,
    marks: [{ type: 'rect', x: 0, y: 0, w: width, h: 60, fill: colourHex([255, 214, 90], 255) }],
    overlay: [
      { type: 'line', points: lines.across, stroke: tearInk, width: 2 },
      { type: 'line', points: downBelow, stroke: tearInk, width: 2 },
      tape(420, 360, -8),
      tape(700, 380, 5),
      tape(520, 600, -80),
    ],
    blocks,
  };
}

export function tornPieces(lines: TearLines): Record<string, Document> {
  const pieces = piecesOf(lines);
  return {
    torn_a: piece(pieces.top, 1, 4),
    torn_b: piece(pieces.bottomLeft, 2, -6),
    torn_c: piece(pieces.bottomRight, 3, 7),
    torn_ab: piece(pieces.topAndLeft, 4, 2),
    torn_bc: piece(pieces.bottom, 6, -3),
  };
}
