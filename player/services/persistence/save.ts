// Writing, clearing and loading the saved game.
import type { GameState } from '../../engine';
import { readRecord, storageKey, writeRecord } from './records';
import { restoreState, saveVersion } from './restore';
import type { RecordsRuntime, SaveEnvelope } from './types';

export const saveFailedToast = 'ui.toast.save_failed';

type SaveRuntime = Pick<RecordsRuntime, 'game' | 'options' | 'state' | 'hasSave' | 'saveFailed'>;

/**
 * Writes the envelope of the current state. A failure shows the toast once, then stays silent until
 * a save succeeds again. The state is taken at the call, so saves go out in dispatch order.
 */
export async function saveGame(runtime: SaveRuntime, showToast: (key: string) => void): Promise<void> {
  const envelope: SaveEnvelope = { version: saveVersion(runtime.game), state: runtime.state.value };
  if (await writeRecord(runtime, 'save', envelope)) {
    runtime.hasSave.value = true;
    runtime.saveFailed.value = false;
  } else if (!runtime.saveFailed.value) {
    runtime.saveFailed.value = true;
    showToast(saveFailedToast);
  }
}

/** Removes the save and the voiced list, which belongs to the same play-through. */
export async function clearSave(runtime: Pick<RecordsRuntime, 'game' | 'options' | 'hasSave' | 'voiced'>) {
  const { storage } = runtime.options.platform;
  await Promise.all([
    storage.remove(storageKey(runtime, 'save')),
    storage.remove(storageKey(runtime, 'voiced')),
  ]);
  runtime.hasSave.value = false;
  runtime.voiced.value = [];
}

/** The saved state, validated, or nothing when absent, empty, broken, newer or not migratable. */
export async function loadSave(
  runtime: Pick<RecordsRuntime, 'game' | 'options'>,
): Promise<GameState | undefined> {
  const stored = await readRecord(runtime, 'save');
  if (stored === undefined) return undefined;
  try {
    const { migrations = {}, puzzles } = runtime.options;
    return restoreState(runtime.game, stored, migrations, puzzles);
  } catch {
    return undefined;
  }
}
