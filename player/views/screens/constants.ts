// Named values of the screens that are not style tokens: timings of the outro clip and the
// proportions of the play screen. Durations in ms, sizes in px.

export const outroTimings = {
  /** How long the clip may take to become playable. */
  loadWatchdogMs: 3000,
  /** Once playable: how long until playback must have started. */
  readyWatchdogMs: 3400,
  /** The clip fades in for this long before playback starts. */
  playDelayMs: 400,
  /** Slack after the clip's remaining play time before it is abandoned. */
  playSlackMs: 2000,
  /** The black pause between the end of the clip and the thanks. */
  endedPauseMs: 2000,
} as const;

export const playProportions = {
  /** The scene column never gets wider than a 3:4 photo of the window's height. */
  maxSceneAspect: 0.75,
  /** Nor wider than this share of the window's width. */
  maxSceneShare: 0.56,
  /** A left panel narrower than this shows its actions as icons. */
  compactPanelWidth: 200,
} as const;

/** Labels of the keys the player root answers in play, shown beside their buttons. */
export const playShortcutLabels = { caseFile: 'J', hint: 'H', menu: 'Esc' } as const;
