// The locale tables of a running player and the language list built from them.
import { defaultLocale } from '../../shared/constants';
import { textIn, type TextTable } from './lookup';

export type LocaleTables = Readonly<Record<string, TextTable>>;

export interface LocaleOption {
  code: string;
  /** The language's own name for itself, or the code when its table lacks one. */
  name: string;
}

/** The source table under the source locale, then the translations (which may replace it). */
export function localeTables(strings: TextTable, translations: LocaleTables = {}): LocaleTables {
  return { [defaultLocale]: strings, ...translations };
}

/** The table of a locale, or an empty one when there is none. */
export function tableOf(tables: LocaleTables, code: string): TextTable {
  return (Object.hasOwn(tables, code) ? tables[code] : undefined) ?? {};
}

/** Codes sorted by character code, so the order never depends on the user's collation. */
export function localeCodes(tables: LocaleTables): string[] {
  return Object.keys(tables).sort();
}

export function availableLocales(tables: LocaleTables): LocaleOption[] {
  return localeCodes(tables).map((code) => ({
    code,
    name: textIn(tableOf(tables, code), 'language.name') ?? code,
  }));
}
