// Draws every view with its hotspot shapes, ids, sparkle anchors and exit zones over it, for review.
//
//   npx tsx games/wendel/art/flat/contact-sheet.ts [output folder, default /tmp/wendel-contact]
//
// Needs dwebp (webp) and rsvg-convert (librsvg2-bin).
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { exitZones } from '../../../../player/engine/geometry';
import { hotspotAnchor } from '../../../../player/engine/hit';
import { probe, views, type Shapes } from './views';

const here = fileURLToPath(new URL('.', import.meta.url));
const game = join(here, '../..');
const out = process.argv[2] ?? '/tmp/wendel-contact';
const shapes = JSON.parse(readFileSync(join(game, 'src/generated/hotspot-shapes.json'), 'utf8')) as Shapes;

/** Sheet height in pixels: about the game's stage size, where players meet these shapes. */
const sheetHeight = 900;
const colours = ['#ff3b30', '#34c759', '#0a84ff', '#ffcc00', '#ff2dff', '#00e5ff', '#ff9500', '#a2ff00'];

const escape = (text: string) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

function sheet(scene: string): string {
  const view = views[scene];
  if (!view) throw new Error(`unknown scene ${scene}`);
  const [w, h] = view.size;
  const height = Math.min(sheetHeight, Math.round((sheetHeight * 4) / 3 / (w / h)));
  const width = Math.round((height * w) / h);
  // decoded at sheet size: the full photo would overflow the pipe and bloat the sheet
  const png = execFileSync('dwebp', [
    '-quiet',
    '-scale',
    String(width),
    String(height),
    join(game, 'assets/scenes', `${scene}.webp`),
    '-o',
    '-',
  ]);
  const { definition, state } = probe(shapes, scene);
  const parts: string[] = [
    `<image href="data:image/png;base64,${png.toString('base64')}" width="${width}" height="${height}"/>`,
  ];
  for (const dir of view.exits) {
    const z = exitZones[dir];
    parts.push(
      `<rect x="${z.x0 * width}" y="${z.y0 * height}" width="${(z.x1 - z.x0) * width}" height="${(z.y1 - z.y0) * height}" ` +
        `fill="#000" fill-opacity="0.35" stroke="#fff" stroke-dasharray="6 4"/>`,
    );
  }
  Object.keys(view.hotspots).forEach((id, index) => {
    const colour = colours[index % colours.length];
    const polygon = shapes[scene]?.[id];
    if (!polygon) {
      parts.push(
        `<text x="8" y="${20 + index * 18}" fill="#ff3b30" font-size="15" font-family="sans-serif">NO SHAPE: ${escape(id)}</text>`,
      );
      return;
    }
    const points = polygon.map(([x, y]) => `${(x * width).toFixed(1)},${(y * height).toFixed(1)}`).join(' ');
    parts.push(
      `<polygon points="${points}" fill="${colour}" fill-opacity="0.18" stroke="${colour}" stroke-width="2"/>`,
    );
    const anchor = hotspotAnchor(definition, state, id);
    if (!anchor) {
      parts.push(
        `<text x="8" y="${20 + index * 18}" fill="#ff3b30" font-size="15" font-family="sans-serif">NO ANCHOR: ${escape(id)}</text>`,
      );
      return;
    }
    const [ax, ay] = [anchor[0] * width, anchor[1] * height];
    parts.push(
      `<circle cx="${ax}" cy="${ay}" r="4" fill="${colour}" stroke="#000"/>`,
      `<text x="${ax + 6}" y="${ay + 5}" fill="#fff" stroke="#000" stroke-width="3" paint-order="stroke" font-size="14" font-family="sans-serif" font-weight="bold">${escape(id)}</text>`,
    );
  });
  parts.push(
    `<text x="${width - 8}" y="${height - 10}" text-anchor="end" fill="#fff" stroke="#000" stroke-width="3" paint-order="stroke" font-size="16" font-family="sans-serif">${scene}</text>`,
  );
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${parts.join('')}</svg>`;
}

mkdirSync(out, { recursive: true });
for (const scene of Object.keys(views)) {
  const svg = join(out, `${scene}.svg`);
  writeFileSync(svg, sheet(scene));
  execFileSync('rsvg-convert', [svg, '-o', join(out, `${scene}.png`)]);
  console.log(join(out, `${scene}.png`));
}
