import { describe, expect, it } from 'vitest';
import type { Picture } from '../../../../tests/e2e/support/png';
import { bareShares } from './framing';

const colours: Record<string, [number, number, number, number]> = {
  f: [255, 0, 0, 255],
  c: [0, 0, 255, 255],
  '.': [0, 0, 0, 255],
  // dithered floor still counts; a hotspot's colour and a darker red are not bare
  d: [254, 1, 0, 255],
  h: [80, 40, 40, 255],
  n: [200, 0, 0, 255],
};

/** A picture from rows of text, one letter a pixel. */
function picture(rows: string[]): Picture {
  return {
    width: rows[0]!.length,
    height: rows.length,
    pixel: (x, y) => colours[rows[y]![x]!]!,
  };
}

describe('bareShares', () => {
  it.each([
    [['cccc', '....', '....', 'ffff'], 0.25, 0.25],
    [['cc..', 'hhhh', 'hhhh', 'fdhn'], 0.125, 0.125],
    [['hhhh', 'hhhh'], 0, 0],
    [['nnnn', 'ffff'], 0.5, 0],
  ])('%j has floor %f and ceiling %f', (rows, floor, ceiling) => {
    expect(bareShares(picture(rows))).toEqual({ floor, ceiling });
  });
});
