// Debian's Firefox ESR driven through WebDriver BiDi by puppeteer-core, with a fresh profile, and the
// problems a page reports.
import puppeteer, { type Browser, type Page } from 'puppeteer-core';

export const firefoxPath = '/usr/bin/firefox-esr';

export interface Firefox {
  browser: Browser;
  page: Page;
  /** Console errors, uncaught page errors and security-policy violations, in order. */
  problems: string[];
  close(): Promise<void>;
}

export async function openFirefox(): Promise<Firefox> {
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath, headless: true });
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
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
  return { browser, page, problems, close: () => browser.close() };
}
