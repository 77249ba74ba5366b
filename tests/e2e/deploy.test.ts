// The web build on nginx with the configuration in deploy/: each kind of file comes with its type,
// caching and precompressed coding, pages with the shell's security policy, and the player plays its
// first scenes under it without a violation.
import { readdirSync, readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join, resolve } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import { inlineHashes } from '../../deploy/policy';
import { serveAssets } from './support/assetServer';
import { openBrowser, type Browser } from './support/browser';
import { hostStatically, type StaticHost } from './support/staticHost';
import { dismissTips, lumoState, startNewGame, walkTo } from './support/wendelmoor';

const dist = resolve(import.meta.dirname, '../../dist');

/** A built file's address by the start of its name and its extension. */
function built(folder: string, name: string, extension: string): string {
  const file = readdirSync(join(dist, folder)).find(
    (entry) => entry.startsWith(`${name}-`) && entry.endsWith(extension),
  );
  if (file === undefined) throw new Error(`no ${name}-*${extension} in dist/${folder}`);
  return `/${folder}/${file}`;
}

interface Answer {
  status: number;
  headers: Record<string, string | string[] | undefined>;
  body: Buffer;
}

// Node's own client, so the coding on the wire is seen as it is.
function get(origin: string, path: string, headers: Record<string, string> = {}): Promise<Answer> {
  return new Promise((done, fail) => {
    request(`${origin}${path}`, { headers }, (response) => {
      const chunks: Buffer[] = [];
      response.on('data', (chunk: Buffer) => chunks.push(chunk));
      response.on('end', () =>
        done({ status: response.statusCode ?? 0, headers: response.headers, body: Buffer.concat(chunks) }),
      );
    })
      .on('error', fail)
      .end();
  });
}

const decoded = (answer: Answer) => {
  const coding = answer.headers['content-encoding'];
  if (coding === 'br') return brotliDecompressSync(answer.body);
  if (coding === 'gzip') return gunzipSync(answer.body);
  return answer.body;
};

const immutable = 'public, max-age=31536000, immutable';

describe('the web build on nginx', () => {
  let host: StaticHost;
  let browser: Browser | undefined;
  beforeAll(async () => {
    host = await hostStatically('deploy');
  });
  afterAll(async () => {
    await host?.stop();
  });
  afterEach(async () => {
    await browser?.close();
    browser = undefined;
  });

  // [address, file in dist/, Accept-Encoding, type, Cache-Control, coding on the wire]
  const cases: [string, string, string, string, string, string | undefined][] = [
    ['/game/', 'game/index.html', 'br, gzip', 'text/html', 'no-cache', 'br'],
    ['/', 'index.html', 'gzip', 'text/html', 'no-cache', 'gzip'],
    ['/game/sw.js', 'game/sw.js', 'gzip, br', 'text/javascript', 'no-cache', 'br'],
    ['/robots.txt', 'robots.txt', '', 'text/plain', 'no-cache', undefined],
  ];
  test.each(cases)(
    '%s comes as %s with its type, caching and coding',
    async (path, file, accepts, type, caching, coding) => {
      const answer = await get(host.origin, path, accepts === '' ? {} : { 'accept-encoding': accepts });
      expect(answer.status).toBe(200);
      expect(answer.headers['content-type']).toBe(type);
      expect(answer.headers['cache-control']).toBe(caching);
      expect(answer.headers['content-encoding']).toBe(coding);
      expect(answer.headers['x-content-type-options']).toBe('nosniff');
      expect(decoded(answer).equals(readFileSync(join(dist, file)))).toBe(true);
    },
  );

  test('hashed files are kept for good, each with its type, compressed only where it gains', async () => {
    const files: [string, string, string | undefined][] = [
      [built('assets/game', 'game', '.js'), 'text/javascript', 'br'],
      [built('assets', 'game', '.css'), 'text/css', 'br'],
      [built('assets', 'manifest', '.webmanifest'), 'application/manifest+json', 'br'],
      [built('assets', 'hall', '.webp'), 'image/webp', undefined],
      [built('assets', 'hall-landing', '.mp4'), 'video/mp4', undefined],
      [built('assets', 'lora-latin-400-normal', '.woff2'), 'font/woff2', undefined],
    ];
    for (const [path, type, coding] of files) {
      const answer = await get(host.origin, path, { 'accept-encoding': 'br, gzip' });
      expect({
        path,
        type: answer.headers['content-type'],
        caching: answer.headers['cache-control'],
      }).toEqual({
        path,
        type,
        caching: immutable,
      });
      expect(answer.headers['content-encoding']).toBe(coding);
      if (coding !== undefined) expect(answer.headers.vary).toBe('Accept-Encoding');
    }
    // Films are asked for in ranges.
    const film = built('assets', 'hall-landing', '.mp4');
    const part = await get(host.origin, film, { range: 'bytes=0-99' });
    expect(part.status).toBe(206);
    expect(part.body.length).toBe(100);
  });

  test("pages carry the shell's policy, with their inline scripts and styles allowed by hash", async () => {
    const policyOf = async (origin: string, path: string) =>
      String((await get(origin, path)).headers['content-security-policy'] ?? '');
    const directives = (policy: string) =>
      new Map(policy.split('; ').map((part) => [part.split(' ')[0], part]));
    for (const [path, file] of [
      ['/', 'index.html'],
      ['/game/', 'game/index.html'],
    ] as const) {
      const policy = directives(await policyOf(host.origin, path));
      expect(policy.get('worker-src')).toBe("worker-src 'self'");
      const { scripts, styles } = inlineHashes(readFileSync(join(dist, file), 'utf8'));
      expect(policy.get('script-src')).toBe(["script-src 'self'", ...scripts].join(' '));
      expect(policy.get('style-src')).toBe(["style-src 'self' 'unsafe-inline'", ...styles].join(' '));
      // The shell's own answer: the same directives, nonces and its injected scripts' hashes aside.
      const shell = await serveAssets();
      try {
        const shellPolicy = directives(await policyOf(shell.origin, path));
        expect([...policy.keys()]).toEqual([...shellPolicy.keys()]);
        for (const [name, sources] of policy) {
          if (name === 'script-src' || name === 'style-src') {
            expect(shellPolicy.get(name)).toContain(`${name} ${sources.split(' ')[1]}`);
            for (const hash of name === 'script-src' ? scripts : [])
              expect(shellPolicy.get(name)).toContain(hash);
          } else {
            expect(shellPolicy.get(name)).toBe(sources);
          }
        }
      } finally {
        await shell.stop();
      }
    }
  });

  test('the landing page and the player play their first scenes with no policy violation', async () => {
    browser = await openBrowser();
    const { page } = browser;
    await page.goto(`${host.origin}/`);
    await page.locator('[data-consent]').first().waitFor();
    // The site's pages name no icon, so the browser's own ask for /favicon.ico finds nothing here.
    expect(browser.problems.filter((problem) => problem.includes('policy violation'))).toEqual([]);
    browser.problems.length = 0;
    await page.goto(`${host.origin}/game/`);
    await startNewGame(page);
    await dismissTips(page);
    await walkTo(page, 'kitchen');
    expect((await lumoState(page)).scene).toBe('kitchen');
    expect(browser.problems).toEqual([]);
  });
});
