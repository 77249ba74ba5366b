// The full-screen shortcut: Control+Command+F on Apple platforms, F11 or Alt+Enter elsewhere.

const applePlatform = /Mac|iPhone|iPad/;

export const fullscreenShortcutLabels = { apple: '⌃⌘F', other: 'F11' } as const;

export interface FullscreenShortcut {
  /** The shortcut as the interface shows it. */
  label: string;
  matches(event: KeyboardEvent): boolean;
}

export function fullscreenShortcut(userAgent: string): FullscreenShortcut {
  if (applePlatform.test(userAgent)) {
    return {
      label: fullscreenShortcutLabels.apple,
      matches: (event) => event.code === 'KeyF' && event.ctrlKey && event.metaKey,
    };
  }
  return {
    label: fullscreenShortcutLabels.other,
    matches: (event) => event.key === 'F11' || (event.key === 'Enter' && event.altKey),
  };
}

/** The shortcut of the platform the page runs on. */
export function useFullscreenShortcut(): FullscreenShortcut {
  return fullscreenShortcut(navigator.userAgent);
}
