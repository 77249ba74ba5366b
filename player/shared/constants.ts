// Values shared by the player, both platform objects and the public web pages.
// Kept in one small module with no imports so the pages can preload it on its own.

export const storeFileName = 'game.json';

/** Shown when the player fails to boot, before any language is loaded: English only. */
export const bootErrorTexts = { message: 'The game could not start.', reload: 'Reload' } as const;

export const recordNames = ['save', 'settings', 'voiced', 'review', 'tips'] as const;

/** Address parameter through which the web site hands a language to the web player. */
export const localeParameter = 'locale';

export const defaultLocale = 'en-US';

export const themes = ['light', 'dark'] as const;
export type Theme = (typeof themes)[number];
export const defaultTheme: Theme = 'dark';

/** On the root element while the light theme shows; the style sheet switches colours by it. */
export const lightThemeClass = 'lumo-theme-light';

export const colorSchemeMeta = 'color-scheme';
export const themeColorMeta = 'theme-color';

/** Custom property that holds the page background of the current theme. */
export const backgroundProperty = '--lumo-bg';
export const themeBackgrounds: Readonly<Record<Theme, string>> = { dark: '#121214', light: '#efebe3' };

/** Distribution channels on which the player may ask for a store review. */
export const reviewChannels = ['play', 'app-store', 'mac-app-store'] as const;

export const storeIdPlaceholder = '{id}';

export const shellCommands = {
  channel: 'plugin:lumo-shell|channel',
  requestReview: 'plugin:lumo-shell|request_review',
  appearance: 'plugin:lumo-shell|appearance',
} as const;
