// The voiced list: the text keys whose recording has been heard once, so it is not played again.
import { readRecord, stringsOf, writeRecord } from './records';
import type { RecordsRuntime } from './types';

type VoicedRuntime = Pick<RecordsRuntime, 'game' | 'options' | 'voiced'>;

export async function loadVoiced(runtime: VoicedRuntime): Promise<void> {
  runtime.voiced.value = stringsOf(await readRecord(runtime, 'voiced'));
}

export async function storeVoiced(runtime: VoicedRuntime): Promise<void> {
  await writeRecord(runtime, 'voiced', runtime.voiced.value);
}
