import { describe, expect, it } from 'vitest';
import { labelGap, placeLabel, type LabelPlacementInput } from './labelPlacement';

const box = { left: 100, top: 50, width: 600, height: 800 };
const label = { width: 120, height: 30 };
const place = (overrides: Partial<LabelPlacementInput>) =>
  placeLabel({ point: { x: 300, y: 300 }, label, box, input: 'pointer', gap: 22, ...overrides });

describe('labelGap', () => {
  it.each([
    ['an item in hand', { held: true, cursorHotspotY: 0.035 }, 112],
    ['a sprite cursor', { held: false, cursorHotspotY: 0.035 }, 48 * 0.965 + 8],
    ['the system pointer', { held: false }, 22],
  ])('below %s', (_, input, gap) => {
    expect(labelGap({ cursorSize: 48, ...input })).toBeCloseTo(gap, 9);
  });
});

describe('placeLabel', () => {
  it('puts a pointer label right of and below the point', () => {
    expect(place({ gap: 54 })).toEqual({ x: 318, y: 354 });
  });

  it('centres a touch label above the finger', () => {
    expect(place({ input: 'touch' })).toEqual({ x: 240, y: 248 });
  });

  it('flips above near the bottom-right corner and stays 8 px inside the stage', () => {
    const at = place({ point: { x: 690, y: 840 } });
    expect(at).toEqual({ x: 572, y: 788 });
    expect(at.x + label.width).toBe(box.left + box.width - 8);
    expect(at.y + label.height).toBeLessThanOrEqual(box.top + box.height - 8);
  });

  it('flips above as soon as the label would pass the bottom limit, not before', () => {
    // Bottom limit 842: a label 30 high, 22 below, fits from y ≤ 790.
    expect(place({ point: { x: 300, y: 790 } }).y).toBe(812);
    expect(place({ point: { x: 300, y: 791 } }).y).toBe(791 - 30 - 22);
  });

  it('keeps 8 px from the top and left edges', () => {
    expect(place({ point: { x: 90, y: 60 }, input: 'touch' })).toEqual({ x: 108, y: 58 });
  });

  it('lets the top-left bound win in a box too small for the label', () => {
    const tiny = { left: 10, top: 10, width: 100, height: 30 };
    expect(place({ box: tiny, point: { x: 50, y: 20 } })).toEqual({ x: 18, y: 18 });
  });
});
