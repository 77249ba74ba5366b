// The tips the player has dismissed, shown never again.
import { readRecord, stringsOf, writeRecord } from './records';
import type { RecordsRuntime } from './types';

type TipsRuntime = Pick<RecordsRuntime, 'game' | 'options' | 'tips'>;

export async function loadTips(runtime: TipsRuntime): Promise<void> {
  runtime.tips.value = stringsOf(await readRecord(runtime, 'tips'));
}

export async function storeTips(runtime: TipsRuntime): Promise<void> {
  await writeRecord(runtime, 'tips', runtime.tips.value);
}
