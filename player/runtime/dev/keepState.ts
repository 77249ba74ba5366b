// The developer menu's "keep current game state" switch, kept under `dev.keep-state`.
import { storageKey } from '../../services/persistence';
import type { Runtime } from '../types';

type StorageRuntime = Pick<Runtime, 'game' | 'options'>;

/** Off unless the text `true` is stored. */
export async function loadKeepState(runtime: StorageRuntime): Promise<boolean> {
  return (await runtime.options.platform.storage.read(storageKey(runtime, 'dev.keep-state'))) === 'true';
}

export async function storeKeepState(runtime: StorageRuntime, keep: boolean): Promise<void> {
  await runtime.options.platform.storage.write(storageKey(runtime, 'dev.keep-state'), String(keep));
}
