// The voice table from the recordings' file paths: `…/voice/<locale>/<text key>.mp3`.

/** Locale code to text key to the address of its recording. */
export type VoiceTable = Record<string, Record<string, string>>;

const recording = /(?:^|\/)voice\/([^/]+)\/([^/]+)\.mp3$/;

/** `files` maps each recording's path to its address; paths of any other form are left out. */
export function voiceTable(files: Readonly<Record<string, string>>): VoiceTable {
  const table: VoiceTable = {};
  for (const [path, address] of Object.entries(files)) {
    const [, locale, key] = recording.exec(path) ?? [];
    if (locale !== undefined && key !== undefined) (table[locale] ??= {})[key] = address;
  }
  return table;
}
