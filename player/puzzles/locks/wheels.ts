// The combination lock's wheels: turning wraps round, typing fills them from the left and wraps.

export function turnWheel(wheels: readonly number[], wheel: number, step: 1 | -1): number[] {
  return wheels.map((value, i) => (i === wheel ? (value + step + 10) % 10 : value));
}

/** Sets the wheel `typed` points at (counting round) to the digit. */
export function typeDigit(wheels: readonly number[], typed: number, digit: number): number[] {
  const wheel = typed % wheels.length;
  return wheels.map((value, i) => (i === wheel ? digit : value));
}
