// Draws the site's pictures from the game's scene renders: the landing page's pictures in two widths
// and the social preview og-image.jpg. Re-run it whenever the renders change, and commit what it writes.
// Needs ffmpeg (with libwebp and libfreetype).
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync } from 'node:fs';
import { resolve } from 'node:path';

const repository = resolve(import.meta.dirname, '../..');
const scenes = resolve(repository, 'games/wendel/assets/scenes');
const pictures = resolve(import.meta.dirname, 'pictures');
const ogImage = resolve(repository, 'site/public/og-image.jpg');
const titleFont = resolve(repository, 'node_modules/@fontsource/lora/files/lora-latin-400-normal.woff');

/** The scenes the landing page shows, and the widths each is written in. */
const landingScenes = ['living', 'hall_corridor', 'kitchen_dining', 'bedroom', 'bedroom_desk'] as const;
const pictureWidths = [400, 800] as const;

/** The social preview: three scenes side by side, darkened towards the title along the bottom. */
const previewScenes = ['living', 'bedroom_desk', 'kitchen_dining'];
const preview = { width: 1200, height: 630 };

function ffmpeg(args: string[]): void {
  execFileSync('ffmpeg', ['-v', 'error', '-y', ...args], { stdio: 'inherit' });
}

function landingPictures(): void {
  rmSync(pictures, { recursive: true, force: true });
  mkdirSync(pictures, { recursive: true });
  for (const scene of landingScenes) {
    for (const width of pictureWidths) {
      ffmpeg([
        '-i',
        resolve(scenes, `${scene}.webp`),
        '-vf',
        `scale=${width}:-2:flags=lanczos`,
        '-c:v',
        'libwebp',
        '-quality',
        '72',
        resolve(pictures, `${scene}-${width}.webp`),
      ]);
    }
  }
}

function socialPreview(): void {
  const panel = Math.round(preview.width / previewScenes.length);
  const inputs = previewScenes.flatMap((scene) => ['-i', resolve(scenes, `${scene}.webp`)]);
  const panels = previewScenes.map(
    (_scene, index) =>
      `[${index}]scale=-2:${preview.height}:flags=lanczos,crop=${panel - 2}:${preview.height},pad=${panel}:${preview.height}:1:0:black[p${index}]`,
  );
  const shade =
    `color=c=black:s=${preview.width}x${preview.height},format=rgba,` +
    `geq=r=0:g=0:b=0:a='235*clip((Y-${preview.height * 0.45})/${preview.height * 0.4}\\,0\\,1)'[shade]`;
  const title =
    `drawtext=fontfile=${titleFont}:text=WENDELMOOR:fontsize=104:fontcolor=0xe9e4da:` +
    `x=(w-tw)/2:y=h-th-70:shadowcolor=black@0.6:shadowx=0:shadowy=3`;
  const stacked = previewScenes.map((_scene, index) => `[p${index}]`).join('');
  const graph = [
    ...panels,
    shade,
    `${stacked}hstack=${previewScenes.length},format=rgba[strip]`,
    `[strip][shade]overlay,${title},format=yuvj444p`,
  ].join(';');
  ffmpeg([...inputs, '-filter_complex', graph, '-frames:v', '1', '-q:v', '4', ogImage]);
}

landingPictures();
socialPreview();
console.log(`wrote ${pictures} and ${ogImage}`);
