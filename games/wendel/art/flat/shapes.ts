// Hotspot shapes from a rendered hotspot map: each hotspot's colour region, traced and given in photo
// fractions (4 decimals).
import { readFileSync } from 'node:fs';
import { decodePng } from '../../../../tests/e2e/support/png';
import { grow, joinParts, tracePolygon, type Pixel, type Region } from './trace';

export type Shape = [number, number][];

/** Most points a shape may keep; enough for a chair, few enough to hit-test on every mouse move. */
const maxPoints = 40;

/** A margin of about 0.3 % of the picture's height, so thin objects remain easy to click. */
const marginOf = (height: number) => Math.max(1, Math.round(height * 0.003));

export function shapesFromMask(maskFile: string, paletteFile: string): Record<string, Shape> {
  const picture = decodePng(readFileSync(maskFile));
  const palette = JSON.parse(readFileSync(paletteFile, 'utf8')) as Record<string, [number, number, number]>;
  const { width, height } = picture;
  const shapes: Record<string, Shape> = {};
  for (const [hotspot, [r, g, b]] of Object.entries(palette)) {
    const on = new Uint8Array(width * height);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const [pr, pg, pb] = picture.pixel(x, y);
        if (Math.abs(pr - r) <= 6 && Math.abs(pg - g) <= 6 && Math.abs(pb - b) <= 6) on[y * width + x] = 1;
      }
    }
    const region: Region = joinParts(
      grow({ width, height, on }, marginOf(height)),
      Math.round(height * 0.02),
    );
    const round = ([x, y]: Pixel): Pixel => [fraction(x / width), fraction(y / height)];
    const polygon = tracePolygon(region, maxPoints, (p) => round(p));
    if (polygon.length > 0) shapes[hotspot] = polygon;
  }
  return shapes;
}

const fraction = (value: number) => Math.round(Math.min(1, Math.max(0, value)) * 10000) / 10000;
