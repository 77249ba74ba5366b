// Wendelmoor as it ships, played in Chromium from the title to the outro by mouse clicks alone: the
// walkthrough's steps, walked from room to room, each click at a point of its hotspot.
import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { serveAssets, type AssetServer } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';
import { releaseExecutable } from './support/desktop';
import { openPlayerPage } from './support/player';
import { playToTheOutro } from './support/walkthrough';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/wendelmoor/play');
const size = { width: 1600, height: 900 };

let server: AssetServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveAssets(releaseExecutable);
  browser = await openBrowser();
  page = browser.page;
});

afterAll(async () => {
  await browser?.close();
  await server?.stop();
});

describe('Wendelmoor in Chromium', () => {
  it('is played from the title to the outro by clicks alone, closing the case with every clue', async () => {
    await openPlayerPage(page, server.origin, size);
    await playToTheOutro(page, screenshots);
    expect(browser.problems).toEqual([]);
  }, 600_000);
});
