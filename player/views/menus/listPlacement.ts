// Where the language list goes: below its trigger, or above it when it fits better there.

/** Gap between trigger and list, and the margin kept to the window edge. */
export const listGap = 4;
export const listMargin = 12;

export interface ListPlacement {
  left: number;
  top: number;
  width: number;
  /** A list taller than the window scrolls within it. */
  maxHeight: number;
}

interface TriggerBox {
  left: number;
  top: number;
  bottom: number;
  width: number;
}

/**
 * Below the trigger, unless the list does not fit below and there is more room above; where it fits
 * on neither side it is moved over the trigger, so it never leaves the window's margin.
 */
export function placeList(trigger: TriggerBox, listHeight: number, windowHeight: number): ListPlacement {
  const roomBelow = windowHeight - trigger.bottom - listMargin;
  const roomAbove = trigger.top - listMargin;
  const above = listHeight > roomBelow && roomAbove > roomBelow;
  const beside = above ? trigger.top - listGap - listHeight : trigger.bottom + listGap;
  const maxHeight = windowHeight - 2 * listMargin;
  const lowest = windowHeight - listMargin - Math.min(listHeight, maxHeight);
  return {
    left: trigger.left,
    width: trigger.width,
    top: Math.max(listMargin, Math.min(beside, lowest)),
    maxHeight,
  };
}
