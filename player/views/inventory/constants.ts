// The inventory's own numbers.

/** The grid never shows fewer cells than this, filling up with empty ones. */
export const minimumCells = 10;
