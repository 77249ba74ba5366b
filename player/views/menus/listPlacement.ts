// Where the language list goes: below its trigger, or above it when it fits better there.

/** Gap between trigger and list, and the margin kept to the window edge. */
export const listGap = 4;
export const listMargin = 12;

export interface ListPlacement {
  left: number;
  top: number;
  width: number;
}

interface TriggerBox {
  left: number;
  top: number;
  bottom: number;
  width: number;
}

/** Below the trigger, unless the list does not fit below and there is more room above. */
export function placeList(trigger: TriggerBox, listHeight: number, windowHeight: number): ListPlacement {
  const roomBelow = windowHeight - trigger.bottom - listMargin;
  const roomAbove = trigger.top - listMargin;
  const above = listHeight > roomBelow && roomAbove > roomBelow;
  return {
    left: trigger.left,
    width: trigger.width,
    top: above ? trigger.top - listGap - listHeight : trigger.bottom + listGap,
  };
}
