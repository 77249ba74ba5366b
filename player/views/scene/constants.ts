// The scene view's own numbers: gestures, hit tolerance, timers and placement gaps.
// Sizes are in px, durations in ms.

/** Aspect (width ÷ height) assumed for a photo not yet measured. */
export const defaultAspect = 0.75;
/** Photos whose aspects differ by less than this cross-fade; others cut. */
export const sameShapeTolerance = 0.01;

export const zoomLimits = { min: 1, max: 4 } as const;
/** A double tap on empty photo zooms by this factor. */
export const doubleTapZoom = 2;
/** Taps closer together than this make a double tap. */
export const doubleTapMs = 300;
/** A pointer that moves farther than this from where it went down is dragging. */
export const dragThreshold = 8;

/** Touches and pens this close to a hotspot's outline still hit it. */
export const touchTolerance = 24;
/** Each exit arrow's bounding box answers this much beyond its points. */
export const arrowHitMargin = 10.5;

export const timings = {
  /** A change pending this long without a clip shows the spinner. */
  spinnerDelay: 300,
  /** Between failed attempts to decode a photo. */
  photoRetry: 1000,
  /** A touch activation shows its label this long. */
  touchLabel: 1400,
  sparkleLife: 2400,
  /** A transition clip that shows no frame in this time is dropped. */
  clipFirstFrame: 3000,
  /** Added to a transition clip's duration before its end is given up on. */
  clipEndSlack: 2000,
} as const;

/** Photo decoding attempts per scene change. */
export const photoAttempts = 3;

export const labelGaps = {
  /** Below the pointer while an item follows it. */
  held: 112,
  /** Below a sprite cursor's box, past its hot spot. */
  cursor: 8,
  /** Below a plain system pointer, and above the point when the label goes above. */
  plain: 22,
  /** Right of the pointer. */
  right: 18,
  /** Kept between the label and the stage's edges. */
  inset: 8,
} as const;

/** The held item's picture beside the pointer. */
export const follower = { size: 64, offset: 40 } as const;
