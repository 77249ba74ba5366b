// npm run voices -- [module file [--export <name>]] [--locale <code>]... [--force]
// Speaks every journal entry and hint of the game in each language into
// games/wendel/assets/voice/<locale>/<text key>.mp3, remaking only recordings whose text or voice
// changed. A media tool: the build and the tests only read its committed outputs.
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { localiseDefinition } from 'lumo/engine';
import { interfaceTexts } from 'lumo/services/locale';
import { loadGame, repositoryRoot } from '../../../../tools/check-game/load';
import { finish, processing, voices } from './engines';
import { planVoices, recordingName, voicedKeys, type VoiceJob } from './plan';

const gameRoot = resolve(repositoryRoot, 'games/wendel');
const defaultModule = { file: resolve(gameRoot, 'src/module.ts'), name: 'wendelModule' };
const recordings = resolve(gameRoot, 'assets/voice');
const localeTables = resolve(gameRoot, 'locales');
/** `<locale>/<key>` to the content hash each committed recording was made from. */
const madeFile = resolve(import.meta.dirname, 'made.json');
const workRoot = resolve(repositoryRoot, 'build');

async function main(): Promise<void> {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: {
      export: { type: 'string' },
      locale: { type: 'string', multiple: true },
      force: { type: 'boolean', default: false },
    },
  });
  const [named] = positionals;
  const game = named
    ? await loadGame(resolve(named), values.export)
    : await loadGame(defaultModule.file, defaultModule.name);
  const english = localiseDefinition(game.source, game.puzzles, interfaceTexts).strings;
  const codes = values.locale ?? Object.keys(voices);
  const unknown = codes.filter((code) => !Object.hasOwn(voices, code));
  if (unknown.length > 0) throw new Error(`no voice for ${unknown.join(', ')}`);

  const made: Record<string, string> = values.force || !existsSync(madeFile) ? {} : readJson(madeFile);
  const plan = planVoices({
    keys: voicedKeys(english),
    locales: Object.fromEntries(
      codes.map((code) => [
        code,
        {
          voice: `${voices[code]!.id} ${processing}`,
          texts: textsOf(code, english),
          units: voices[code]!.units,
        },
      ]),
    ),
    made,
    files: Object.fromEntries(codes.map((code) => [code, filesIn(join(recordings, code))])),
  });

  for (const file of plan.leftOver) {
    rmSync(join(recordings, file));
    delete made[file.replace(/\.mp3$/, '')];
    console.log(`removed ${file}: no voiced key has this name`);
  }
  // A recording that silently drops words is worse than none: name what the voice cannot read.
  for (const { locale, key, spoken } of [...plan.make, ...plan.unchanged]) {
    const { cannotRead } = voices[locale]!;
    const unread = cannotRead ? (spoken.match(cannotRead) ?? []) : [];
    if (unread.length > 0)
      console.log(`${locale} ${key}: the voice cannot read ${unread.join(' ')}; write it out`);
  }
  console.log(`${plan.make.length} to make, ${plan.unchanged.length} unchanged`);
  // Beside the outputs, so a finished recording is moved into place, never copied.
  mkdirSync(workRoot, { recursive: true });
  const work = mkdtempSync(join(workRoot, 'voices-'));
  try {
    plan.make.forEach((job, i) => {
      const started = performance.now();
      record(job, work);
      made[`${job.locale}/${job.key}`] = job.hash;
      writeJson(madeFile, made);
      const seconds = ((performance.now() - started) / 1000).toFixed(1);
      console.log(`[${i + 1}/${plan.make.length}] ${job.locale} ${job.key} (${seconds} s)`);
    });
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  for (const code of codes) {
    const silent = plan.untranslated.filter(({ locale }) => locale === code).map(({ key }) => key);
    if (silent.length > 0)
      console.log(`${code}: ${silent.length} voiced keys have no text yet: ${silent.join(', ')}`);
  }
}

/** English comes from the definition; the other languages from their tables beside the game. */
function textsOf(code: string, english: Record<string, string>): Readonly<Record<string, unknown>> {
  if (code === 'en-US') return english;
  const file = join(localeTables, `${code}.json`);
  return existsSync(file) ? readJson(file) : {};
}

function record(job: VoiceJob, work: string): void {
  const wav = join(work, 'speech.wav');
  const mp3 = join(work, 'speech.mp3');
  voices[job.locale]!.speak(job.spoken, wav);
  finish(wav, mp3);
  const folder = join(recordings, job.locale);
  mkdirSync(folder, { recursive: true });
  // A recording appears whole or not at all.
  renameSync(mp3, join(folder, recordingName(job.key)));
}

function filesIn(folder: string): string[] {
  return existsSync(folder) ? readdirSync(folder) : [];
}

function readJson<T>(file: string): T {
  return JSON.parse(readFileSync(file, 'utf8')) as T;
}

function writeJson(file: string, value: Record<string, string>): void {
  const sorted = Object.fromEntries(Object.entries(value).sort(([a], [b]) => (a < b ? -1 : 1)));
  writeFileSync(file, `${JSON.stringify(sorted, null, 2)}\n`);
}

main().catch((error: unknown) => {
  console.error(error instanceof Error ? error.message : String(error));
  process.exitCode = 1;
});
