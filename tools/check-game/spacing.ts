// Spaces a line must not break at in German and Russian: between a number and its unit, and
// before a dash. An ordinary space there lets "25" end one line and "mg" start the next.
import { localeCodes } from 'lumo/services/locale';
import type { GameUnderCheck } from './types';

/** Languages whose typography keeps a number with its unit and a dash with the word before it. */
const languages = new Set(['de', 'ru']);
/** Units written after a number in those languages. */
const units = ['mg', 'g', 'kg', 'ml', 'l', 'km', 'm', 'cm', 'mm', '%', '€', 'Euro', 'Uhr', 'Min.'].concat([
  'мг',
  'г',
  'кг',
  'мл',
  'л',
  'км',
  'м',
  'см',
  'мм',
  'евро',
  'ч',
  'мин',
]);
const escaped = units.map((unit) => unit.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
/** A number, ordinary spaces, and a unit that is not the start of a longer word. */
const numberAndUnit = new RegExp(`\\d(?:[\\d.,]*\\d)? +(?:${escaped.join('|')})(?!\\p{L})`, 'gu');
/** A word, ordinary spaces, and a dash. */
const spaceBeforeDash = /\S+ +[—–]/gu;

export function checkSpacing(locales: NonNullable<GameUnderCheck['locales']>): string[] {
  const problems: string[] = [];
  for (const code of localeCodes(locales)) {
    if (!languages.has(code.split('-')[0]?.toLowerCase() ?? '')) continue;
    for (const [key, text] of Object.entries(locales[code] ?? {})) {
      if (typeof text !== 'string') continue;
      for (const [found] of text.matchAll(numberAndUnit)) {
        problems.push(`${code}: ${key} breaks between number and unit in "${found}"`);
      }
      for (const [found] of text.matchAll(spaceBeforeDash)) {
        problems.push(`${code}: ${key} breaks before the dash in "${found}"`);
      }
    }
  }
  return problems;
}
