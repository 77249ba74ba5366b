// Draws the cursor sprite sheets: `npx tsx player/views/scene/cursors/draw.ts` rewrites the SVGs here.
// Each frame is 96 px square (twice the 48 px cursor box): a white arrow with a dark outline whose
// tip is the hot spot, and, except for `default`, a round dark badge holding a white glyph.
import { writeFileSync } from 'node:fs';

const frame = 96;
const ink = '#1b1b1f';
const white = '#ffffff';

const arrowPath = 'M3.4 3.4 L3.4 46 L13.5 36.5 L20.5 52 L28 48.6 L21 33.6 L34.5 33.6 Z';

function arrow(): string {
  return [
    `<path d="${arrowPath}" transform="translate(2 3)" fill="#000" fill-opacity="0.35"/>`,
    `<path d="${arrowPath}" fill="${white}" stroke="${ink}" stroke-width="3" stroke-linejoin="round"/>`,
  ].join('');
}

function badge(glyph: string): string {
  return [
    `<circle cx="66" cy="68" r="27" fill="#000" fill-opacity="0.3"/>`,
    `<circle cx="66" cy="66" r="26" fill="${ink}" stroke="${white}" stroke-opacity="0.85" stroke-width="2"/>`,
    glyph,
  ].join('');
}

const line = (d: string, width = 3.5, color = white) =>
  `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"/>`;
const fill = (d: string, color = white) => `<path d="${d}" fill="${color}"/>`;

const magnifier = (inner: string) =>
  line('M63 53 a10 10 0 1 0 0.01 0') + line('M70.5 70.5 L79 79', 5.5) + line(inner, 3);

const glyphs: Record<string, string[]> = {
  default: [],
  look: [line('M49 66 Q66 50 83 66 Q66 82 49 66 Z', 3) + '<circle cx="66" cy="66" r="6" fill="#fff"/>'],
  pickup: [
    // Open hand, fingers spread.
    fill('M57 64 h19 v10 a8 8 0 0 1 -8 8 h-4 a9 9 0 0 1 -7 -4 Z') +
      line('M59.5 66 V53 M64.5 65 V50 M69.5 65 V51 M74.5 66 V55', 4.2) +
      line('M58 73 L51 65', 4.2),
    // Grasping hand: a fist with its knuckles.
    fill('M55 62 a6 6 0 0 1 6 -5 h11 a6 6 0 0 1 6 6 v10 a9 9 0 0 1 -9 9 h-6 a8 8 0 0 1 -8 -8 Z') +
      line('M61 57.5 V65 M66.5 57.5 V65 M72 57.5 V65', 1.6, ink) +
      line('M56 70 Q63 66 71 70', 1.8, ink),
  ],
  closeup: [magnifier('M58 63 H68 M63 58 V68')],
  back: [magnifier('M58 63 H68')],
  walk: [
    '<ellipse cx="58" cy="69" rx="4.6" ry="7.5" transform="rotate(-10 58 69)" fill="#fff"/>' +
      '<circle cx="59.5" cy="81" r="3.4" fill="#fff"/>' +
      '<ellipse cx="74" cy="57" rx="4.6" ry="7.5" transform="rotate(10 74 57)" fill="#fff"/>' +
      '<circle cx="72.5" cy="69" r="3.4" fill="#fff"/>',
  ],
  read: [
    fill('M55 50 H71 L78 57 V82 H55 Z') +
      fill('M71 50 V57 H78 Z', '#c9c5bd') +
      line('M59 62 H74 M59 67 H74 M59 72 H74 M59 77 H68', 1.8, ink),
  ],
  unlock: [
    line('M59 63 V58 a7 7 0 0 1 14 0 V63', 4) +
      fill('M54 63 h24 a2 2 0 0 1 2 2 v15 a2 2 0 0 1 -2 2 h-24 a2 2 0 0 1 -2 -2 v-15 a2 2 0 0 1 2 -2 Z') +
      '<circle cx="66" cy="70" r="2.8" fill="#1b1b1f"/>' +
      fill('M64.8 71 h2.4 l0.8 6 h-4 Z', ink),
  ],
  operate: [
    fill('M51 76 h30 a2 2 0 0 1 2 2 v4 h-34 v-4 a2 2 0 0 1 2 -2 Z') +
      fill('M59 74 h14 v2 h-14 Z') +
      fill('M61.5 48 a4.5 4.5 0 0 1 9 0 V71 a4.5 4.5 0 0 1 -9 0 Z') +
      line('M54 65 L57.5 68 M78 65 L74.5 68', 2.4),
  ],
  talk: [
    fill(
      'M58 52 H74 a8 8 0 0 1 8 8 V68 a8 8 0 0 1 -8 8 H64 L55 83 L57 75.6 a8 8 0 0 1 -7 -7.6 V60 a8 8 0 0 1 8 -8 Z',
    ) +
      '<circle cx="59" cy="64" r="2.4" fill="#1b1b1f"/><circle cx="66" cy="64" r="2.4" fill="#1b1b1f"/>' +
      '<circle cx="73" cy="64" r="2.4" fill="#1b1b1f"/>',
  ],
  use: [
    // A hand pointing right, index finger out.
    fill('M52 63 a5 5 0 0 1 5 -5 h23 a3.5 3.5 0 0 1 0 7 H70 v11 a6 6 0 0 1 -6 6 h-6 a6 6 0 0 1 -6 -6 Z') +
      line('M57 70.5 H66 M57 75.5 H66', 1.6, ink) +
      line('M55 64.5 Q61 63 66.5 66.5', 1.8, ink),
  ],
};

for (const [kind, frames] of Object.entries(glyphs)) {
  const count = Math.max(1, frames.length);
  const body = Array.from({ length: count }, (_, i) => {
    const glyph = frames[i];
    return `<g transform="translate(${i * frame} 0)">${arrow()}${glyph === undefined ? '' : badge(glyph)}</g>`;
  }).join('');
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${frame * count}" height="${frame}" ` +
    `viewBox="0 0 ${frame * count} ${frame}">${body}</svg>\n`;
  writeFileSync(new URL(`./${kind}.svg`, import.meta.url), svg);
}
