// The desktop window fetches a scene's full photo only once zooming in needs it (the fixture game's
// hall: 600 px wide, 1200 px at full size). A double tap is sent as touch pointer events from the
// page, since the window's driver has no touch input.
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchDesktopShell, type DesktopShell } from './support/desktop';
import { waitFor } from './support/processes';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/desktop');

let game: DesktopShell;

beforeAll(async () => {
  game = await launchDesktopShell();
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await game?.stop();
});

const screen = () =>
  game.session.execute<string | null>(
    "return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null",
  );
/** Pixel widths of the hall's photos on screen, the topmost last. */
const shownWidths = () =>
  game.session.execute<number[]>(
    `return [...document.querySelectorAll('[data-layer="hall"] .photo')]
       .filter((img) => getComputedStyle(img).visibility === 'visible')
       .map((img) => img.naturalWidth)`,
  );
/**
 * Notes every address the page gives an image. The window's scheme leaves no resource timing entries,
 * so the page's requests for pictures are read where they are made.
 */
const watchImageAddresses = () =>
  game.session.execute(
    `window.imageAddresses = [];
     const own = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
     Object.defineProperty(HTMLImageElement.prototype, 'src', {
       ...own,
       set(value) {
         window.imageAddresses.push(String(value));
         own.set.call(this, value);
       },
     });`,
  );
/** The distinct addresses of the full photo that the page has asked for so far. */
const fullFetches = () =>
  game.session.execute<string[]>(
    "return [...new Set(window.imageAddresses.filter((address) => address.includes('hall-full')))]",
  );
const widthsReach = (widths: number[]) =>
  waitFor(`the hall photos ${widths.join(' and ')} px wide`, async () =>
    JSON.stringify(await shownWidths()) === JSON.stringify(widths) ? true : undefined,
  );

describe('scene photos in the desktop shell', () => {
  it('fetches the full photo only after a double tap zooms in', async () => {
    await waitFor('the title', async () => ((await screen()) === 'title' ? true : undefined));
    await watchImageAddresses();
    await game.session.execute(
      `return window.lumo.show({ state: { ...window.lumo.state(), scene: 'hall', visited: ['hall'] } })
         .catch((error) => { if (!String(error).includes('not settled')) throw error; });`,
    );
    await widthsReach([600]);
    await new Promise((done) => setTimeout(done, 500));
    expect(await fullFetches()).toEqual([]);

    const scale = await game.session.execute<number>(
      `const stage = document.querySelector('.stage');
       const box = stage.getBoundingClientRect();
       const at = { clientX: box.left + box.width / 2, clientY: box.top + box.height * 0.1 };
       const send = (type) => stage.dispatchEvent(new PointerEvent(type, {
         ...at, pointerId: 1, pointerType: 'touch', isPrimary: true, bubbles: true,
       }));
       for (const type of ['pointerdown', 'pointerup', 'pointerdown', 'pointerup']) send(type);
       return box.width;`,
    );
    // 2× spreads the 600 px photo over more screen pixels than it has only on a stage over 300 px
    expect(scale).toBeGreaterThan(300);
    await widthsReach([600, 1200]);
    expect(await fullFetches()).toHaveLength(1);
    await writeFile(join(screenshots, 'zoomed-full-photo.png'), await game.screenshot());
  });
});
