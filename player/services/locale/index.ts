export { interfaceTexts } from './interfaceTexts';
export { fillPlaceholders, makeLookup, textIn, type Lookup, type TextTable, type TextValues } from './lookup';
export { chooseLocale, matchLocale } from './match';
export {
  availableLocales,
  localeCodes,
  localeTables,
  tableOf,
  type LocaleOption,
  type LocaleTables,
} from './tables';
export { textSourceKey, useTexts, type Texts, type TextSource } from './useTexts';
