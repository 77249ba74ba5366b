/** Gives 1, 2, 3, …: one counter per runtime, shared by every record that views compare. */
export type Serial = () => number;

export function createSerial(): Serial {
  let last = 0;
  return () => ++last;
}
