// Keys and JSON reading and writing of the stored records.
import type { RecordName, RecordsRuntime } from './types';

type KeyRuntime = Pick<RecordsRuntime, 'game'>;
type StorageRuntime = Pick<RecordsRuntime, 'game' | 'options'>;

export function storageKey(runtime: KeyRuntime, record: RecordName): string {
  return `${runtime.game.id}.${record}`;
}

/** The parsed record, or nothing when it is absent or not JSON. */
export async function readRecord(runtime: StorageRuntime, record: RecordName): Promise<unknown> {
  const text = await runtime.options.platform.storage.read(storageKey(runtime, record));
  if (text === undefined) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export function writeRecord(runtime: StorageRuntime, record: RecordName, value: unknown): Promise<boolean> {
  return runtime.options.platform.storage.write(storageKey(runtime, record), JSON.stringify(value));
}

export function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function isStringList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((entry) => typeof entry === 'string');
}

/** The strings of a stored array; anything else gives an empty list. */
export function stringsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string') : [];
}
