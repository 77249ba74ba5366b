// How much of a room view is bare floor and ceiling, counted on the framing pass, where framing.py
// paints them in their own colours and everything else black.
import type { Picture } from '../../../../tests/e2e/support/png';

/** The colours framing.py paints; that pass has no anti-aliasing, and a little tolerance covers dither. */
const floorColour = [255, 0, 0] as const;
const ceilingColour = [0, 0, 255] as const;

/** Most of a room view that bare floor and ceiling together should take. */
export const bareLimit = 1 / 3;

/** Shares of the picture, 0 to 1. */
export interface Bare {
  floor: number;
  ceiling: number;
}

export function bareShares(picture: Picture): Bare {
  const is = (pixel: readonly number[], colour: readonly number[]) =>
    colour.every((channel, i) => Math.abs((pixel[i] ?? 0) - channel) <= 6);
  let floor = 0;
  let ceiling = 0;
  for (let y = 0; y < picture.height; y++) {
    for (let x = 0; x < picture.width; x++) {
      const pixel = picture.pixel(x, y);
      if (is(pixel, floorColour)) floor++;
      else if (is(pixel, ceilingColour)) ceiling++;
    }
  }
  const all = picture.width * picture.height;
  return { floor: floor / all, ceiling: ceiling / all };
}
