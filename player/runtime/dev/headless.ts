// A platform object for running a game module without a page: records kept in memory,
// every host service a quiet fallback. The definition checker and tests build modules with it.
import type { Platform } from '../../services/platform';

async function nothing(): Promise<void> {}

export function headlessPlatform(records = new Map<string, string>()): Platform {
  return {
    kind: 'headless',
    storage: {
      read: async (key) => records.get(key),
      write: async (key, text) => {
        records.set(key, text);
        return true;
      },
      remove: async (key) => {
        records.delete(key);
      },
    },
    canFullscreen: false,
    toggleFullscreen: nothing,
    canQuit: false,
    quit: nothing,
    locales: () => [],
    channel: async () => 'direct',
    openUrl: nothing,
    requestReview: nothing,
    appearance: nothing,
    onBack: nothing,
    exit: nothing,
  };
}
