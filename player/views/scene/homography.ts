// The plane projective transform that maps a surface view's box onto a quad of the photo.
import type { Point } from '../../engine';

/** Corners in order: top left, top right, bottom right, bottom left. */
export type Quad = readonly [Point, Point, Point, Point];

/**
 * Coefficients a…h of X = (a·x + b·y + c) ÷ (g·x + h·y + 1), Y = (d·x + e·y + f) ÷ (g·x + h·y + 1).
 */
export type Homography = readonly [number, number, number, number, number, number, number, number];

/**
 * Solves A·x = b by Gauss–Jordan elimination with partial pivoting. The inputs are left as
 * they are. Fails when the system has no single solution.
 */
export function solveLinear(matrix: readonly (readonly number[])[], rhs: readonly number[]): number[] {
  const n = rhs.length;
  const rows = matrix.map((row, i) => [...row, rhs[i] as number]);
  for (let column = 0; column < n; column++) {
    let pivot = column;
    for (let row = column + 1; row < n; row++) {
      if (Math.abs(rows[row]![column]!) > Math.abs(rows[pivot]![column]!)) pivot = row;
    }
    if (Math.abs(rows[pivot]![column]!) < 1e-12) throw new Error('singular system');
    [rows[column], rows[pivot]] = [rows[pivot]!, rows[column]!];
    const pivotRow = rows[column]!;
    const scale = pivotRow[column]!;
    for (let k = column; k <= n; k++) pivotRow[k] = pivotRow[k]! / scale;
    for (let row = 0; row < n; row++) {
      if (row === column) continue;
      const target = rows[row]!;
      const factor = target[column]!;
      if (factor === 0) continue;
      for (let k = column; k <= n; k++) target[k] = target[k]! - factor * pivotRow[k]!;
    }
  }
  return rows.map((row) => row[n]!);
}

/** The homography sending the box corners (0, 0), (w, 0), (w, h), (0, h) to the quad's corners. */
export function boxToQuad(width: number, height: number, quad: Quad): Homography {
  const corners: Point[] = [
    [0, 0],
    [width, 0],
    [width, height],
    [0, height],
  ];
  const matrix: number[][] = [];
  const rhs: number[] = [];
  corners.forEach(([x, y], i) => {
    const [X, Y] = quad[i]!;
    matrix.push([x, y, 1, 0, 0, 0, -x * X, -y * X]);
    rhs.push(X);
    matrix.push([0, 0, 0, x, y, 1, -x * Y, -y * Y]);
    rhs.push(Y);
  });
  return solveLinear(matrix, rhs) as unknown as Homography;
}

export function project([a, b, c, d, e, f, g, h]: Homography, [x, y]: Point): Point {
  const w = g * x + h * y + 1;
  return [(a * x + b * y + c) / w, (d * x + e * y + f) / w];
}

/** The same transform as a 4 × 4 column-major matrix, for a CSS `matrix3d` with origin top left. */
export function toMatrix3d([a, b, c, d, e, f, g, h]: Homography): number[] {
  return [a, d, 0, g, b, e, 0, h, 0, 0, 1, 0, c, f, 0, 1];
}
