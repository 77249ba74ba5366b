// Wendelmoor as it ships, in the desktop executable under a virtual display: a new game, a walk
// through three filmed doorways, a letter read, Quit from the menu, and Continue after a restart.
import { mkdir, writeFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { exitZones, findRoute, hotspotAnchor } from 'lumo/engine';
import type { ExitDir, GameDefinition, GameState, Point } from 'lumo/engine';
import { launchDesktopShell, releaseExecutable, type DesktopShell } from './support/desktop';
import { waitFor } from './support/processes';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/wendelmoor/desktop');

let shell: DesktopShell;
let game: GameDefinition;

beforeAll(async () => {
  shell = await launchDesktopShell({ binary: releaseExecutable });
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await shell?.stop();
});

const run = <T>(script: string, ...args: unknown[]) => shell.session.execute<T>(script, ...args);
const screen = () =>
  run<string | null>("return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null");
const state = () => run<GameState>('return window.lumo.state()');
const present = (selector: string) =>
  run<boolean>('return document.querySelector(arguments[0]) !== null', selector);
const shown = (selector: string) =>
  waitFor(`${selector} to show`, async () => ((await present(selector)) ? true : undefined));
const gone = (selector: string) =>
  waitFor(`${selector} to go`, async () => ((await present(selector)) ? undefined : true));
const shoot = async (name: string) =>
  writeFile(resolve(screenshots, `${name}.png`), await shell.screenshot());

/** Images, fonts and layout settled; a photo still loading at the deadline is waited for elsewhere. */
const settled = () =>
  run(
    "return window.lumo.rendered().catch((error) => { if (!String(error).includes('not settled')) throw error; })",
  );

/** A mouse click in the middle of the element, through the window's own input. */
async function press(selector: string): Promise<void> {
  await shown(selector);
  const box = await run<DOMRect>(
    'return document.querySelector(arguments[0]).getBoundingClientRect().toJSON()',
    selector,
  );
  await shell.session.click(box.x + box.width / 2, box.y + box.height / 2);
}

/** A mouse click at a point of the photo given in fractions. */
async function pressPhoto([u, v]: Point): Promise<void> {
  const box = await run<DOMRect>("return document.querySelector('.stage').getBoundingClientRect().toJSON()");
  await shell.session.click(box.x + u * box.width, box.y + v * box.height);
}

async function pressHotspot(id: string): Promise<void> {
  const anchor = hotspotAnchor(game, await state(), id);
  if (anchor === undefined) throw new Error(`hotspot ${id} cannot be clicked`);
  await pressPhoto(anchor);
}

interface Film {
  src: string;
  /** The furthest it played, in seconds. */
  time: number;
  readyState: number;
  error: number | null;
}

/** The films the scene view has played so far, by address, each as far as it got. */
const filmsSeen = () => run<Film[]>('return window.filmsSeen');
async function watchFilms(): Promise<void> {
  await run(`window.filmsSeen = [];
    const watched = new WeakSet();
    new MutationObserver(() => {
      const film = document.querySelector('[data-transition]');
      if (!film || watched.has(film)) return;
      watched.add(film);
      // Its address comes once the bytes are read, so it is taken at each media event.
      const note = () => {
        if (!film.src) return;
        let seen = window.filmsSeen.find((each) => each.src === film.src);
        if (!seen) window.filmsSeen.push((seen = { src: film.src, time: 0, readyState: 0, error: null }));
        seen.time = Math.max(seen.time, film.currentTime);
        seen.readyState = Math.max(seen.readyState, film.readyState);
        seen.error = film.error && film.error.code;
      };
      for (const type of ['loadeddata', 'timeupdate', 'error']) film.addEventListener(type, note);
    }).observe(document.body, { subtree: true, childList: true });`);
}

/** Walks to the scene by the route a player would take, each film played out. */
async function walkTo(scene: string): Promise<void> {
  for (const step of findRoute(game, await state(), scene) ?? []) {
    if (step.kind === 'exit') {
      const zone = exitZones[step.id as ExitDir];
      await pressPhoto([(zone.x0 + zone.x1) / 2, (zone.y0 + zone.y1) / 2]);
    } else {
      await pressHotspot(step.id);
    }
    await shown(`.stage[data-scene="${step.to}"]:not([data-pending])`);
    await gone('[data-transition]');
    await settled();
  }
  expect((await state()).scene).toBe(scene);
}

describe('Wendelmoor in the desktop shell', () => {
  it('starts a new game, walks through filmed doorways, reads a letter, quits, and continues where it was', async () => {
    await waitFor('the title', async () => ((await screen()) === 'title' ? true : undefined));
    expect(await shell.session.url()).toBe('lumo://game/game/index.html');
    await shoot('title');
    await press('[data-action="new-game"]');
    while ((await screen()) !== 'play') {
      await press('[data-action="story-next"]');
      await new Promise((done) => setTimeout(done, 400));
    }
    game = await run<GameDefinition>('return window.lumo.game()');
    await shown('.stage[data-scene="living"]:not([data-pending])');
    await settled();
    await run('document.querySelectorAll(\'[data-tip] [data-action="tip-ok"]\').forEach((ok) => ok.click())');
    expect((await state()).scene).toBe('living');

    await watchFilms();
    await walkTo('kitchen_sink');
    await shoot('kitchen-sink');
    await walkTo('hall_coats');
    // Each played from a blob of the bytes the window's scheme gave, its clock moving on.
    const films = await filmsSeen();
    expect(films).toHaveLength(3);
    for (const film of films) {
      expect(film.src).toMatch(/^blob:/);
      expect(film.error, film.src).toBeNull();
      expect(film.readyState, film.src).toBeGreaterThanOrEqual(2);
      expect(film.time, film.src).toBeGreaterThan(0);
    }

    await pressHotspot('tote');
    await shown('.viewer[data-modal="doc"] .paper[data-doc="school_letter"]');
    await new Promise((done) => setTimeout(done, 800));
    await shoot('school-letter');
    await press('.viewer [data-action="close"]');
    await gone('.viewer');
    expect((await state()).flags).toContain('letter_read');

    await press('[data-action="menu"]');
    await press('[data-modal="pause"] [data-action="quit"]').catch(() => undefined);
    // The window closes with the process: the page no longer answers.
    await waitFor('the window to close', () =>
      run('return 1').then(
        () => undefined,
        () => true,
      ),
    );
    await shell.restart();
    await waitFor('the title after the restart', async () =>
      (await screen()) === 'title' ? true : undefined,
    );
    await press('[data-action="continue"]');
    await waitFor('play', async () => ((await screen()) === 'play' ? true : undefined));
    await shown('.stage[data-scene="hall_coats"]:not([data-pending])');
    const resumed = await state();
    expect(resumed.scene).toBe('hall_coats');
    expect(resumed.flags).toContain('letter_read');
    await new Promise((done) => setTimeout(done, 800));
    await shoot('continued');
  }, 240_000);
});
