// Opening the player page in a browser tab, as every Chromium test of the player does.
import type { Page } from 'playwright-core';
import { drive, type AnyPage } from './driver';

export interface ViewSize {
  width: number;
  height: number;
}

export const desktopSize: ViewSize = { width: 1280, height: 800 };
export const phoneSize: ViewSize = { width: 390, height: 844 };

/** Sizes the view, opens the player page (with an optional query such as "?locale=ru-RU") and waits for the title. */
export async function openPlayerPage(page: Page, origin: string, size: ViewSize = desktopSize, query = '') {
  await page.setViewportSize(size);
  await page.goto(`${origin}/game/index.html${query}`);
  await page.locator('.lumo-root[data-screen="title"]').waitFor();
}

/** Waits for the next two frames, then for every finite animation (fades, slides) to end; endless ones aside. */
export async function animationsEnded(page: AnyPage): Promise<void> {
  const driver = drive(page);
  await driver.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  await driver.waitUntil(() =>
    document
      .getAnimations()
      .every(
        (animation) =>
          animation.playState !== 'running' || animation.effect?.getComputedTiming().endTime === Infinity,
      ),
  );
}
