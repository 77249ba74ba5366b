// The few things the player's tests do to a page, the same for a Playwright page (Chromium) and a
// puppeteer page (Firefox over WebDriver BiDi), so one set of helpers plays in both engines.
import { mkdir } from 'node:fs/promises';
import { dirname } from 'node:path';
import type { Page as PlaywrightPage } from 'playwright-core';
import type { Page as PuppeteerPage } from 'puppeteer-core';

export type AnyPage = PlaywrightPage | PuppeteerPage;

export interface WaitOptions {
  /** 'visible' (the default) or gone from the document. */
  state?: 'visible' | 'detached';
  timeout?: number;
}

export interface PageDriver {
  evaluate<R, A = undefined>(fn: (arg: A) => R | Promise<R>, arg?: A): Promise<R>;
  /** Waits until the function answers true in the page. */
  waitUntil<A = undefined>(fn: (arg: A) => boolean, arg?: A, timeout?: number): Promise<void>;
  /** Clicks the first visible element the selector finds, once it can take the click. */
  click(selector: string, timeout?: number): Promise<void>;
  waitFor(selector: string, options?: WaitOptions): Promise<void>;
  count(selector: string): Promise<number>;
  mouseClick(x: number, y: number): Promise<void>;
  mouseMove(x: number, y: number, steps?: number): Promise<void>;
  press(key: string): Promise<void>;
  screenshot(path: string): Promise<void>;
}

function playwrightDriver(page: PlaywrightPage): PageDriver {
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg as never),
    waitUntil: async (fn, arg, timeout) => {
      await page.waitForFunction(fn, arg as never, { timeout });
    },
    click: (selector, timeout) => page.locator(selector).first().click({ timeout }),
    waitFor: (selector, options) => page.locator(selector).first().waitFor(options),
    count: (selector) => page.locator(selector).count(),
    mouseClick: (x, y) => page.mouse.click(x, y),
    mouseMove: (x, y, steps) => page.mouse.move(x, y, { steps }),
    press: (key) => page.keyboard.press(key),
    screenshot: async (path) => {
      await page.screenshot({ path });
    },
  };
}

function puppeteerDriver(page: PuppeteerPage): PageDriver {
  return {
    evaluate: (fn, arg) => page.evaluate(fn as (arg: unknown) => never, arg),
    waitUntil: async (fn, arg, timeout = 30_000) => {
      await page.waitForFunction(fn as (arg: unknown) => boolean, { timeout }, arg);
    },
    click: (selector, timeout = 30_000) => page.locator(selector).setTimeout(timeout).click(),
    waitFor: async (selector, { state = 'visible', timeout = 30_000 } = {}) => {
      await page.waitForSelector(
        selector,
        state === 'visible' ? { visible: true, timeout } : { hidden: true, timeout },
      );
    },
    count: async (selector) => (await page.$$(selector)).length,
    mouseClick: (x, y) => page.mouse.click(x, y),
    mouseMove: (x, y, steps) => page.mouse.move(x, y, { steps }),
    press: (key) => page.keyboard.press(key as Parameters<PuppeteerPage['keyboard']['press']>[0]),
    screenshot: async (path) => {
      await page.screenshot({ path: path as `${string}.png` });
    },
  };
}

const drivers = new WeakMap<AnyPage, PageDriver>();

/** The driver of a page, made once per page. */
export function drive(page: AnyPage): PageDriver {
  let driver = drivers.get(page);
  if (driver === undefined) {
    // Only a Playwright page knows its context; a puppeteer page knows its browser context.
    driver = 'context' in page ? playwrightDriver(page) : puppeteerDriver(page);
    drivers.set(page, driver);
  }
  return driver;
}

/** A screenshot into a folder made as needed. */
export async function screenshotTo(page: AnyPage, path: string): Promise<void> {
  await mkdir(dirname(path), { recursive: true });
  await drive(page).screenshot(path);
}

export const pause = (ms: number) => new Promise((done) => setTimeout(done, ms));
