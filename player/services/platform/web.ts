// The platform object of the player running as an ordinary web page.
import { colorSchemeMeta, localeParameter, themeColorMeta } from '../../shared/constants';
import { pageBackground, preferredLanguages, setMetaContent } from './page';
import { safely, safelyNow } from './safe';
import type { Platform } from './types';

async function nothing(): Promise<void> {}

/** Removes the `locale` parameter from the address shown, keeping the history entry's state. */
function takeLocaleParameter(win: Window): string {
  const url = new URL(win.location.href);
  if (!url.searchParams.has(localeParameter)) return '';
  const value = url.searchParams.get(localeParameter) ?? '';
  url.searchParams.delete(localeParameter);
  win.history.replaceState(win.history.state, '', url.href);
  return value;
}

/** `exitAddress` is where Quit leaves to; an empty one offers no quit. */
export function createWebPlatform(exitAddress: string, win: Window = window): Platform {
  const document = win.document;
  return {
    kind: 'web',
    storage: {
      read: (key) => safely(undefined, () => win.localStorage.getItem(key) ?? undefined),
      write: (key, text) =>
        safely(false, () => {
          win.localStorage.setItem(key, text);
          return true;
        }),
      remove: (key) => safely(undefined, () => win.localStorage.removeItem(key)),
    },
    canFullscreen: safelyNow(false, () => document.fullscreenEnabled === true),
    toggleFullscreen: () =>
      safely(undefined, () =>
        document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen(),
      ),
    canQuit: exitAddress !== '',
    quit: () =>
      safely(undefined, () => {
        if (exitAddress !== '') win.location.assign(exitAddress);
      }),
    locales: () => safelyNow([], () => preferredLanguages(win.navigator)),
    channel: async () => 'web',
    openUrl: (address) =>
      safely(undefined, () => {
        win.open(address, '_blank', 'noopener,noreferrer');
      }),
    requestReview: nothing,
    appearance: (theme) =>
      safely(undefined, () => {
        const background = pageBackground(win);
        setMetaContent(document, colorSchemeMeta, theme);
        if (background !== '') setMetaContent(document, themeColorMeta, background);
      }),
    onBack: nothing,
    exit: nothing,
    takeLocale: () => safelyNow('', () => takeLocaleParameter(win)),
  };
}
