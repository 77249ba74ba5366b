// The shell commands the native platform object calls, with their argument and result shapes.
// Kept in one place so they follow the shell's command table.
import { shellCommands } from '../../shared/constants';

/** The page-side entry point of the shell's command channel, injected by its start-up script. */
export interface ShellBridge {
  /** Sends {cmd, args}; resolves with the command's JSON result, rejects with the shell's error. */
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Subscribes to a host event; absent where the host sends none. */
  listen?(event: string, handler: (payload: unknown) => void): unknown;
}

declare global {
  interface Window {
    /** Set by the shell's start-up script on every page it serves. */
    isNativeShell?: boolean;
    __LUMO_BRIDGE__?: ShellBridge;
  }
}

/** A store is named by its file in the shell's data folder. */
export type StoreName = string;

const command = {
  storeLoad: 'plugin:store|load',
  storeGet: 'plugin:store|get',
  storeSet: 'plugin:store|set',
  storeDelete: 'plugin:store|delete',
  storeSave: 'plugin:store|save',
  openUrl: 'plugin:opener|open_url',
  isFullscreen: 'plugin:window|is_fullscreen',
  setFullscreen: 'plugin:window|set_fullscreen',
  closeWindow: 'plugin:window|close',
  exit: 'plugin:app|exit',
} as const;

export const backButtonEvent = 'back-button';

/** Typed calls over the bridge; each rejects when the shell refuses or fails. */
export function shellCalls(bridge: ShellBridge) {
  const invoke = bridge.invoke.bind(bridge);
  return {
    /** Loads the file (an empty store when it does not exist); later calls use the loaded store. */
    loadStore: async (store: StoreName): Promise<StoreName> => {
      await invoke(command.storeLoad, { store });
      return store;
    },
    /** The stored value; only text counts as a record. */
    storeGet: async (store: StoreName, key: string): Promise<string | undefined> => {
      const value = await invoke(command.storeGet, { store, key });
      return typeof value === 'string' ? value : undefined;
    },
    storeSet: (store: StoreName, key: string, value: string) =>
      invoke(command.storeSet, { store, key, value }),
    storeDelete: (store: StoreName, key: string) => invoke(command.storeDelete, { store, key }),
    storeSave: (store: StoreName) => invoke(command.storeSave, { store }),
    openUrl: (url: string) => invoke(command.openUrl, { url }),
    isFullscreen: async (): Promise<boolean> => (await invoke(command.isFullscreen)) === true,
    setFullscreen: (value: boolean) => invoke(command.setFullscreen, { value }),
    closeWindow: () => invoke(command.closeWindow),
    exit: (code: number) => invoke(command.exit, { code }),
    channel: async (): Promise<string> => {
      const channel = await invoke(shellCommands.channel);
      if (typeof channel !== 'string') throw new Error(`${shellCommands.channel} answered without a channel`);
      return channel;
    },
    requestReview: () => invoke(shellCommands.requestReview),
    appearance: (appearance: string, background: string) =>
      invoke(shellCommands.appearance, { payload: { appearance, background } }),
  };
}

export type ShellCalls = ReturnType<typeof shellCalls>;
