// Where the hotspot label goes: beside the pointer, inside the stage box.
import type { InputKind } from '../foundation';
import { labelGaps } from './constants';
import type { Box, PixelPoint, Size } from './geometry';

export interface LabelGapInput {
  held: boolean;
  /** The sprite cursor's hot spot height as a fraction of its box, when one is shown. */
  cursorHotspotY?: number;
  /** The sprite cursor's box size. */
  cursorSize: number;
}

/** How far below the point the label starts: clear of the follower, or of the sprite cursor. */
export function labelGap({ held, cursorHotspotY, cursorSize }: LabelGapInput): number {
  if (held) return labelGaps.held;
  if (cursorHotspotY !== undefined) return cursorSize * (1 - cursorHotspotY) + labelGaps.cursor;
  return labelGaps.plain;
}

export interface LabelPlacementInput {
  /** The pointer, in frame coordinates. */
  point: PixelPoint;
  /** The label's laid-out size. */
  label: Size;
  /** The stage box, in frame coordinates. */
  box: Box;
  input: InputKind;
  gap: number;
}

/**
 * Touch centres the label above the finger; a pointer puts it right of and below the
 * pointer, or above when it would pass the bottom. It stays inset inside the box, and
 * in a box too small for it the top-left bound wins.
 */
export function placeLabel({ point, label, box, input, gap }: LabelPlacementInput): PixelPoint {
  const rightLimit = box.left + box.width - labelGaps.inset;
  const bottomLimit = box.top + box.height - labelGaps.inset;
  const x = input === 'touch' ? point.x - label.width / 2 : point.x + labelGaps.right;
  const above = input === 'touch' || point.y + gap + label.height > bottomLimit;
  const y = above ? point.y - label.height - labelGaps.plain : point.y + gap;
  return {
    x: Math.max(box.left + labelGaps.inset, Math.min(rightLimit - label.width, x)),
    y: Math.max(box.top + labelGaps.inset, Math.min(bottomLimit - label.height, y)),
  };
}
