// Regenerates the game's pictures, films and hotspot shapes from the Blender model of the flat.
//
//   npm run art                     everything whose inputs changed
//   npm run art -- --only living    only jobs whose id contains "living" (several: a,b, in that order)
//   npm run art -- --force          ignore the record of earlier renders
//   npm run art -- --dry            list what is out of date, render nothing
//
// Every run ends with a table of the room views: bare floor and ceiling (from a framing pass of
// their own), each still's render time and the sizes of its two pictures; then every hotspot with
// more of its area under an exit zone than allowed.
//
// Needs blender, xvfb-run, cwebp and ffmpeg (see README), which a normal build does not: the outputs
// are committed. Each job's inputs (model files and its own settings) are hashed; a job whose hash
// and output are unchanged is skipped.
import { spawn, execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { ExitDir } from '../../../../player/engine/types';
import { decodePng } from '../../../../tests/e2e/support/png';
import { exitShare, exitShareLimit } from './exitShare';
import { bareLimit, bareShares, type Bare } from './framing';
import { shapesFromMask, type Shape } from './shapes';

const here = fileURLToPath(new URL('.', import.meta.url));
const game = join(here, '../..');
const assets = join(game, 'assets');
const shapesFile = join(game, 'src/generated/hotspot-shapes.json');
const recordFile = join(here, 'rendered.json');
/** Each room view's bare floor and ceiling, from the framing pass. */
const framingFile = join(here, 'framing.json');

interface Views {
  scenes: Record<
    string,
    {
      room: string;
      /** Other rooms seen through an open door, so their changes show in this view's pictures too. */
      sees?: string[];
      size: [number, number];
      exits: ExitDir[];
      camera: unknown;
      hotspots: Record<string, unknown>;
    }
  >;
  transitions: [string, string, number[][]][];
  overlays: Record<string, { scene: string; hide: string; rect: [number, number, number, number] }>;
  items: Record<string, string>;
  docs: Record<string, { size: [number, number] }>;
}
const views = JSON.parse(readFileSync(join(here, 'views.json'), 'utf8')) as Views;

type Kind = 'mask' | 'frame' | 'still' | 'overlay' | 'item' | 'macro' | 'film';

interface Job {
  id: string;
  kind: Kind;
  /** What Blender is asked to do (render.py's job record, without paths). */
  blender: Record<string, unknown>;
  /** Model files besides the shared ones that this job depends on. */
  files: string[];
  /** Every file the job writes; a job is done only when all of them exist. */
  outputs: string[];
  finish: (raw: string) => void;
}

const shared = [
  'kit.py',
  'materials.py',
  'lights.py',
  'flat.py',
  'render.py',
  'cameras.py',
  'rooms/shell.py',
];
const roomFile = (scene: string) => `rooms/${views.scenes[scene]?.room}.py`;
/** A job's model files plus the rooms its scenes see through doors, each added once. */
function withSeen(files: string[], scenes: string[]): string[] {
  const seen = scenes.flatMap((scene) => views.scenes[scene]?.sees ?? []).map((room) => `rooms/${room}.py`);
  return [...files, ...new Set(seen.filter((file) => !files.includes(file)))];
}

const filmSize: [number, number] = [540, 720];
/** "eevee" (the full evening light) or "solid" (Blender's workbench shading, minutes for the whole set). */
let look = 'eevee';
/**
 * Eevee samples per still: the rooms are drawn at about a third of their pixel size, which smooths
 * edges more than extra samples would on this two-core machine's software renderer.
 */
const stillSamples = 1;
const stillQuality = 80;
const fps = 24;

/** A room has a full picture, fetched only when zoomed in, and one at half its size shown first. */
const hasHalf = (scene: string) => !scene.startsWith('cu_');
const half = ([w, h]: [number, number]): [number, number] => [w / 2, h / 2];

/**
 * Hotspot maps and overlay patches stay at the sizes the shapes were traced and the patches cut at:
 * a room's half size (a close-up's own size when it does not halve evenly) and half that for maps.
 */
function patchSize([w, h]: [number, number]): [number, number] {
  return w % 2 === 0 && h % 2 === 0 ? [w / 2, h / 2] : [w, h];
}
const maskSize = (size: [number, number]) => patchSize(size).map((side) => Math.round(side / 2));

const scenePicture = (name: string) => join(assets, 'scenes', `${name}.webp`);

/**
 * The rooms the title and the stories show dimmed behind their text, at a quarter of the full size: a
 * decoded first picture is 17 MB, which the title would hold for a backdrop nobody looks at closely.
 */
const backdropScenes = new Set(['living', 'hall_sideboard']);
const backdropPicture = (scene: string) => join(assets, 'backdrops', `${scene}.webp`);

/** Encodes a PNG (or a WebP, to derive a smaller picture from one). */
function webp(source: string, out: string, quality: number, extra: string[] = []) {
  mkdirSync(join(out, '..'), { recursive: true });
  execFileSync('cwebp', ['-quiet', '-q', String(quality), '-m', '6', ...extra, source, '-o', out]);
}

/** The backdrop, from the first picture: the room as it is shown, only smaller. */
function deriveBackdrop(first: string, out: string, size: [number, number]) {
  webp(first, out, stillQuality, ['-resize', ...half(half(size)).map(String)]);
}

function plan(work: string): Job[] {
  const jobs: Job[] = [];
  const shapes = readShapes();
  const framing = readFraming();
  for (const [scene, view] of Object.entries(views.scenes)) {
    jobs.push({
      id: `mask ${scene}`,
      kind: 'mask',
      blender: {
        view: scene,
        size: maskSize(view.size),
        hotspots: view.hotspots,
        camera: view.camera,
      },
      files: withSeen([roomFile(scene), 'shapes.ts', 'trace.ts'], [scene]),
      outputs: [shapesFile],
      finish: (raw) => {
        shapes[scene] = shapesFromMask(raw, raw.replace(/\.png$/, '.json'));
        writeShapes(shapes);
      },
    });
    if (hasHalf(scene)) {
      jobs.push({
        id: `frame ${scene}`,
        kind: 'frame',
        blender: { view: scene, size: maskSize(view.size), camera: view.camera },
        files: withSeen([roomFile(scene), 'framing.py', 'framing.ts'], [scene]),
        outputs: [framingFile],
        finish: (raw) => {
          const { floor, ceiling } = bareShares(decodePng(readFileSync(raw)));
          framing[scene] = { floor: fraction(floor), ceiling: fraction(ceiling) };
          writeFileSync(framingFile, JSON.stringify(framing, null, 2) + '\n');
        },
      });
    }
    const [full, first] = hasHalf(scene)
      ? [scenePicture(`${scene}-full`), scenePicture(scene)]
      : [scenePicture(scene), undefined];
    const backdrop = first !== undefined && backdropScenes.has(scene) ? backdropPicture(scene) : undefined;
    jobs.push({
      id: `still ${scene}`,
      kind: 'still',
      blender: { view: scene, size: view.size, samples: stillSamples, camera: view.camera },
      files: withSeen([roomFile(scene)], [scene]),
      outputs: [full, first, backdrop].filter((out) => out !== undefined),
      finish: (raw) => {
        webp(raw, full, stillQuality);
        if (first !== undefined) webp(raw, first, stillQuality, ['-resize', ...half(view.size).map(String)]);
        if (first !== undefined && backdrop !== undefined) deriveBackdrop(first, backdrop, view.size);
      },
    });
  }
  for (const [name, overlay] of Object.entries(views.overlays)) {
    const view = views.scenes[overlay.scene];
    if (!view) throw new Error(`overlay ${name}: unknown scene ${overlay.scene}`);
    const size = patchSize(view.size);
    const [x, y, w, h] = overlay.rect;
    const crop = [
      Math.floor(x * size[0]),
      Math.floor(y * size[1]),
      Math.ceil(w * size[0]),
      Math.ceil(h * size[1]),
    ];
    jobs.push({
      id: `overlay ${name}`,
      kind: 'overlay',
      blender: {
        view: overlay.scene,
        size,
        samples: stillSamples,
        hide: [overlay.hide],
        camera: view.camera,
        border: overlay.rect,
      },
      files: withSeen([roomFile(overlay.scene)], [overlay.scene]),
      outputs: [join(assets, 'overlays', `${name}.webp`)],
      finish: (raw) =>
        webp(raw, join(assets, 'overlays', `${name}.webp`), 85, ['-crop', ...crop.map(String)]),
    });
  }
  for (const [name, group] of Object.entries(views.items)) {
    jobs.push({
      id: `item ${name}`,
      kind: 'item',
      blender: { group, size: [512, 512], samples: 8 },
      files: ['rooms/kitchen.py', 'rooms/hall.py'],
      outputs: [join(assets, 'items', `${name}.webp`)],
      finish: (raw) => webp(raw, join(assets, 'items', `${name}.webp`), 85, ['-alpha_q', '100']),
    });
  }
  jobs.push({
    id: 'macro earring_macro',
    kind: 'macro',
    blender: {
      group: views.items.earring,
      size: views.docs.earring_macro?.size,
      offset: [-0.09, 0.035, 0.075],
      lens: 60,
      samples: 4,
    },
    files: ['rooms/hall.py'],
    outputs: [join(assets, 'docs', 'earring_macro.webp')],
    finish: (raw) => webp(raw, join(assets, 'docs', 'earring_macro.webp'), 82),
  });
  // a film's path starts or ends at its views' cameras, so a moved camera makes it stale too
  const camera = (scene: string) => JSON.stringify(views.scenes[scene]?.camera);
  // a film's inputs, its length and the views it starts or ends at
  const films: [string, string[], number, string[]][] = [
    ['wake_up', ['rooms/living.py', 'paths.py', camera('living')], 2 * fps, ['living']],
    ['ending', ['rooms/hall.py', 'paths.py', camera('hall_sideboard')], 2 * fps, ['hall_sideboard']],
  ];
  for (const [a, b, via] of views.transitions) {
    for (const [from, to] of [
      [a, b],
      [b, a],
    ] as const) {
      films.push([
        `${from}-${to}`,
        [roomFile(from), roomFile(to), 'paths.py', JSON.stringify(via), camera(from), camera(to)],
        1.5 * fps,
        [from, to],
      ]);
    }
  }
  for (const [film, inputs, frames, scenes] of films) {
    const out = join(assets, 'video', `${film}.mp4`);
    jobs.push({
      id: `film ${film}`,
      kind: 'film',
      blender: { film, frames, size: filmSize, samples: 2, inputs },
      files: withSeen(
        inputs.filter((f) => f.endsWith('.py')),
        scenes,
      ),
      outputs: [out],
      finish: (raw) => encodeFilm(raw, out),
    });
  }
  return jobs
    .map((job) => ({ ...job, blender: { ...job.blender, id: job.id, kind: blenderKind(job.kind), look } }))
    .map((job) => withPaths(job, work));
}

const blenderKind = (kind: Kind) => (kind === 'overlay' ? 'still' : kind);

function withPaths(job: Job, work: string): Job {
  const base = join(work, job.id.replace(/\W+/g, '-'));
  const raw = job.kind === 'film' ? base : `${base}.png`;
  const extra = job.kind === 'mask' ? { palette: `${base}.json` } : {};
  return { ...job, blender: { ...job.blender, out: raw, ...extra }, finish: () => job.finish(raw) };
}

function encodeFilm(frames: string, out: string) {
  mkdirSync(join(out, '..'), { recursive: true });
  execFileSync('ffmpeg', [
    '-loglevel', 'error', '-y',
    '-framerate', String(fps),
    '-i', join(frames, '%03d.png'),
    '-c:v', 'libvpx-vp9', '-pix_fmt', 'yuv420p',
    '-b:v', '0', '-crf', '36', '-row-mt', '1', '-deadline', 'good', '-cpu-used', '4',
    '-an', '-movflags', '+faststart',
    out,
  ]); // prettier-ignore
}

const fraction = (share: number) => Math.round(share * 10000) / 10000;

const readFraming = (): Record<string, Bare> =>
  existsSync(framingFile) ? (JSON.parse(readFileSync(framingFile, 'utf8')) as Record<string, Bare>) : {};

/** Budgets of the two room pictures, in KiB. */
const firstBudget = 300;
const fullBudget = 1024;

const kibOf = (path: string, budget: number) => {
  if (!existsSync(path)) return 'missing';
  const kib = statSync(path).size / 1024;
  return `${Math.round(kib)} KiB${kib > budget ? ' (over budget)' : ''}`;
};

/** One line per room view: its bare floor and ceiling, the still's render time and its pictures' sizes. */
function printViews() {
  const framing = readFraming();
  const record = readRecord();
  const percent = (share: number) => `${(share * 100).toFixed(1)} %`;
  const rows = Object.keys(views.scenes)
    .filter(hasHalf)
    .map((scene) => {
      const bare = framing[scene];
      const share = bare && bare.floor + bare.ceiling;
      return [
        scene,
        share === undefined ? 'not measured' : percent(share) + (share > bareLimit ? ' (over a third)' : ''),
        bare ? `${percent(bare.floor)} + ${percent(bare.ceiling)}` : '',
        minutes(record[`still ${scene}`]?.seconds ?? 0),
        kibOf(scenePicture(scene), firstBudget),
        kibOf(scenePicture(`${scene}-full`), fullBudget),
      ];
    });
  const head = [
    'view',
    'bare floor + ceiling',
    'floor + ceiling',
    'still render',
    'first picture',
    'full picture',
  ];
  const widths = head.map((title, column) =>
    Math.max(title.length, ...rows.map((row) => row[column]!.length)),
  );
  for (const row of [head, ...rows])
    console.log(row.map((cell, column) => cell.padEnd(widths[column]!)).join('  '));
  const shapes = readShapes();
  for (const [scene, view] of Object.entries(views.scenes)) {
    for (const [id, shape] of Object.entries(shapes[scene] ?? {})) {
      const share = exitShare(shape, view.exits);
      if (share > exitShareLimit)
        console.log(`${scene}.${id}: ${(share * 100).toFixed(1)} % under an exit zone`);
    }
  }
}

function readShapes(): Record<string, Record<string, Shape>> {
  return existsSync(shapesFile)
    ? (JSON.parse(readFileSync(shapesFile, 'utf8')) as Record<string, Record<string, Shape>>)
    : {};
}

/** Scenes in the order of views.json, one line per hotspot, so diffs stay readable. */
function writeShapes(shapes: Record<string, Record<string, Shape>>) {
  mkdirSync(join(shapesFile, '..'), { recursive: true });
  const scenes = Object.keys(views.scenes).filter((scene) => shapes[scene]);
  const body = scenes.map((scene) => {
    const entries = Object.entries(shapes[scene] ?? {}).map(
      ([id, polygon]) => `    ${JSON.stringify(id)}: ${JSON.stringify(polygon)}`,
    );
    return `  ${JSON.stringify(scene)}: {\n${entries.join(',\n')}\n  }`;
  });
  writeFileSync(shapesFile, `{\n${body.join(',\n')}\n}\n`);
}

/** Model modules a room file imports besides the shared ones (the soft furnishings' kit), once each. */
function roomImports(files: string[]): string[] {
  const imported = files
    .filter((file) => file.startsWith('rooms/'))
    .flatMap((file) =>
      [...readFileSync(join(here, file), 'utf8').matchAll(/^(?:from|import) (\w+)/gm)].map(
        (match) => `${match[1]}.py`,
      ),
    )
    .filter((file) => existsSync(join(here, file)) && !shared.includes(file) && !files.includes(file));
  return [...new Set(imported)];
}

function hashOf(job: Job): string {
  const hash = createHash('sha256');
  const files = [...shared, ...job.files];
  for (const file of [...files, ...roomImports(files)])
    hash.update(file).update(readFileSync(join(here, file)));
  hash.update(JSON.stringify({ ...job.blender, out: undefined, palette: undefined }));
  return hash.digest('hex').slice(0, 16);
}

interface Record_ {
  hash: string;
  seconds: number;
}

const readRecord = (): Record<string, Record_> =>
  existsSync(recordFile) ? (JSON.parse(readFileSync(recordFile, 'utf8')) as Record<string, Record_>) : {};

function minutes(seconds: number): string {
  return seconds < 90 ? `${Math.round(seconds)} s` : `${Math.round(seconds / 60)} min`;
}

function sizeOf(path: string): number {
  if (!existsSync(path)) return 0;
  const stat = statSync(path);
  return stat.isDirectory()
    ? readdirSync(path).reduce((sum, f) => sum + sizeOf(join(path, f)), 0)
    : stat.size;
}

/** Runs one Blender script over jobs, calling back with each job's id and seconds as it finishes. */
async function runBlender(
  script: string,
  jobs: Job[],
  work: string,
  done: (id: string, seconds: number) => void,
) {
  if (jobs.length === 0) return;
  const jobsFile = join(work, `${script}.jobs.json`);
  writeFileSync(jobsFile, JSON.stringify(jobs.map((job) => job.blender)));
  const blender = spawn(
    'nice',
    [
      '-n',
      '5',
      'xvfb-run',
      '-a',
      '-s',
      '-screen 0 1280x1024x24',
      'blender',
      '-b',
      '--factory-startup',
      '--python',
      join(here, script),
      '--',
      jobsFile,
    ],
    { stdio: ['ignore', 'pipe', 'inherit'] },
  );
  let buffer = '';
  blender.stdout.on('data', (chunk: Buffer) => {
    buffer += chunk.toString();
    const lines = buffer.split('\n');
    buffer = lines.pop() ?? '';
    for (const line of lines) {
      const match = /^@done (.+) ([\d.]+)$/.exec(line);
      if (match) done(match[1] as string, Number(match[2]));
    }
  });
  const code = await new Promise<number>((resolve) => blender.on('close', (c) => resolve(c ?? 1)));
  if (code !== 0) throw new Error(`blender (${script}) stopped with code ${code}`);
}

async function main() {
  const args = process.argv.slice(2);
  const only = args.includes('--only') ? args[args.indexOf('--only') + 1]?.split(',') : undefined;
  // jobs in the order they were asked for, so the ones that matter most land first on a busy machine
  const asked = (job: Job) => only?.findIndex((part) => job.id.includes(part)) ?? 0;
  const force = args.includes('--force');
  look = args.includes('--look') ? (args[args.indexOf('--look') + 1] ?? look) : look;
  const work = mkdtempSync(join(tmpdir(), 'wendel-art-'));
  const record = readRecord();
  const order: Kind[] = ['mask', 'frame', 'still', 'overlay', 'item', 'macro', 'film'];
  const all = plan(work)
    .filter((job) => only === undefined || only.some((part) => job.id.includes(part)))
    .sort((a, b) => order.indexOf(a.kind) - order.indexOf(b.kind))
    .sort((a, b) => asked(a) - asked(b));
  // hashed now, before rendering, so edits made while Blender runs count as changes next time
  const hashes = new Map(all.map((job) => [job.id, hashOf(job)]));
  const pending = all.filter(
    (job) =>
      force || record[job.id]?.hash !== hashes.get(job.id) || !job.outputs.every((out) => existsSync(out)),
  );
  const dry = args.includes('--dry');
  console.log(
    `${all.length - pending.length} of ${all.length} up to date; ${dry ? 'out of date' : 'rendering'} ${pending.length}`,
  );
  if (dry) for (const job of pending) console.log(`  ${job.id}`);
  if (pending.length === 0 || dry) {
    printViews();
    return;
  }

  // estimates: the last time of the same job, else the mean of its kind so far, else a guess
  const guess: Record<Kind, number> = {
    mask: 3,
    frame: 2,
    still: 360,
    overlay: 90,
    item: 20,
    macro: 60,
    film: 150,
  };
  const done: Record<string, number> = {};
  const mine: Record<string, Record_> = {};
  const estimate = (job: Job) => {
    const same = Object.entries(done).filter(([id]) => id.startsWith(job.kind));
    if (same.length > 0) return same.reduce((s, [, t]) => s + t, 0) / same.length;
    return record[job.id]?.seconds ?? guess[job.kind];
  };
  const byId = new Map(pending.map((job) => [job.id, job]));
  const started = Date.now();
  const finished = (id: string, seconds: number) => {
    const job = byId.get(id);
    if (!job) return;
    job.finish('');
    done[job.id] = seconds;
    mine[job.id] = { hash: hashes.get(job.id) ?? '', seconds };
    // another run may have recorded jobs meanwhile: keep theirs, add ours
    writeFileSync(recordFile, JSON.stringify({ ...readRecord(), ...mine }, null, 2) + '\n');
    const left = pending.filter((j) => !(j.id in done)).reduce((sum, j) => sum + estimate(j), 0);
    const count = Object.keys(done).length;
    console.log(
      `[${count}/${pending.length}] ${job.id}: ${seconds.toFixed(1)} s; about ${minutes(left)} left`,
    );
  };
  try {
    // the framing pass is quick and answers the composition question before the long renders
    await runBlender(
      'framing.py',
      pending.filter((job) => job.kind === 'frame'),
      work,
      finished,
    );
    await runBlender(
      'render.py',
      pending.filter((job) => job.kind !== 'frame'),
      work,
      finished,
    );
  } finally {
    rmSync(work, { recursive: true, force: true });
    report(
      pending.filter((job) => job.id in done),
      done,
      (Date.now() - started) / 1000,
    );
    printViews();
  }
}

function report(finished: Job[], seconds: Record<string, number>, wall: number) {
  const kinds = new Map<Kind, Job[]>();
  for (const job of finished) kinds.set(job.kind, [...(kinds.get(job.kind) ?? []), job]);
  console.log(`done in ${minutes(wall)}`);
  for (const [kind, jobs] of kinds) {
    const time = jobs.reduce((sum, job) => sum + (seconds[job.id] ?? 0), 0);
    const sizes = jobs.flatMap((job) => job.outputs.map(sizeOf));
    const largest = Math.max(...sizes);
    // maps and framing passes all write into one file each
    const oneFile = kind === 'mask' || kind === 'frame';
    const total = oneFile ? (sizes[0] ?? 0) : sizes.reduce((a, b) => a + b, 0);
    console.log(
      `  ${kind}: ${jobs.length} in ${minutes(time)} (${(time / jobs.length).toFixed(1)} s each); ` +
        `${(total / 1048576).toFixed(2)} MiB${oneFile ? ' in one file' : `, largest ${(largest / 1024).toFixed(0)} KiB`}`,
    );
  }
}

await main();
