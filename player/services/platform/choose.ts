// One platform object per page load: native inside the shell, web otherwise.
import type { Platform } from './types';
import { createWebPlatform } from './web';

/** `exitAddress` is where the web player's Quit leaves to. */
export async function choosePlatform(exitAddress: string, win: Window = window): Promise<Platform> {
  if (win.isNativeShell !== true) return createWebPlatform(exitAddress, win);
  // Fetched only inside the shell, so the web player never loads it.
  const { createNativePlatform } = await import('./native');
  const bridge = win.__LUMO_BRIDGE__;
  return createNativePlatform(bridge ?? missingBridge, win);
}

// Inside the shell the bridge is always injected; without it every call takes its fallback.
const missingBridge = {
  invoke: () => Promise.reject(new Error('the shell command channel is not available')),
};
