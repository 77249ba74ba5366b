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

/**
 * A text as a speech engine should get it: one line, no typographic quotes (engines either
 * read them out or stumble), dashes and ellipses as plain pauses.
 */
export function spokenText(text: string): string {
  return text
    .replace(/[“”„«»"‹›]/g, '')
    .replace(/[‘’‚]/g, "'")
    .replace(/,?\s+[—–-]\s+/g, ', ')
    .replace(/…/g, '...')
    .replace(/\s+/g, ' ')
    .trim();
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
  /** Locale code to its voice id and text table. */
  locales: Record<string, { voice: string; texts: Readonly<Record<string, unknown>> }>;
  /** `<locale>/<key>` to the hash each existing recording was made from. */
  made: Readonly<Record<string, string>>;
  /** Locale code to the file names in its folder. */
  files: Readonly<Record<string, string[]>>;
}

export function planVoices({ keys, locales, made, files }: PlanInput): VoicePlan {
  const plan: VoicePlan = { make: [], unchanged: [], untranslated: [], leftOver: [] };
  for (const [locale, { voice, texts }] of Object.entries(locales)) {
    const present = new Set(files[locale] ?? []);
    for (const key of keys) {
      const text = Object.hasOwn(texts, key) ? texts[key] : undefined;
      const spoken = typeof text === 'string' ? spokenText(text) : '';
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
