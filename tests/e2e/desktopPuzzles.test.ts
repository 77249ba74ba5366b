// Puzzles in the real desktop executable under a virtual display: a lock solved through the
// window, a keypad's failure count kept in the shell's store across a restart, and paper
// textures computed in their workers under the window's security policy.
import { readdirSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import { launchDesktopShell, type DesktopShell } from './support/desktop';
import { waitFor } from './support/processes';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/desktop');
/** The texture worker's script as the front-end build wrote it, which the executable packs. */
const textureWorker = readdirSync(resolve(import.meta.dirname, '../../dist/assets')).find((name) =>
  name.startsWith('texture.worker'),
);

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
const state = () => game.session.execute<GameState>('return window.lumo.state()');
/** Clicks every element of the selectors in turn, answering how many there were. */
const click = (...selectors: string[]) =>
  game.session.execute<number>(
    `let found = 0;
     for (const selector of arguments) {
       const target = document.querySelector(selector);
       if (target) { target.click(); found++; }
     }
     return found;`,
    ...selectors,
  );
const shown = (selector: string) =>
  waitFor(`${selector} to show`, () =>
    game.session.execute<true | undefined>(
      'return document.querySelector(arguments[0]) ? true : undefined',
      selector,
    ),
  );
const gone = (selector: string) =>
  waitFor(`${selector} to go`, () =>
    game.session.execute<true | undefined>(
      'return document.querySelector(arguments[0]) ? undefined : true',
      selector,
    ),
  );
/**
 * Shows a scenario. A photograph still loading after the settle deadline (a busy machine) is no
 * failure here: the dialogs are waited for on their own.
 */
const show = (scenario: string, ...args: unknown[]) =>
  game.session.execute(
    `return window.lumo.show(${scenario}).catch((error) => {
       if (!String(error).includes('not settled')) throw error;
     });`,
    ...args,
  );
/** Play in the study of a new game, with the hotspot clicked. */
const clickInStudy = (hotspot: string) =>
  show(
    "{ state: { ...window.lumo.state(), scene: 'study', visited: ['study'] }, commands: [{ type: 'click', hotspot: arguments[0] }] }",
    hotspot,
  );

describe('puzzles in the desktop shell', () => {
  it('solves the wheel lock through its buttons', async () => {
    await waitFor('the title', async () => ((await screen()) === 'title' ? true : undefined));
    await clickInStudy('safe');
    await shown('[data-modal="lock"]');
    const turns = [1, 2, 3, 4].flatMap((count, wheel) =>
      Array<string>(count).fill(`[data-wheel="${wheel}"] [data-action="turn-up"]`),
    );
    expect(await click(...turns)).toBe(10);
    // Fades over and two frames painted, so the picture shows the turned wheels.
    await game.session.execute(
      `return Promise.all(document.getAnimations().map((animation) => animation.finished.catch(() => undefined)))
         .then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));`,
    );
    expect(
      await game.session.execute('return [...document.querySelectorAll(".digit")].map((d) => d.textContent)'),
    ).toEqual(['1', '2', '3', '4']);
    await writeFile(join(screenshots, 'lock.png'), await game.screenshot());
    expect(await click('[data-action="try"]')).toBe(1);
    await gone('[data-modal="lock"]');
    expect((await state()).flags).toContain('safe_open');
  });

  it('keeps a keypad failure in the store across a restart of the executable', async () => {
    await clickInStudy('strongbox');
    await shown('[data-modal="keypad"]');
    expect(await click(...Array<string>(4).fill('[data-key="1"]'))).toBe(4);
    await waitFor(
      'the failure',
      async () => ((await state()).puzzles.strongbox as { fails: number }).fails === 1 || undefined,
    );

    await game.restart();
    await waitFor('Continue after the restart', async () =>
      (await click('[data-action="continue"]')) === 1 ? true : undefined,
    );
    await waitFor('play', async () => ((await screen()) === 'play' ? true : undefined));
    expect((await state()).puzzles.strongbox).toEqual({ fails: 1, solved: false });
    await show("{ state: window.lumo.state(), commands: [{ type: 'click', hotspot: 'strongbox' }] }");
    await shown('[data-modal="keypad"]');
    expect(await click('[data-key="1"]', '[data-key="0"]', '[data-key="0"]', '[data-key="3"]')).toBe(4);
    await gone('[data-modal="keypad"]');
    expect((await state()).puzzles.strongbox).toEqual({ fails: 1, solved: true });
  });

  it('computes paper textures in their workers, which the security policy lets load', async () => {
    await game.session.execute(
      `window.policyViolations = [];
       document.addEventListener('securitypolicyviolation', (event) => window.policyViolations.push(event.violatedDirective));`,
    );
    await show(
      "{ modals: [{ type: 'doc', title: 'item.papers.name', pages: ['doc:pad_note'], caption: '' }] }",
    );
    await waitFor('the drawn sheet', () =>
      game.session.execute<true | undefined>(
        `return document.querySelector('.paper[data-doc="pad_note"]:not([data-pending]) canvas')?.width > 300 || undefined`,
      ),
    );
    await writeFile(join(screenshots, 'paper.png'), await game.screenshot());
    // The page's workers keep their answers to themselves: another, from the same script, shows it computes.
    expect(textureWorker).toBeDefined();
    const reply = await game.session.execute<{ size?: number[]; failed?: string }>(
      `const worker = new Worker('/assets/' + arguments[0], { type: 'module' });
       return new Promise((resolve) => {
         worker.onmessage = ({ data }) => resolve(data.band ? { size: [data.band.width, data.band.height] } : { failed: 'no band' });
         worker.onerror = (event) => resolve({ failed: String(event.message) });
         const surface = { seed: 1, base: [240, 236, 228], grain: 3 };
         worker.postMessage({ id: 1, surface, size: [40, 30], scale: 2, rows: { from: 0, to: 60 } });
       }).finally(() => worker.terminate());`,
      textureWorker,
    );
    expect(reply).toEqual({ size: [80, 60] });
    expect(await game.session.execute('return window.policyViolations')).toEqual([]);
  });
});
