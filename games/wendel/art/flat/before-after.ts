// Puts each view's picture and a middle frame of each film beside the same picture at an earlier
// commit, one sheet per picture, for judging a pass over the art by eye.
//
//   npx tsx games/wendel/art/flat/before-after.ts <commit> [output folder, default /tmp/wendel-before-after]
//
// Needs dwebp (webp), ffmpeg and rsvg-convert (librsvg2-bin).
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { views } from './views';

const here = fileURLToPath(new URL('.', import.meta.url));
const game = join(here, '../..');
const root = join(game, '../..');
const [commit, out = '/tmp/wendel-before-after'] = process.argv.slice(2);
if (!commit) throw new Error('usage: before-after.ts <commit> [output folder]');

/** Each side's height in pixels: about the game's stage size. */
const sideHeight = 800;
const work = mkdtempSync(join(tmpdir(), 'before-after-'));

/** The file as it was at the commit, or undefined where it did not exist yet. */
function atCommit(path: string): Buffer | undefined {
  try {
    return execFileSync('git', ['show', `${commit}:${relative(root, path)}`], {
      cwd: root,
      maxBuffer: 64 << 20,
      stdio: ['ignore', 'pipe', 'ignore'],
    });
  } catch {
    return undefined;
  }
}

function pictureAsPng(webp: string): Buffer {
  return execFileSync('dwebp', ['-quiet', '-scale', '0', String(sideHeight), webp, '-o', '-'], {
    maxBuffer: 64 << 20,
  });
}

function middleFrameAsPng(video: string): Buffer {
  const seconds = Number(
    execFileSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration', '-of', 'csv=p=0', video]),
  );
  return execFileSync(
    'ffmpeg',
    [
      '-v',
      'error',
      '-ss',
      String(seconds / 2),
      '-i',
      video,
      '-frames:v',
      '1',
      '-vf',
      `scale=-2:${sideHeight}`,
      '-f',
      'image2pipe',
      '-c:v',
      'png',
      '-',
    ],
    { maxBuffer: 64 << 20 },
  );
}

/** Both sides of one asset as PNG, the earlier one missing where the commit did not have it. */
function sides(path: string, toPng: (file: string) => Buffer): [Buffer | undefined, Buffer] {
  const old = atCommit(path);
  let before: Buffer | undefined;
  if (old) {
    const copy = join(work, 'before');
    writeFileSync(copy, old);
    before = toPng(copy);
  }
  return [before, toPng(path)];
}

function widthOf(png: Buffer): number {
  return png.readUInt32BE(16);
}

function sheet(name: string, [before, after]: [Buffer | undefined, Buffer]) {
  const side = widthOf(after);
  const label = (x: number, text: string) =>
    `<text x="${x + 10}" y="${sideHeight + 26}" fill="#fff" font-size="18" font-family="sans-serif">${text}</text>`;
  const image = (x: number, png: Buffer) =>
    `<image href="data:image/png;base64,${png.toString('base64')}" x="${x}" width="${widthOf(png)}" height="${sideHeight}"/>`;
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${side * 2 + 10}" height="${sideHeight + 40}">` +
    `<rect width="100%" height="100%" fill="#222"/>` +
    (before ? image(0, before) : '') +
    image(side + 10, after) +
    label(0, before ? `${name}, before (${commit})` : `${name}: new`) +
    label(side + 10, `${name}, after`) +
    `</svg>`;
  const svgFile = join(work, 'sheet.svg');
  writeFileSync(svgFile, svg);
  execFileSync('rsvg-convert', [svgFile, '-o', join(out, `${name}.png`)]);
}

mkdirSync(out, { recursive: true });
try {
  for (const scene of Object.keys(views)) {
    sheet(scene, sides(join(game, 'assets/scenes', `${scene}.webp`), pictureAsPng));
  }
  const films = readdirSync(join(game, 'assets/video')).filter((file) => file.endsWith('.mp4'));
  for (const film of films) {
    sheet(`film ${film.replace(/\.mp4$/, '')}`, sides(join(game, 'assets/video', film), middleFrameAsPng));
  }
  console.log(`${Object.keys(views).length} views and ${films.length} films in ${out}`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
