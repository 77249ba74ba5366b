// Named values of the puzzle views. Durations in ms, offsets in px.

/** A failed try shakes the lock panel: each offset is applied this long after the failure. */
export const shakeSchedule: readonly { atMs: number; offsetPx: number }[] = [
  { atMs: 40, offsetPx: 12 },
  { atMs: 80, offsetPx: -10 },
  { atMs: 120, offsetPx: 8 },
  { atMs: 160, offsetPx: -5 },
  { atMs: 200, offsetPx: 0 },
];

export const wheelUp = '▲';
export const wheelDown = '▼';
export const dotTyped = '●';
export const dotOpen = '○';
