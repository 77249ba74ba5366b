// The model places the television from the living room's screen overlay: its quad must be the one the
// definition draws the screen on, or the lit screen floats beside the set.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { wendelDefinition } from '../../src/definition';
import { headlessArt } from '../../src/testing/headlessArt';

const model = readFileSync(join(import.meta.dirname, 'rooms/living.py'), 'utf8');

type Pair = [number, number];

/** The (x, y) pairs of a constant in the room's model. */
function pairs(name: string): Pair[] {
  const line = new RegExp(`^${name} = (.+)$`, 'm').exec(model);
  if (!line) throw new Error(`rooms/living.py has no ${name}`);
  return [...line[1]!.matchAll(/\((-?[\d.]+), (-?[\d.]+)\)/g)].map((m): Pair => [Number(m[1]), Number(m[2])]);
}

/** How far p lies from the line through a and b, in photo fractions. */
function offLine([ax, ay]: Pair, [bx, by]: Pair, [px, py]: Pair): number {
  return Math.abs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / Math.hypot(bx - ax, by - ay);
}

describe('the television in the living-room model', () => {
  const screen = (wendelDefinition(headlessArt).scenes.living?.overlays ?? []).find(
    (overlay) => overlay.type === 'surface' && overlay.view === 'tv',
  );

  it('stands on the quad the definition draws the screen on', () => {
    expect(screen && 'quad' in screen ? screen.quad : undefined).toEqual(pairs('TV_QUAD'));
  });

  it('is turned towards the point where the quad’s top and bottom edges meet', () => {
    const [topLeft, topRight, bottomRight, bottomLeft] = pairs('TV_QUAD') as [Pair, Pair, Pair, Pair];
    const [vanishing] = pairs('TV_VANISHING') as [Pair];
    expect(offLine(topLeft, topRight, vanishing)).toBeLessThan(0.001);
    expect(offLine(bottomLeft, bottomRight, vanishing)).toBeLessThan(0.001);
  });
});
