// Debian's Firefox ESR driven through WebDriver BiDi by puppeteer-core, with a fresh profile; tabs
// that record the problems their page reports.
import puppeteer, { type Browser, type Page } from 'puppeteer-core';

export const firefoxPath = '/usr/bin/firefox-esr';

export interface Tab {
  page: Page;
  /** Console errors, uncaught page errors and security-policy violations, in order. */
  problems: string[];
}

export interface Firefox {
  browser: Browser;
  /** A new tab at the given size; a page of its own, so nothing a helper kept of another carries over. */
  openTab(width: number, height: number): Promise<Tab>;
  close(): Promise<void>;
}

export async function openFirefox(): Promise<Firefox> {
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath, headless: true });
  return {
    browser,
    async openTab(width, height) {
      const page = await browser.newPage();
      await page.setViewport({ width, height });
      const problems: string[] = [];
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console: ${message.text()}`);
      });
      page.on('pageerror', (error) =>
        problems.push(`page error: ${error instanceof Error ? error.message : String(error)}`),
      );
      await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation', (event) => {
          console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI}`);
        });
      });
      return { page, problems };
    },
    close: () => browser.close(),
  };
}
