// The built-in effects as small chimes: each note a few sine partials with a quick attack and an
// exponential decay, written as one expression of time `t` for ffmpeg's audio expression source.

export interface Note {
  /** Start in seconds. */
  at: number;
  /** Fundamental in Hz. */
  hz: number;
  /** Peak amplitude, 0 to 1. */
  gain: number;
  /** Time for the note to fall to 1/e, in seconds. */
  decay: number;
}

export interface Recipe {
  /** Length in seconds. */
  length: number;
  notes: Note[];
  /** Overtones as multiples of the fundamental with their relative amplitudes. */
  partials: [number, number][];
}

const attack = 0.006;
/** A mellow bell: a strong fundamental, a soft octave and a faint twelfth. */
const bell: [number, number][] = [
  [1, 1],
  [2, 0.28],
  [3, 0.08],
];
/** A wooden knock: the fundamental and the marimba's fourth harmonic, quickly gone. */
const wood: [number, number][] = [
  [1, 1],
  [4, 0.18],
];

// Pitches of a C major chord across the fifth and sixth octaves.
const c5 = 523.25;
const e5 = 659.25;
const g5 = 783.99;
const c6 = 1046.5;
const e6 = 1318.51;
const g6 = 1567.98;

export const recipes: Record<'select' | 'move' | 'journal' | 'hint', Recipe> = {
  // A single soft knock.
  select: { length: 0.44, partials: wood, notes: [{ at: 0, hz: g5, gain: 0.5, decay: 0.07 }] },
  // Two low notes stepping up, like a door opening onto a new place.
  move: {
    length: 0.99,
    partials: bell,
    notes: [
      { at: 0, hz: c5 / 2, gain: 0.34, decay: 0.22 },
      { at: 0.14, hz: g5 / 2, gain: 0.36, decay: 0.3 },
    ],
  },
  // A rising three-note figure: something was written down.
  journal: {
    length: 0.86,
    partials: bell,
    notes: [
      { at: 0, hz: e5, gain: 0.24, decay: 0.16 },
      { at: 0.09, hz: g5, gain: 0.24, decay: 0.16 },
      { at: 0.18, hz: c6, gain: 0.26, decay: 0.25 },
    ],
  },
  // A slow sparkle that fades out, drawing the eye to the photo.
  hint: {
    length: 1.62,
    partials: bell,
    notes: [
      { at: 0, hz: c6, gain: 0.16, decay: 0.45 },
      { at: 0.11, hz: e6, gain: 0.14, decay: 0.45 },
      { at: 0.22, hz: g6, gain: 0.13, decay: 0.45 },
      { at: 0.33, hz: c6 * 2, gain: 0.1, decay: 0.5 },
    ],
  },
};

const fixed = (value: number) => Number(value.toFixed(4)).toString();

/** One note: silent before its start, then its partials under a short rise and a long fall. */
function noteExpression(note: Note, partials: [number, number][]): string {
  const since = `(t-${fixed(note.at)})`;
  const tones = partials
    .map(([multiple, level]) => `${fixed(level)}*sin(2*PI*${fixed(note.hz * multiple)}*${since})`)
    .join('+');
  const envelope = `min(1,${since}/${attack})*exp(-${since}/${fixed(note.decay)})`;
  return `gte(t,${fixed(note.at)})*${fixed(note.gain)}*${envelope}*(${tones})`;
}

/** The whole effect as an ffmpeg expression of `t`. */
export function soundExpression(recipe: Recipe): string {
  return recipe.notes.map((note) => noteExpression(note, recipe.partials)).join('+');
}
