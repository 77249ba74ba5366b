import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { encoding } from './art/voices/engines';
import { readMp3 } from './art/voices/mp3';
import { recordingName, spokenText, voicedKeys } from './art/voices/plan';
import { englishTexts, hasDefinition } from './locales/english';
import { locales } from './locales';
import { voices } from './voices';

const folder = join(import.meta.dirname, 'assets/voice');
const codes = ['de-DE', 'en-US', 'ru-RU'];

describe.skipIf(!hasDefinition)('the voice recordings', async () => {
  const english = hasDefinition ? await englishTexts() : {};
  const keys = voicedKeys(english);
  const textsOf = (code: string) => (code === 'en-US' ? english : (locales[code] ?? {}));

  it('are one per journal entry and hint in each language, and nothing else', () => {
    expect(keys).toHaveLength(68);
    expect(readdirSync(folder).sort()).toEqual(codes);
    for (const code of codes) {
      expect(readdirSync(join(folder, code)).sort(), code).toEqual(keys.map(recordingName).sort());
    }
  });

  it.each(codes)(
    '%s: each is a whole MP3, 24 kHz mono at 48 kbit/s, as long as its text takes to say',
    (code) => {
      const texts = textsOf(code);
      for (const key of keys) {
        const bytes = readFileSync(join(folder, code, recordingName(key)));
        const audio = readMp3(bytes);
        const perCharacter = (audio.seconds * 1000) / spokenText(texts[key] ?? '').length;
        const kbits = (bytes.length * 8) / audio.seconds / 1000;
        expect({ key, version: audio.version, rate: audio.sampleRate, channels: audio.channels }).toEqual({
          key,
          version: 2,
          rate: encoding.sampleRate,
          channels: 1,
        });
        expect(kbits, key).toBeCloseTo(encoding.kbits, 0);
        expect(perCharacter, key).toBeGreaterThan(40);
        expect(perCharacter, key).toBeLessThan(160);
      }
    },
  );

  it('make the voice table: every voiced key in every language', () => {
    expect(Object.keys(voices).sort()).toEqual(codes);
    for (const code of codes) expect(Object.keys(voices[code] ?? {}).sort(), code).toEqual([...keys].sort());
  });
});
