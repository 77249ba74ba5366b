// Locale tables and voice tables against the game's own text keys.
import { localeCodes } from 'lumo/services/locale';
import type { GameUnderCheck } from './types';

/** The placeholder form of the text lookup. */
const placeholder = /\{([a-z_]+)\}/g;

function placeholders(text: string): string[] {
  return [...new Set([...text.matchAll(placeholder)].map((match) => `{${match[1]}}`))].sort();
}

/** Texts that read the same in every language: no letters at all (numbers, codes, "? ? ?"). */
const wordless = /^[^\p{L}]*$/u;
/**
 * A name: two to four capitalised words and nothing else ("Vera Lindqvist", "Hackescher Markt").
 * A single word may as well be a button's label, so single names go in the allow-list.
 */
const name = /^\p{Lu}[\p{L}.'’-]*(?: \p{Lu}[\p{L}.'’-]*){1,3}$/u;

/** Whether a translation may keep the English text as it is. */
function mayStaySame(english: string, sameAsEnglish: ReadonlySet<string>): boolean {
  return wordless.test(english) || name.test(english.trim()) || sameAsEnglish.has(english);
}

/** Another variety of the source language may share its texts. */
function sharesSourceLanguage(code: string): boolean {
  return code.split('-')[0]?.toLowerCase() === 'en';
}

/**
 * `strings` is the English table the localised definition produced; `sameAsEnglish` lists
 * English texts that a translation may keep unchanged.
 */
export function checkTexts(
  strings: Record<string, string>,
  locales: NonNullable<GameUnderCheck['locales']>,
  voices: NonNullable<GameUnderCheck['voices']>,
  sameAsEnglish: ReadonlySet<string> = new Set(),
): string[] {
  const problems: string[] = [];
  for (const code of localeCodes(locales)) {
    const table = locales[code] ?? {};
    const translated = !sharesSourceLanguage(code);
    for (const [key, english] of Object.entries(strings)) {
      const text = Object.hasOwn(table, key) ? table[key] : undefined;
      if (text === undefined) {
        problems.push(`${code}: missing ${key}`);
      } else if (typeof text !== 'string') {
        problems.push(`${code}: ${key} is not text`);
      } else if (text.trim() === '') {
        problems.push(`${code}: ${key} is empty`);
      } else {
        const expected = placeholders(english).join(' ');
        const found = placeholders(text).join(' ');
        if (found !== expected) {
          problems.push(`${code}: ${key} has placeholders [${found}] where English has [${expected}]`);
        } else if (translated && text === english && !mayStaySame(english, sameAsEnglish)) {
          problems.push(`${code}: ${key} is the English text`);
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
