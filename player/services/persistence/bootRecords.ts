// Every record the player reads at boot, in one pass.
import { loadReview } from './review';
import { loadSave } from './save';
import { loadSettings } from './settings';
import { loadTips } from './tips';
import type { RecordsRuntime } from './types';
import { loadVoiced } from './voiced';

/** Settings (with the locale choice), save, voiced list, channel, review record and tips. */
export async function loadRecords(runtime: RecordsRuntime, available: readonly string[]): Promise<void> {
  await loadSettings(runtime, available);
  runtime.hasSave.value = (await loadSave(runtime)) !== undefined;
  await loadVoiced(runtime);
  runtime.channel.value = await runtime.options.platform.channel();
  await loadReview(runtime);
  await loadTips(runtime);
}
