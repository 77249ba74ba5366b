// The scene view in Chromium, with a mouse and with touch: the packed web player (the fixture game)
// served by `wendelmoor --serve`. Screenshots land in build/test-reports/scene for a look by eye.
import { join, resolve } from 'node:path';
import type { CDPSession, Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import type { GameState } from 'lumo/engine';
import type { Automation, Scenario } from 'lumo/runtime/dev';
import { usePlayerSession } from './support/session';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/scene');
const viewport = { width: 1600, height: 900 };

const session = usePlayerSession({ screenshots });
let page: Page;
let devtools: CDPSession;

beforeEach(async () => {
  page = session.page;
  devtools = await session.browser.context.newCDPSession(page);
  await page.setViewportSize(viewport);
});

/** Opens the player, optionally as a touch screen or asking for reduced motion. */
async function openPlayer({ touch = false, still = false } = {}): Promise<void> {
  if (touch) await devtools.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  if (still) await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.goto(`${session.server.origin}/game/index.html`);
  await page.waitForFunction(() => window.lumo !== undefined);
}

const rendered = () => page.evaluate(() => (window.lumo as Automation).rendered());
const lumoState = () => page.evaluate(() => (window.lumo as Automation).state());
const shoot = (name: string) => page.screenshot({ path: join(screenshots, `${name}.png`) });

/** Plays from a fresh game moved to the scene, with the given changes. */
async function showScene(
  scene: string,
  changes: Partial<GameState> = {},
  extra: Scenario = {},
): Promise<void> {
  await page.evaluate(
    async ({ scene, changes, extra }) => {
      const lumo = window.lumo as Automation;
      await lumo.show({ state: { ...lumo.state(), scene, visited: [scene], ...changes }, ...extra });
    },
    { scene, changes, extra },
  );
}

const stage = () => page.locator('.stage');
const shownScene = () => stage().getAttribute('data-scene');
const flags = async () => (await lumoState()).flags;
const said = async () => (await lumoState()).log;

/** A point of the (unzoomed) photo, given in fractions, in window pixels. */
async function photoPoint(u: number, v: number): Promise<{ x: number; y: number }> {
  const box = await stage().boundingBox();
  if (box === null) throw new Error('no stage');
  return { x: box.x + u * box.width, y: box.y + v * box.height };
}

async function zoomScale(): Promise<number> {
  const transform = await stage().evaluate((element) => (element as HTMLElement).style.transform);
  return Number(/scale\(([\d.]+)\)/.exec(transform)?.[1]);
}

// Touches go through the browser's input pipeline, so the page sees touch pointer events.
type Finger = { x: number; y: number; id?: number };
const touch = (type: 'touchStart' | 'touchMove' | 'touchEnd', touchPoints: Finger[]) =>
  devtools.send('Input.dispatchTouchEvent', { type, touchPoints });

async function tap(point: { x: number; y: number }): Promise<void> {
  await touch('touchStart', [point]);
  await touch('touchEnd', []);
}

/** Mouse press, a straight move by (dx, dy) in steps, release. */
async function mouseDrag(
  from: { x: number; y: number },
  dx: number,
  dy: number,
  button: 'left' | 'right' = 'left',
) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down({ button });
  await page.mouse.move(from.x + dx, from.y + dy, { steps: 3 });
  await page.mouse.up({ button });
}

