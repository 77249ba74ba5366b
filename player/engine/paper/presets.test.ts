// Author-facing constants: ink colours in hex and the preset surfaces that depend on arguments.
import { describe, expect, it } from 'vitest';
import { cardPaper, colourHex, inks, plainPaper, receiptPaper, squaredPaper } from './presets';

describe('colourHex', () => {
  it.each([
    [inks.blue, undefined, '#1c2a76eb'],
    [inks.heat, 230, '#78481ee6'],
    [[0, 0, 0], 255, '#000000ff'],
    [[255, 10, 1], 0, '#ff0a0100'],
  ] as const)('writes %j at alpha %s as %s', (rgb, alpha, hex) => {
    expect(colourHex([...rgb], alpha)).toBe(hex);
  });
});

describe('surface presets', () => {
  it('offsets the squared grid by the first value of its seed and puts the margin 120 in from the right', () => {
    // The first value of seed 1 is 0.627…, of seed 0 0.358…: offsets floor(× 39).
    expect(squaredPaper(1, 1000).grid?.offset).toBe(24);
    expect(squaredPaper(0, 1000).grid?.offset).toBe(13);
    expect(squaredPaper(1, 1000).margin?.x).toBe(880);
  });

  it('takes the optional arguments', () => {
    expect(plainPaper(5).base).toEqual([247, 244, 236]);
    expect(plainPaper(5, [250, 250, 246], 1.2)).toMatchObject({ base: [250, 250, 246], grain: 1.2 });
    expect(receiptPaper(5).crumple).toBe(0.05);
    expect(receiptPaper(5, 0.06).crumple).toBe(0.06);
    expect(cardPaper(21, [238, 229, 204])).toEqual({
      seed: 21,
      base: [238, 229, 204],
      grain: 2.5,
      vignette: 0.12,
    });
  });
});
