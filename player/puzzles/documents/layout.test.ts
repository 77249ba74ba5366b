// Fitting a sheet into its box, choosing the drawing scale, and shrinking text to fit.
import { describe, expect, it } from 'vitest';
import { documentIdOf, drawingScale, fitFactor, shrinkToFit, type TextSize } from './layout';

describe('fitFactor', () => {
  it.each([
    [{ width: 1080, height: 1000 }, [1000, 1500], 1000 / 1580],
    [{ width: 540, height: 2000 }, [1000, 1500], 0.5],
    [{ width: 0, height: 900 }, [1000, 1500], 0],
    [{ width: 900, height: 0 }, [1000, 1500], 0],
  ] as const)('fits %j around a %j sheet with 40 units each side', (box, size, factor) => {
    expect(fitFactor(box, [...size])).toBeCloseTo(factor, 12);
  });
});

describe('drawingScale', () => {
  it.each([
    [0.1, 1, 0.125],
    [0.125, 1, 0.125],
    [0.126, 1, 0.25],
    [0.5, 2, 1],
    [0.6, 1, 0.75],
    [0.9, 1.5, 1.5],
    [1, 2, 2],
    // Beyond the largest bucket it draws at 1, not 2.
    [1.2, 2, 1],
  ])('at fit %d and pixel ratio %d draws at %d', (fit, ratio, scale) => {
    expect(drawingScale(fit, ratio)).toBe(scale);
  });
});

describe('shrinkToFit', () => {
  /** Text that never fits: every size tried is recorded. */
  const tooLong = () => {
    const tried: TextSize[] = [];
    const measure = (size: TextSize) => {
      tried.push(size);
      return 1000;
    };
    return { tried, measure };
  };

  it('steps an even size down by 2 to 10 at the latest', () => {
    const { tried, measure } = tooLong();
    expect(shrinkToFit({ size: 30 }, 40, measure)).toEqual({ size: 10 });
    expect(tried.map(({ size }) => size)).toEqual([30, 28, 26, 24, 22, 20, 18, 16, 14, 12, 10]);
  });

  it('ends an odd starting size at 9', () => {
    expect(shrinkToFit({ size: 31 }, 40, tooLong().measure)).toEqual({ size: 9 });
  });

  it('scales the line height with each step', () => {
    const fitted = shrinkToFit({ size: 30, lineHeight: 45 }, 40, ({ size }) => size * 2);
    expect(fitted.size).toBe(20);
    expect(fitted.lineHeight).toBeCloseTo(30, 12);
  });

  it('keeps a size whose content overhangs the box by at most 2 px', () => {
    expect(shrinkToFit({ size: 30 }, 40, () => 42)).toEqual({ size: 30 });
    expect(shrinkToFit({ size: 30 }, 40, ({ size }) => (size === 30 ? 42.5 : 40))).toEqual({ size: 28 });
  });

  it('leaves a size of 10 or less alone', () => {
    expect(shrinkToFit({ size: 8, lineHeight: 9 }, 40, tooLong().measure)).toEqual({
      size: 8,
      lineHeight: 9,
    });
  });
});

describe('documentIdOf', () => {
  it.each([
    ['doc:note1', 'note1'],
    ['doc:', ''],
    ['/assets/towel.webp', undefined],
    ['Doc:note1', undefined],
  ])('reads %s as %s', (ref, id) => {
    expect(documentIdOf(ref)).toBe(id);
  });
});