describe('pointer', () => {
  it('takes the exit where its zone lies over a hotspot, and answers the hotspot beside it', async () => {
    await openPlayer();
    await showScene('kitchen');
    // The door mat reaches under the back exit's zone (x 30–70 %, y from 92.5 %).
    const beside = await photoPoint(0.25, 0.96);
    await page.mouse.click(beside.x, beside.y);
    await expect.poll(said).toContain('scene.kitchen.mat.click.say');
    expect(await shownScene()).toBe('kitchen');
    const overlap = await photoPoint(0.5, 0.96);
    await page.mouse.move(overlap.x, overlap.y);
    expect(await page.locator('[data-exit="back"]').getAttribute('class')).toContain('hot');
    expect(await page.locator('.tooltip').textContent()).toBe('Hall');
    expect(await page.locator('[data-cursor]').getAttribute('data-cursor')).toBe('walk');
    await shoot('exit-over-hotspot');
    await page.mouse.click(overlap.x, overlap.y);
    await expect.poll(shownScene).toBe('hall');
    expect((await lumoState()).scene).toBe('hall');
  });

  it('takes an 8 px drag as a click and a 9 px drag as no click', async () => {
    await openPlayer();
    await showScene('hall');
    const coat = await photoPoint(0.27, 0.5);
    await mouseDrag(coat, 9, 0);
    await page.waitForTimeout(200);
    expect(await flags()).not.toContain('coat_searched');
    await mouseDrag(coat, 0, 8);
    await expect.poll(flags).toContain('coat_searched');
  });

  it('shows a sprite cursor and a label that flips above near the bottom-right corner', async () => {
    await openPlayer();
    await showScene('kitchen');
    const cat = await photoPoint(0.84, 0.72);
    await page.mouse.move(cat.x, cat.y);
    await expect.poll(() => page.locator('.tooltip').textContent()).toBe('Cat');
    expect(await page.locator('[data-cursor]').getAttribute('data-cursor')).toBe('look');
    expect(await stage().getAttribute('class')).toContain('custom');
    await shoot('label-and-cursor');
    // The mat near the bottom-right corner: the label goes above, 8 px inside the stage.
    const corner = await photoPoint(0.79, 0.99);
    await page.mouse.move(corner.x, corner.y);
    await expect.poll(() => page.locator('.tooltip').textContent()).toBe('Door mat');
    await expect
      .poll(() => page.locator('.tooltip').evaluate((el) => getComputedStyle(el).visibility))
      .toBe('visible');
    const label = (await page.locator('.tooltip').boundingBox())!;
    const box = (await stage().boundingBox())!;
    expect(label.y + label.height).toBeLessThan(corner.y);
    expect(label.x + label.width).toBeLessThanOrEqual(box.x + box.width - 8 + 0.5);
    await shoot('label-flipped');
    await page.mouse.move(5, 5);
    await expect.poll(() => page.locator('.tooltip').count()).toBe(0);
  });

  it('never zooms on a double-click', async () => {
    await openPlayer();
    await showScene('hall');
    const empty = await photoPoint(0.5, 0.1);
    await page.mouse.dblclick(empty.x, empty.y);
    await page.waitForTimeout(100);
    expect(await zoomScale()).toBe(1);
  });

  it('puts the held item away on a right-click and clicks nothing', async () => {
    await openPlayer();
    await showScene('hall', { inventory: ['towel'], flags: ['coat_searched'] }, { held: 'towel' });
    const coat = await photoPoint(0.27, 0.5);
    await page.mouse.move(coat.x, coat.y);
    await expect.poll(() => page.locator('[data-follower]').count()).toBe(1);
    expect(await page.locator('[data-cursor]').getAttribute('data-cursor')).toBe('use');
    await shoot('held-item');
    const before = await lumoState();
    await page.mouse.click(coat.x, coat.y, { button: 'right' });
    await expect.poll(() => page.locator('.frame.held').count()).toBe(0);
    expect(await lumoState()).toEqual(before);
    // Without an item, a right-click does nothing at all.
    await page.mouse.click(coat.x, coat.y, { button: 'right' });
    await page.waitForTimeout(200);
    expect(await lumoState()).toEqual(before);
  });
});

