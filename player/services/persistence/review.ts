// The review record: the documents read, whether the store review was asked for, whether the game ended.
import { isObject, readRecord, stringsOf, writeRecord } from './records';
import type { RecordsRuntime, ReviewRecord } from './types';

type ReviewRuntime = Pick<RecordsRuntime, 'game' | 'options' | 'review'>;

function reviewOf(stored: unknown): ReviewRecord {
  if (!isObject(stored)) return { docs: [], asked: false, ended: false };
  return { docs: stringsOf(stored.docs), asked: stored.asked === true, ended: stored.ended === true };
}

export async function loadReview(runtime: ReviewRuntime): Promise<void> {
  runtime.review.value = reviewOf(await readRecord(runtime, 'review'));
}

export async function storeReview(runtime: ReviewRuntime): Promise<void> {
  await writeRecord(runtime, 'review', runtime.review.value);
}
