// Locale tables and voice tables against the game's own text keys.
import { localeCodes } from 'lumo/services/locale';
import type { GameUnderCheck } from './types';

/** The placeholder form of the text lookup. */
const placeholder = /\{([a-z_]+)\}/g;

function placeholders(text: string): string[] {
  return [...new Set([...text.matchAll(placeholder)].map((match) => `{${match[1]}}`))].sort();
}

/** `strings` is the English table the localised definition produced. */
export function checkTexts(
  strings: Record<string, string>,
  locales: NonNullable<GameUnderCheck['locales']>,
  voices: NonNullable<GameUnderCheck['voices']>,
): string[] {
  const problems: string[] = [];
  for (const code of localeCodes(locales)) {
    const table = locales[code] ?? {};
    for (const [key, english] of Object.entries(strings)) {
      const text = Object.hasOwn(table, key) ? table[key] : undefined;
      if (text === undefined) {
        problems.push(`${code}: missing ${key}`);
      } else if (typeof text !== 'string') {
        problems.push(`${code}: ${key} is not text`);
      } else {
        const expected = placeholders(english).join(' ');
        const found = placeholders(text).join(' ');
        if (found !== expected) {
          problems.push(`${code}: ${key} has placeholders [${found}] where English has [${expected}]`);
        }
      }
    }
    for (const key of Object.keys(table)) {
      if (!Object.hasOwn(strings, key)) problems.push(`${code}: ${key} is not a key of the game`);
    }
  }
  for (const code of localeCodes(voices)) {
    for (const key of Object.keys(voices[code] ?? {})) {
      if (!Object.hasOwn(strings, key)) problems.push(`voice ${code}: ${key} is not a key of the game`);
    }
  }
  return problems;
}
