// What the voice command has to do, decided without touching a speech engine: which keys are
// voiced, what each recording should say, and which recordings are missing, stale or left over.
import { createHash } from 'node:crypto';

/** Journal entries and hints are voiced; every other text is only shown. */
export function isVoicedKey(key: string): boolean {
  return (
    key === 'story.first_journal' ||
    /^hint\.\d+$/.test(key) ||
    /^(scene|puzzle|combo)\..+\.journal$/.test(key)
  );
}

/** The voiced keys of an English table, in table order. */
export function voicedKeys(english: Readonly<Record<string, string>>): string[] {
  return Object.keys(english).filter(isVoicedKey);
}

/** Unit abbreviations to the words a voice says for them ("mg" to "milligrams"). */
export type SpokenUnits = Readonly<Record<string, string>>;

/**
 * A text as a speech engine should get it: one line, no typographic quotes (engines either
 * read them out or stumble), dashes and ellipses as plain pauses, and units after a number as
 * words, since engines spell an abbreviation letter by letter.
 */
export function spokenText(text: string, units: SpokenUnits = {}): string {
  return Object.entries(units)
    .reduce((spoken, [unit, words]) => spoken.replace(unitAfterNumber(unit), `$1 ${words}`), text)
    .replace(/[“”„«»"‹›]/g, '')
    .replace(/[‘’‚]/g, "'")
    .replace(/,?\s+[—–-]\s+/g, ', ')
    .replace(/…/g, '...')
    .replace(/\s+/g, ' ')
    .trim();
}

function unitAfterNumber(unit: string): RegExp {
  return new RegExp(`(\\d)\\s*${unit.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}(?!\\p{L})`, 'gu');
}

/** Changes whenever the words, the voice or the processing of a recording change. */
export function contentHash(voice: string, spoken: string): string {
  return createHash('sha256').update(`${voice}\n${spoken}`).digest('hex').slice(0, 16);
}

export interface VoiceJob {
  locale: string;
  key: string;
  /** What the engine is given. */
  spoken: string;
  hash: string;
}

export interface VoicePlan {
  /** Recordings to make, in order. */
  make: VoiceJob[];
  /** Recordings whose text and voice are what they were made from. */
  unchanged: VoiceJob[];
  /** Voiced keys that have no text in a locale's table: they stay silent. */
  untranslated: { locale: string; key: string }[];
  /** Recordings in a locale folder that name no voiced key (`<locale>/<file>`). */
  leftOver: string[];
}

export interface PlanInput {
  /** Voiced keys, from the English table. */
  keys: string[];
  /** Locale code to its voice id, text table and the words its voice says for units. */
  locales: Record<string, { voice: string; texts: Readonly<Record<string, unknown>>; units?: SpokenUnits }>;
  /** `<locale>/<key>` to the hash each existing recording was made from. */
  made: Readonly<Record<string, string>>;
  /** Locale code to the file names in its folder. */
  files: Readonly<Record<string, string[]>>;
}

export function planVoices({ keys, locales, made, files }: PlanInput): VoicePlan {
  const plan: VoicePlan = { make: [], unchanged: [], untranslated: [], leftOver: [] };
  for (const [locale, { voice, texts, units }] of Object.entries(locales)) {
    const present = new Set(files[locale] ?? []);
    for (const key of keys) {
      const text = Object.hasOwn(texts, key) ? texts[key] : undefined;
      const spoken = typeof text === 'string' ? spokenText(text, units) : '';
      if (spoken === '') {
        plan.untranslated.push({ locale, key });
        continue;
      }
      const job = { locale, key, spoken, hash: contentHash(voice, spoken) };
      const current = made[`${locale}/${key}`] === job.hash && present.has(recordingName(key));
      (current ? plan.unchanged : plan.make).push(job);
    }
    const wanted = new Set(keys.map(recordingName));
    for (const file of [...present].sort()) if (!wanted.has(file)) plan.leftOver.push(`${locale}/${file}`);
  }
  return plan;
}

export function recordingName(key: string): string {
  return `${key}.mp3`;
}
