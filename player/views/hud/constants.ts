// Timers of the heads-up views, in ms. The toast's life is the runtime's.

/** A new place's name shows this long in the stacked layout. */
export const bannerLife = 2000;
/** A tip waits this long after it becomes wanted before its card shows. */
export const tipDelay = 1500;