describe('touch', () => {
  it('forgives a touch 20 px outside a hotspot but not 25 px', async () => {
    await openPlayer({ touch: true });
    await showScene('hall');
    // The coat's right edge is at 35 % of the photo, the door's left edge at 45 %.
    const edge = await photoPoint(0.35, 0.6);
    await tap({ x: edge.x + 25, y: edge.y });
    await page.waitForTimeout(400);
    expect(await flags()).not.toContain('coat_searched');
    await tap({ x: edge.x + 20, y: edge.y });
    await expect.poll(flags).toContain('coat_searched');
    // The touch shows the label at the finger for a moment.
    await expect.poll(() => page.locator('.tooltip').textContent()).toBe('Coat');
    await shoot('touch-label');
    await expect.poll(() => page.locator('.tooltip').count(), { timeout: 3000 }).toBe(0);
  });

  it('zooms to 2× on a double tap on empty photo, and back on the next', async () => {
    await openPlayer({ touch: true });
    await showScene('hall');
    const empty = await photoPoint(0.5, 0.1);
    await tap(empty);
    await tap(empty);
    await expect.poll(zoomScale).toBe(2);
    await shoot('double-tap-zoom');
    // The zoomed photo still covers the stage box.
    const frame = (await page.locator('.frame').boundingBox())!;
    const zoomed = (await stage().boundingBox())!;
    expect(zoomed.y).toBeLessThanOrEqual(frame.y + 0.5);
    await page.waitForTimeout(400);
    await tap(empty);
    await tap(empty);
    await expect.poll(zoomScale).toBe(1);
  });

  it('fetches the full photo only once a pinch zooms the first one past its own pixels', async () => {
    const fullPhotos: string[] = [];
    page.on('request', (request) => {
      if (request.url().includes('hall-full')) fullPhotos.push(request.url());
    });
    await openPlayer({ touch: true });
    await showScene('hall');
    const photos = page.locator('[data-layer="hall"] .photo');
    const shownWidths = () =>
      photos.evaluateAll((images) =>
        images
          .filter((img) => getComputedStyle(img).visibility === 'visible')
          .map((img) => (img as HTMLImageElement).naturalWidth),
      );
    await expect.poll(shownWidths).toEqual([600]);
    // the stage is wider than 300 px, so 2× spreads the 600 px photo over more screen pixels than it has
    expect((await stage().boundingBox())!.width).toBeGreaterThan(300);
    await page.waitForTimeout(500);
    expect(fullPhotos).toEqual([]);
    const middle = await photoPoint(0.5, 0.5);
    const fingers = (spread: number): Finger[] => [
      { x: middle.x - spread, y: middle.y, id: 1 },
      { x: middle.x + spread, y: middle.y, id: 2 },
    ];
    await touch('touchStart', fingers(30));
    for (const spread of [40, 50, 60]) await touch('touchMove', fingers(spread));
    await touch('touchEnd', []);
    await expect.poll(zoomScale).toBe(2);
    // the full photo covers the first, which stays beneath
    await expect.poll(shownWidths).toEqual([600, 1200]);
    expect(fullPhotos).toHaveLength(1);
    await shoot('zoomed-full-photo');
  });

  it('stops a pinch at 4×', async () => {
    await openPlayer({ touch: true });
    await showScene('hall');
    const middle = await photoPoint(0.5, 0.5);
    const fingers = (spread: number): Finger[] => [
      { x: middle.x - spread, y: middle.y, id: 1 },
      { x: middle.x + spread, y: middle.y, id: 2 },
    ];
    await touch('touchStart', fingers(20));
    for (const spread of [30, 50, 80, 120, 200, 300]) await touch('touchMove', fingers(spread));
    await expect.poll(zoomScale).toBe(4);
    await touch('touchEnd', []);
    expect(await zoomScale()).toBe(4);
    expect(await flags()).toEqual([]);
    await shoot('pinch-4x');
  });
});

