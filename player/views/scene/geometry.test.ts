import { describe, expect, it } from 'vitest';
import { fitStage } from './geometry';

describe('fitStage', () => {
  it.each([
    ['a 3:4 photo in a wide frame: equal bars left and right', 1000, 600, 0.75, [275, 0, 450, 600]],
    ['a 3:4 photo in a tall narrow frame: equal bars above and below', 300, 900, 0.75, [0, 250, 300, 400]],
    ['a photo of the frame’s own shape fills it', 300, 400, 0.75, [0, 0, 300, 400]],
    ['a wide close-up in a square frame', 500, 500, 1.25, [0, 50, 500, 400]],
  ])('%s', (_, width, height, aspect, [left, top, w, h]) => {
    const box = fitStage({ width, height }, aspect);
    expect(box.left).toBeCloseTo(left!, 9);
    expect(box.top).toBeCloseTo(top!, 9);
    expect(box.width).toBeCloseTo(w!, 9);
    expect(box.height).toBeCloseTo(h!, 9);
    expect(box.width).toBeLessThanOrEqual(width);
    expect(box.height).toBeLessThanOrEqual(height + 1e-9);
  });
});
