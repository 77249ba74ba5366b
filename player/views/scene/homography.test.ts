import { describe, expect, it } from 'vitest';
import type { Point } from '../../engine';
import { boxToQuad, project, solveLinear, toMatrix3d, type Homography, type Quad } from './homography';

/** Applies the column-major 4 × 4 matrix to (x, y, 0, 1) and divides by w, as a browser would. */
function throughMatrix(matrix: number[], [x, y]: Point): Point {
  const at = (row: number, column: number) => matrix[column * 4 + row]!;
  const out = [0, 1, 2, 3].map((row) => at(row, 0) * x + at(row, 1) * y + at(row, 3));
  return [out[0]! / out[3]!, out[1]! / out[3]!];
}

function expectPoint(actual: Point, expected: Point) {
  expect(actual[0]).toBeCloseTo(expected[0], 9);
  expect(actual[1]).toBeCloseTo(expected[1], 9);
}

// The television of a living room: its right edge lies beyond the photo (x up to 1.36).
const stage = { width: 600, height: 800 };
const beyond: Quad = [
  [0.98, 0.31],
  [1.36, 0.27],
  [1.35, 0.55],
  [0.99, 0.5],
].map(([x, y]) => [x! * stage.width, y! * stage.height]) as unknown as Quad;

const cases: [string, number, number, Quad][] = [
  [
    'a rectangle is a pure scale and shift',
    100,
    50,
    [
      [10, 20],
      [210, 20],
      [210, 120],
      [10, 120],
    ],
  ],
  [
    'a skewed screen',
    1900,
    1070,
    [
      [120, 80],
      [430, 110],
      [415, 300],
      [130, 290],
    ],
  ],
  ['a quad beyond the photo', 1900, 1070, beyond],
];

describe('boxToQuad', () => {
  it.each(cases)('maps the box corners onto the quad exactly: %s', (_, width, height, quad) => {
    const transform = boxToQuad(width, height, quad);
    const corners: Point[] = [
      [0, 0],
      [width, 0],
      [width, height],
      [0, height],
    ];
    corners.forEach((corner, i) => {
      expectPoint(project(transform, corner), quad[i]!);
      expectPoint(throughMatrix(toMatrix3d(transform), corner), quad[i]!);
    });
  });

  it('projects the box beyond the photo edge where the quad lies beyond it', () => {
    const transform = boxToQuad(1900, 1070, beyond);
    const [rightX] = project(transform, [1900, 535]);
    expect(rightX).toBeGreaterThan(stage.width);
    const [middleX] = project(transform, [950, 535]);
    expect(middleX).toBeGreaterThan(0.98 * stage.width);
    expect(middleX).toBeLessThan(1.36 * stage.width);
  });

  it('keeps straight lines straight: the box centre lands on the quad diagonals’ crossing', () => {
    const quad = cases[1]![3];
    const transform = boxToQuad(1900, 1070, quad);
    const [[x0, y0], , [x2, y2]] = quad;
    const [cx, cy] = project(transform, [950, 535]);
    // The centre lies on the diagonal from the top-left to the bottom-right corner.
    expect((cx - x0) * (y2 - y0) - (cy - y0) * (x2 - x0)).toBeCloseTo(0, 6);
  });
});

describe('toMatrix3d', () => {
  it('lays the coefficients out column by column', () => {
    const h: Homography = [1, 2, 3, 4, 5, 6, 7, 8];
    expect(toMatrix3d(h)).toEqual([1, 4, 0, 7, 2, 5, 0, 8, 0, 0, 1, 0, 3, 6, 0, 1]);
  });
});

describe('solveLinear', () => {
  it('swaps rows when the first pivot is zero', () => {
    expect(
      solveLinear(
        [
          [0, 1],
          [2, 0],
        ],
        [3, 4],
      ),
    ).toEqual([2, 3]);
  });

  it('picks the largest pivot, staying accurate with a tiny leading entry', () => {
    const [x, y] = solveLinear(
      [
        [1e-17, 1],
        [1, 1],
      ],
      [1, 2],
    );
    expect(x).toBeCloseTo(1, 12);
    expect(y).toBeCloseTo(1, 12);
  });

  it('fails when the system has no single solution', () => {
    expect(() =>
      solveLinear(
        [
          [1, 2],
          [2, 4],
        ],
        [1, 2],
      ),
    ).toThrow('singular system');
  });

  it('leaves its inputs unchanged', () => {
    const matrix = [
      [2, 1],
      [1, 3],
    ];
    const rhs = [3, 5];
    solveLinear(matrix, rhs);
    expect(matrix).toEqual([
      [2, 1],
      [1, 3],
    ]);
    expect(rhs).toEqual([3, 5]);
  });
});
