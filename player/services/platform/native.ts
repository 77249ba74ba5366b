// The platform object of the player inside the native shell. Loaded only there, as its own chunk.
import { colorSchemeMeta, storeFileName } from '../../shared/constants';
import { backButtonEvent, shellCalls, type ShellBridge, type StoreName } from './commands';
import { isMobileHost, pageBackground, preferredLanguages, setMetaContent } from './page';
import { safely, safelyNow } from './safe';
import type { Platform } from './types';

export function createNativePlatform(bridge: ShellBridge, win: Window = window): Platform {
  const shell = shellCalls(bridge);
  const desktop = !safelyNow(true, () => isMobileHost(win.navigator));

  // Opened on first use and shared by every later call; a failed opening stays failed for the page's life.
  let opened: Promise<StoreName> | undefined;
  const openStore = () => (opened ??= shell.loadStore(storeFileName));

  // Store changes still on their way to the shell; leaving waits for them, so the last save is on disk.
  const pending = new Set<Promise<unknown>>();
  const tracked = <T>(change: Promise<T>): Promise<T> => {
    pending.add(change);
    void change.finally(() => pending.delete(change));
    return change;
  };
  const settled = () => Promise.allSettled([...pending]);

  return {
    kind: 'native',
    storage: {
      read: (key) => safely(undefined, async () => shell.storeGet(await openStore(), key)),
      write: (key, text) =>
        tracked(
          safely(false, async () => {
            const store = await openStore();
            await shell.storeSet(store, key, text);
            await shell.storeSave(store);
            return true;
          }),
        ),
      remove: (key) =>
        tracked(
          safely(undefined, async () => {
            const store = await openStore();
            await shell.storeDelete(store, key);
            await shell.storeSave(store);
          }),
        ),
    },
    canFullscreen: desktop,
    toggleFullscreen: () =>
      safely(undefined, async () => {
        await shell.setFullscreen(!(await shell.isFullscreen()));
      }),
    canQuit: desktop,
    quit: () =>
      safely(undefined, async () => {
        await settled();
        await shell.closeWindow();
      }),
    locales: () => safelyNow([], () => preferredLanguages(win.navigator)),
    channel: () => safely('direct', shell.channel),
    openUrl: (address) =>
      safely(undefined, async () => {
        await shell.openUrl(address);
      }),
    requestReview: () =>
      safely(undefined, async () => {
        await shell.requestReview();
      }),
    appearance: (theme) =>
      safely(undefined, async () => {
        setMetaContent(win.document, colorSchemeMeta, theme);
        await shell.appearance(theme, pageBackground(win));
      }),
    onBack: (handler) =>
      safely(undefined, async () => {
        await bridge.listen?.(backButtonEvent, () => handler());
      }),
    exit: () =>
      safely(undefined, async () => {
        await settled();
        await shell.exit(0);
      }),
  };
}
