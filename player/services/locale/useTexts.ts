// Text lookup for views, following the runtime's active locale.
import { computed, hasInjectionContext, inject, type InjectionKey, type Ref } from 'vue';
import { makeLookup, type TextTable, type TextValues } from './lookup';
import { availableLocales, localeTables, tableOf, type LocaleOption, type LocaleTables } from './tables';

/** What views need to look texts up; the runtime provides it under `textSourceKey`. */
export interface TextSource {
  /** The active locale code. */
  locale: Readonly<Ref<string>>;
  /** The source-language table: the runtime's `strings`. */
  strings: TextTable;
  /** The game module's translations, locale code to table. */
  locales?: LocaleTables;
}

export const textSourceKey: InjectionKey<TextSource> = Symbol('lumo-texts');

export interface Texts {
  t(key: string, values?: TextValues): string;
  /** The language picker's rows, sorted by code. */
  locales: LocaleOption[];
  /** The keys this view looked up that the active locale lacks. */
  missing(): string[];
}

/**
 * Each call builds its own lookup, so each view keeps its own missing list; the lookup is
 * rebuilt when the locale changes, starting that list afresh. Outside a component, pass the source.
 */
export function useTexts(source?: TextSource): Texts {
  const texts = source ?? (hasInjectionContext() ? inject(textSourceKey, undefined) : undefined);
  if (texts === undefined) throw new Error('lumo text source is not provided');
  const tables = localeTables(texts.strings, texts.locales);
  const lookup = computed(() => makeLookup(tableOf(tables, texts.locale.value), texts.strings));
  return {
    t: (key, values) => lookup.value.t(key, values),
    locales: availableLocales(tables),
    missing: () => lookup.value.missing(),
  };
}
