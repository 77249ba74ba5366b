// The number keys that keypads and phones share: their grid order and what a keyboard key enters.

export const eraseKey = '⌫';
/** Three to a row; the blank cell enters nothing. */
export const gridKeys = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '', '0', eraseKey] as const;

/** The grid key that a keyboard key stands for: a digit, or erase for Backspace. */
export function gridKeyFor(keyboardKey: string): string | undefined {
  if (/^[0-9]$/.test(keyboardKey)) return keyboardKey;
  return keyboardKey === 'Backspace' ? eraseKey : undefined;
}
