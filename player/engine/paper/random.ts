// The seeded generator behind every random choice of the paper: mulberry32, so the same seed
// always gives the same sheet on every run and at every size.

/** The state a zero seed starts from (the golden-ratio constant), so seed 0 is not degenerate. */
export const zeroSeedState = 0x9e3779b9;

const increment = 0x6d2b79f5;
const smallestUniform = 2 ** -52;

export interface Random {
  /** The next number in [0, 1). */
  next(): number;
  /** a + (b − a) × the next number. */
  uniform(a: number, b: number): number;
  /** A Box–Muller normal number; consumes two values. */
  gaussian(): number;
  /** Fills `values` with the numbers that as many `gaussian()` calls would give, in order. */
  gaussians(values: Float64Array): void;
  /** Moves past `count` values at once, as `count` calls of `next()` would. */
  skip(count: number): void;
  /** A second generator that goes on from here, apart from this one. */
  fork(): Random;
}

const advance = (state: number): number => (state + increment) >>> 0;

/** The mixed output of one state, in [0, 1). */
function unit(state: number): number {
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}

const boxMuller = (u: number, v: number): number =>
  Math.sqrt(-2 * Math.log(u || smallestUniform)) * Math.cos(2 * Math.PI * v);

export function mulberry32(seed: number): Random {
  return fromState(seed >>> 0 || zeroSeedState);
}

function fromState(start: number): Random {
  let state = start;
  const next = (): number => {
    state = advance(state);
    return unit(state);
  };
  return {
    next,
    uniform: (a, b) => a + (b - a) * next(),
    gaussian() {
      const u = next();
      return boxMuller(u, next());
    },
    gaussians(values) {
      // The state stays in a local while filling: a large field draws hundreds of thousands.
      let local = state;
      for (let i = 0; i < values.length; i++) {
        local = advance(local);
        const u = unit(local);
        local = advance(local);
        values[i] = boxMuller(u, unit(local));
      }
      state = local;
    },
    skip(count) {
      // Each value adds the increment to the state, modulo 2^32.
      state = (state + Math.imul(count, increment)) >>> 0;
    },
    fork: () => fromState(state),
  };
}
