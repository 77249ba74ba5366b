// The game's translations: flat maps from text key to text, one file per locale.
import german from './de-DE.json';
import russian from './ru-RU.json';
import sameAsEnglish from './same-as-english.json';

export const locales: Record<string, Record<string, string>> = { 'de-DE': german, 'ru-RU': russian };

/** English texts the translations keep as they are: names and words both languages share. */
export const untranslated: string[] = sameAsEnglish;
