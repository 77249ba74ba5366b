// Opening the player page in a browser tab, as every Chromium test of the player does.
import type { Page } from 'playwright-core';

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
