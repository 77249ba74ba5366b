// The seeded generator: first outputs worked out by hand from the published mulberry32 steps.
import { describe, expect, it } from 'vitest';
import { mulberry32 } from './random';

const firstFour = (seed: number) => {
  const random = mulberry32(seed);
  return Array.from({ length: 4 }, () => random.next());
};

describe('mulberry32', () => {
  // 32-bit words of the first outputs, each divided by 2^32.
  it.each([
    [0, [1541420728, 454851044, 2900350524, 3942498910]],
    [1, [2693262067, 11749833, 2265367787, 4213581821]],
    [2654435769, [1541420728, 454851044, 2900350524, 3942498910]],
    // Seeds are taken as unsigned 32-bit numbers.
    [2 ** 32 + 1, [2693262067, 11749833, 2265367787, 4213581821]],
  ])('seed %d starts with the published sequence', (seed, words) => {
    expect(firstFour(seed)).toEqual(words.map((word) => word / 2 ** 32));
  });

  it('draws uniform numbers from one value and gaussians from two', () => {
    const random = mulberry32(0);
    expect(random.uniform(3, 7)).toBe(3 + 4 * (1541420728 / 2 ** 32));
    const seeded = mulberry32(1);
    // √(−2 ln u) × cos(2π v) with u, v the first two values of seed 1.
    expect(seeded.gaussian()).toBeCloseTo(0.9659740590152261, 15);
    expect(seeded.next()).toBe(2265367787 / 2 ** 32);
  });

  it('fills a field with the gaussians that one call after another gives, and goes on from there', () => {
    const one = mulberry32(5);
    const expected = Array.from({ length: 7 }, () => one.gaussian());
    const field = mulberry32(5);
    const values = new Float64Array(7);
    field.gaussians(values);
    expect(Array.from(values)).toEqual(expected);
    expect(field.next()).toBe(one.next());
  });

  it.each([0, 1, 7, 64])('skips %d values as that many calls would', (count) => {
    const skipped = mulberry32(11);
    skipped.skip(count);
    const called = mulberry32(11);
    for (let i = 0; i < count; i++) called.next();
    expect(skipped.next()).toBe(called.next());
  });

  it('forks a generator that goes on from the same point, apart from the first', () => {
    const random = mulberry32(3);
    random.next();
    const fork = random.fork();
    const forked = [fork.next(), fork.next(), fork.next()];
    // Drawing from the fork left the first where it was.
    expect([random.next(), random.next(), random.next()]).toEqual(forked);
  });

  it('skips past 2^32 values, where the state wraps around', () => {
    const count = 2 ** 32 + 2 ** 31 + 3;
    const skipped = mulberry32(11);
    skipped.skip(count);
    // After n values the state is the seed plus n increments, modulo 2^32.
    const state = (11n + BigInt(count) * 0x6d2b79f5n) % 2n ** 32n;
    expect(skipped.next()).toBe(mulberry32(Number(state)).next());
  });
});
