// The store listing's screenshots (the AppStream metainfo names them under the site's /screenshots/):
// the shipped game in Chromium at the window's restored size, drawn from the scene renders.
// npx tsx site/build/screenshots.ts, after scripts/build-release; the JPEGs are committed.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumArgs, chromiumPath } from '../../tests/e2e/support/browser';

const repo = resolve(import.meta.dirname, '../..');
const dist = resolve(repo, 'build/release/dist');
const out = resolve(repo, 'site/public/screenshots');

// The name of each picture, and the scene it shows (none: the title screen).
const shots: readonly { name: string; scene?: string }[] = [
  { name: 'living', scene: 'living' },
  { name: 'desk', scene: 'bedroom_desk' },
  { name: 'title' },
];

const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.webp': 'image/webp',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.mp3': 'audio/mpeg',
  '.mp4': 'video/mp4',
};

// dist/ as a plain loopback site; only paths inside it are answered.
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname));
  const file = join(dist, path.endsWith('/') ? `${path}index.html` : path);
  if (!file.startsWith(`${dist}/`)) return void response.writeHead(404).end();
  readFile(file).then(
    (body) => response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' }).end(body),
    () => response.writeHead(404).end(),
  );
});
await new Promise<void>((ready) => server.listen(0, '127.0.0.1', ready));
const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;

const browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumArgs });
try {
  const page = await browser.newPage({ viewport: { width: 1600, height: 900 }, locale: 'en-US' });
  await page.goto(`${origin}/game/`);
  await page.waitForFunction(() => window.lumo?.screen() === 'title');
  for (const shot of shots) {
    if (shot.scene) {
      await page.evaluate(async (scene) => {
        const lumo = window.lumo!;
        await lumo.show({ state: { ...lumo.state(), scene, visited: [scene] } });
      }, shot.scene);
    } else {
      await page.evaluate(() => window.lumo!.show({ screen: 'title' }));
    }
    await page.evaluate(() => window.lumo!.rendered());
    await page.screenshot({ path: join(out, `${shot.name}.jpg`), type: 'jpeg', quality: 85 });
    console.log(`screenshot: ${shot.name}`);
  }
} finally {
  await browser.close();
  server.close();
}
