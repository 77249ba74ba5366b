// When a looping clip over the photo plays: a random first delay, then at a steady interval.
import type { VideoOverlay } from '../../engine';

/** Drawn uniformly from `firstWithin`, or from [0, every) without it. */
export function firstDelay({ every, firstWithin }: VideoOverlay, random: () => number = Math.random): number {
  const [low, high] = firstWithin ?? [0, every];
  return low + random() * (high - low);
}
