// The developer menu's texts: fixed English, never localised.
export const devMenuTexts = {
  /** Label and title of the dev dot that opens the menu. */
  open: 'Developer menu',
  title: 'Developer',
  goTo: 'Go to',
  keep: 'Keep current game state',
  keepExplained:
    'You always arrive with everything the way there requires. On: everything you have now is kept as well. ' +
    'Off: only what the way requires.',
  close: 'Close',
} as const;
