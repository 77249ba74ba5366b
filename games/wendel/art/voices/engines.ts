// The one voice of each language, and the steps that turn a text into a finished recording.
// Needs flite, festival with festvox-ru, espeak-ng, and ffmpeg (with libmp3lame).
import { execFileSync, spawnSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import type { SpokenUnits } from './plan';

export interface Voice {
  /** Names the engine, voice and settings; part of every recording's content hash. */
  id: string;
  /** Writes the text, spoken, to a WAVE file. */
  speak(text: string, wav: string): void;
  /** What the voice skips without a sound (the Russian voice reads neither digits nor Latin letters). */
  cannotRead?: RegExp;
  /** Words for the units the texts abbreviate, which the voice would otherwise spell out. */
  units?: SpokenUnits;
}

/** Festival reads the text from standard input; the voice is a fixed Scheme call. */
function festival(voice: string): Voice['speak'] {
  return (text, wav) =>
    execFileSync('text2wave', ['-eval', `(${voice})`, '-o', wav], {
      input: text,
      stdio: ['pipe', 'ignore', 'pipe'],
    });
}

/** Flite takes the text as a file, so no text can be taken for an option. */
function flite(voice: string): Voice['speak'] {
  return (text, wav) => {
    const file = `${wav}.txt`;
    writeFileSync(file, text);
    execFileSync('flite', ['-voice', voice, '-f', file, '-o', wav], { stdio: ['ignore', 'ignore', 'pipe'] });
  };
}

/** The text goes to espeak-ng on standard input, so no text can be taken for an option. */
function espeak(voice: string, wordsPerMinute: number): Voice['speak'] {
  return (text, wav) =>
    execFileSync('espeak-ng', ['-v', voice, '-s', String(wordsPerMinute), '-w', wav, '--stdin'], {
      input: text,
      stdio: ['pipe', 'ignore', 'pipe'],
    });
}

// Chosen by comparing every engine that installs with its voice data (see the README). The journal is
// the investigator's own voice, a man's: Flite's rms is the most natural male English voice, the
// Russian unit-selection voice the most natural Russian one; German has no free voice but espeak-ng's.
export const voices: Record<string, Voice> = {
  'en-US': { id: 'flite rms', speak: flite('rms'), units: { mg: 'milligrams' } },
  'de-DE': { id: 'espeak-ng de 150', speak: espeak('de', 150), units: { mg: 'Milligramm' } },
  'ru-RU': {
    id: 'festival msu_ru_nsh_clunits',
    speak: festival('voice_msu_ru_nsh_clunits'),
    cannotRead: /[0-9A-Za-z]+/g,
  },
};

/** Loudness target (EBU R128 integrated, LUFS), true-peak ceiling and range. */
const loudness = 'I=-18:TP=-1.5:LRA=11';
/** Leading and trailing silence below this level is cut, leaving a short breath. */
const trim = [
  'silenceremove=start_periods=1:start_threshold=-50dB:start_silence=0.08',
  'areverse',
  'silenceremove=start_periods=1:start_threshold=-50dB:start_silence=0.15',
  'areverse',
].join(',');
/**
 * The engines give 16 to 22 kHz, so 24 kHz keeps all they make; 48 kbit/s mono is transparent for
 * that band. Bumped when the processing below changes, so every recording is made again.
 */
export const processing = 'trim-50dB loudnorm-18 mp3-24000-mono-48k v2';
/** The rate and bit rate every recording is encoded at. */
export const encoding = { sampleRate: 24000, kbits: 48 } as const;

interface Measured {
  input_i: string;
  input_tp: string;
  input_lra: string;
  input_thresh: string;
  target_offset: string;
}

/** Trims silence and normalises loudness in two passes (measure, then a linear gain), then encodes. */
export function finish(wav: string, mp3: string): void {
  // The measurement is printed on standard error, which only spawnSync hands back.
  const pass = spawnSync(
    'ffmpeg',
    [
      '-hide_banner',
      '-nostats',
      '-i',
      wav,
      '-af',
      `${trim},loudnorm=${loudness}:print_format=json`,
      '-f',
      'null',
      '-',
    ],
    { encoding: 'utf8' },
  );
  if (pass.status !== 0) throw new Error(`ffmpeg could not measure ${wav}: ${pass.stderr.trim()}`);
  const measured = lastJson(pass.stderr) as Measured;
  const normalise =
    `loudnorm=${loudness}:measured_I=${measured.input_i}:measured_TP=${measured.input_tp}` +
    `:measured_LRA=${measured.input_lra}:measured_thresh=${measured.input_thresh}` +
    `:offset=${measured.target_offset}:linear=true`;
  execFileSync(
    'ffmpeg',
    [
      '-hide_banner',
      '-loglevel',
      'error',
      '-y',
      '-i',
      wav,
      '-af',
      `${trim},${normalise}`,
      '-ar',
      String(encoding.sampleRate),
      '-ac',
      '1',
      '-c:a',
      'libmp3lame',
      '-b:a',
      `${encoding.kbits}k`,
      '-map_metadata',
      '-1',
      '-id3v2_version',
      '0',
      mp3,
    ],
    { stdio: ['ignore', 'ignore', 'pipe'] },
  );
}

/** ffmpeg prints loudnorm's measurements as the last JSON object of its log. */
function lastJson(log: string): unknown {
  const start = log.lastIndexOf('{');
  if (start < 0) throw new Error('ffmpeg printed no loudness measurement');
  return JSON.parse(log.slice(start, log.indexOf('}', start) + 1));
}
