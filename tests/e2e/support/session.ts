// The hooks every Chromium test file of the player shares: one served player for the whole file, and
// a fresh browser with an empty profile for each test, so no saved game carries over.
import { mkdir } from 'node:fs/promises';
import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import { serveAssets, type AssetServer } from './assetServer';
import { openBrowser, type Browser } from './browser';

export interface PlayerSession {
  readonly server: AssetServer;
  readonly browser: Browser;
  readonly page: Page;
}

export interface SessionOptions {
  /** A folder for the file's screenshots, made before the first test. */
  screenshots?: string;
  /** The shell that serves the player; the fixture game's unless given. */
  executable?: string;
}

/** Registers the hooks; the returned session is usable inside tests and later hooks. */
export function usePlayerSession(options: SessionOptions = {}): PlayerSession {
  let server: AssetServer | undefined;
  let browser: Browser | undefined;
  beforeAll(async () => {
    server = await serveAssets(options.executable);
    if (options.screenshots) await mkdir(options.screenshots, { recursive: true });
  });
  afterAll(async () => {
    await server?.stop();
  });
  beforeEach(async () => {
    browser = await openBrowser();
  });
  afterEach(async () => {
    await browser?.close();
    browser = undefined;
  });
  const open = <T>(value: T | undefined, what: string): T => {
    if (value === undefined) throw new Error(`${what} is open only while a test runs`);
    return value;
  };
  return {
    get server() {
      return open(server, 'the asset server');
    },
    get browser() {
      return open(browser, 'the browser');
    },
    get page() {
      return open(browser, 'the browser').page;
    },
  };
}
