// Named values of the style tokens in tokens.css, for logic that cannot read the style sheet
// (timers, measuring, layout decisions). Sizes are in px, durations in ms. These are the
// defaults; short and narrow windows adjust a few sizes in the style sheet only.

/** Window sizes at which layouts and adjustments switch. */
export const breakpoints = {
  /** Narrower windows stack the play screen, unless they are short. */
  columnsMinWidth: 1220,
  /** Windows at most this tall are short. */
  shortMaxHeight: 600,
  /** Windows at most this wide are narrow. */
  narrowMaxWidth: 600,
} as const;

export const mediaQueries = {
  short: `(max-height: ${breakpoints.shortMaxHeight}px)`,
  narrow: `(max-width: ${breakpoints.narrowMaxWidth}px)`,
  coarsePointer: '(pointer: coarse)',
  reducedMotion: '(prefers-reduced-motion: reduce)',
} as const;

export const durations = { fast: 120, base: 150, medium: 300, slow: 600, scene: 280, clip: 400 } as const;
export type DurationName = keyof typeof durations;

/** A duration token in ms; 0 while the user asks for reduced motion, as in the style sheet. */
export function durationMs(name: DurationName, still: boolean): number {
  return still ? 0 : durations[name];
}

/** `--lumo-space-*` */
export const space = {
  '3xs': 2,
  '2xs': 4,
  xs: 6,
  s: 8,
  m: 12,
  l: 16,
  xl: 20,
  '2xl': 24,
  '3xl': 32,
  '4xl': 48,
} as const;

/** `--lumo-text-*` (the fixed steps) */
export const textSizes = {
  xs: 13,
  s: 14,
  m: 16,
  l: 18,
  xl: 20,
  '2xl': 24,
  '3xl': 28,
  '4xl': 40,
  '5xl': 64,
} as const;

/** `--lumo-radius-*` */
export const radii = { s: 6, m: 8, l: 12, xl: 16, pill: 999 } as const;

/** `--lumo-control-*` */
export const controlSizes = { s: 36, m: 44, l: 56 } as const;

/** `--lumo-media-*` (the fixed steps) */
export const mediaSizes = { s: 64, m: 128, l: 192, xl: 256 } as const;

/** `--lumo-width-*` (the fixed ones) */
export const widths = { tooltip: 260, menu: 380, dialog: 440, title: 520, text: 900, wide: 1100 } as const;

/** `--lumo-layer-*` (z-order) */
export const layers = { tooltip: 5, cursor: 6, toast: 8, dialog: 50, popover: 60, dev: 90 } as const;

/** Single sizes, each `--lumo-<name in kebab case>`. */
export const sizes = {
  gapMin: 8,
  gutter: 16,
  panelGap: 12,
  dialogPadding: 24,
  dialogGap: 16,
  controlGap: 8,
  detailName: 24,
  detailText: 18,
  caseText: 18,
  keyWidth: 64,
  cursor: 48,
  sparkle: 40,
  portrait: 96,
  asker: 28,
  devDot: 10,
  arrowWidth: 4,
  arrowWidthHot: 5,
  arrowShadowWidth: 7,
  tipOffset: 56,
  blur: 3,
} as const;

/** A scrolling box counts as overflowing once its content is taller by more than this. */
export const overflowSlackPx = 1;