describe('scene changes', () => {
  it('plays the transition clip with no arrows, no spinner and no answer until the new scene is in', async () => {
    await openPlayer();
    await showScene('hall', { flags: ['door_unlocked'] });
    const door = await photoPoint(0.52, 0.5);
    await page.mouse.click(door.x, door.y);
    await page.locator('[data-transition]').waitFor();
    expect((await lumoState()).scene).toBe('landing');
    // Where the neighbour stands once the landing is in.
    const neighbour = await photoPoint(0.5, 0.5);
    // One look at the page at a time, so the clip's end cannot fall between two queries.
    const look = () =>
      page.evaluate(() => ({
        clip: document.querySelector('[data-transition]')?.className,
        arrows: document.querySelectorAll('[data-exit]').length,
        spinners: document.querySelectorAll('[data-loading]').length,
      }));
    let clicked = false;
    for (let now = await look(); now.clip !== undefined; now = await look()) {
      expect(now).toMatchObject({ arrows: 0, spinners: 0 });
      if (!clicked && now.clip.includes('play')) {
        await shoot('transition-clip');
        await page.mouse.click(neighbour.x, neighbour.y);
        clicked = true;
      }
      await page.waitForTimeout(50);
    }
    expect(clicked).toBe(true);
    expect(await said()).not.toContain('scene.landing.neighbour.click.b2.say');
    expect(await shownScene()).toBe('landing');
    expect(await page.locator('[data-exit]').count()).toBe(2);
    await page.mouse.click(neighbour.x, neighbour.y);
    await expect.poll(said).toContain('scene.landing.neighbour.click.b2.say');
  });

  it('cuts without the clip under reduced motion', async () => {
    await openPlayer({ still: true });
    await showScene('hall', { flags: ['door_unlocked'] });
    // Counts every moment a transition clip is in the page.
    await page.evaluate(() => {
      const seen = { clips: 0 };
      Object.assign(window, { seen });
      new MutationObserver(() => {
        if (document.querySelector('[data-transition]')) seen.clips++;
      }).observe(document.body, { subtree: true, childList: true });
    });
    const door = await photoPoint(0.52, 0.5);
    await page.mouse.click(door.x, door.y);
    await expect.poll(shownScene).toBe('landing');
    await rendered();
    expect(await page.evaluate(() => (window as unknown as { seen: { clips: number } }).seen.clips)).toBe(0);
    expect(await page.locator('.layer').count()).toBe(1);
  });

  it('cuts from a room to a close-up of another shape, and fits each photo without cropping', async () => {
    await openPlayer();
    await showScene('study');
    const room = (await stage().boundingBox())!;
    expect(room.width / room.height).toBeCloseTo(0.75, 2);
    const desk = await photoPoint(0.5, 0.6);
    await page.mouse.click(desk.x, desk.y);
    await expect.poll(shownScene).toBe('desk');
    expect(await page.locator('.layer').count()).toBe(1);
    await rendered();
    const closeUp = (await stage().boundingBox())!;
    expect(closeUp.width / closeUp.height).toBeCloseTo(512 / 600, 2);
    const frame = (await page.locator('.frame').boundingBox())!;
    expect(closeUp.x - frame.x).toBeCloseTo(frame.x + frame.width - (closeUp.x + closeUp.width), 0);
    const back = await photoPoint(0.5, 0.97);
    await page.mouse.move(back.x, back.y);
    expect(await page.locator('[data-cursor]').getAttribute('data-cursor')).toBe('back');
    await shoot('close-up');
  });

  it('shows the failure panel after three failed attempts, and "Try again" recovers', async () => {
    let network = false;
    let attempts = 0;
    await page.route('**/assets/study-*.webp', async (route) => {
      attempts++;
      if (network) await route.continue();
      else await route.abort();
    });
    await openPlayer();
    await showScene('hall');
    const left = await photoPoint(0.03, 0.5);
    const tries = attempts;
    await page.mouse.click(left.x, left.y);
    const panel = page.locator('[data-photo-failed]');
    await panel.waitFor({ timeout: 10_000 });
    expect(attempts - tries).toBeGreaterThanOrEqual(3);
    expect(await shownScene()).toBe('study');
    expect(await panel.textContent()).toContain('This photo did not load.');
    expect(await page.locator('[data-action="retry-photo"]').textContent()).toContain('Try again');
    await shoot('photo-failed');
    // Play goes on: the safe still answers.
    network = true;
    await page.locator('[data-action="retry-photo"]').click();
    await expect.poll(() => panel.count()).toBe(0);
    await expect
      .poll(() => page.locator('.photo').evaluate((img) => (img as HTMLImageElement).naturalWidth))
      .toBe(600);
    expect(await shownScene()).toBe('study');
  });
});

describe('hint sparkle', () => {
  it('appears on the hint target and goes after 2400 ms', async () => {
    await openPlayer();
    await showScene('hall');
    await page.keyboard.press('h');
    const sparkle = page.locator('[data-sparkle]');
    await sparkle.waitFor();
    const star = (await sparkle.boundingBox())!;
    const [topLeft, bottomRight] = [await photoPoint(0.2, 0.3), await photoPoint(0.35, 0.7)];
    const centre = { x: star.x + star.width / 2, y: star.y + star.height / 2 };
    expect(centre.x).toBeGreaterThan(topLeft.x);
    expect(centre.x).toBeLessThan(bottomRight.x);
    expect(centre.y).toBeGreaterThan(topLeft.y);
    expect(centre.y).toBeLessThan(bottomRight.y);
    await page.waitForTimeout(600);
    await shoot('sparkle');
    await sparkle.waitFor({ state: 'detached', timeout: 4000 });
  });
});
