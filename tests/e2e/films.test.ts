// Every film of the shipped game decodes in Chromium and in the desktop shell's web view: each is loaded
// as a data: address (the shell's policy allows those for media), seeked into, and a frame is drawn.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openBrowser, type Browser } from './support/browser';
import { launchDesktopShell, shellExecutable, type DesktopShell } from './support/desktop';

const videos = fileURLToPath(new URL('../../games/wendel/assets/video/', import.meta.url));
const films = readdirSync(videos).filter((file) => file.endsWith('.mp4'));

interface Decoded {
  error: number | null;
  /** Why play() was turned down twice, if it was. */
  refused: string | null;
  width: number;
  height: number;
  /** Mean brightness of the drawn frame, 0 to 255. */
  brightness: number;
}

// A function body run in the page with the film's address: plays it muted, stops half a second in and
// measures the frame on a canvas.
const decodeScript = `
  const source = arguments[0];
  return new Promise((done) => {
  const video = document.createElement('video');
  video.muted = true;
  video.playsInline = true;
  const finish = (refused) => {
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 64;
    const context = canvas.getContext('2d');
    let brightness = 0;
    if (video.videoWidth > 0) {
      context.drawImage(video, 0, 0, 64, 64);
      const pixels = context.getImageData(0, 0, 64, 64).data;
      for (let i = 0; i < pixels.length; i += 4) brightness += (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
      brightness /= 64 * 64;
    }
    video.remove();
    done({ error: video.error && video.error.code, refused: refused ?? null, width: video.videoWidth, height: video.videoHeight, brightness });
  };
  video.addEventListener('error', finish);
  // under load the desktop's player can move the clock on before it reports the picture's size:
  // a film whose frames never come runs into the test's time limit instead
  video.addEventListener('timeupdate', () => { if (video.currentTime > 0.5 && video.videoWidth > 0) { video.pause(); finish(); } });
  video.src = source;
  document.body.appendChild(video);
  // a fresh desktop profile scans its media plugins on the first film, and a slow scan can turn that
  // first play() down: once the film can play, it is asked again, and a second refusal counts
  const again = () => video.play().catch((why) => finish(String(why)));
  video.play().catch(() => {
    if (video.error) finish();
    else if (video.readyState >= 3) again();
    else video.addEventListener('canplay', again, { once: true });
  });
  });
`;

const dataUrl = (film: string) => `data:video/mp4;base64,${readFileSync(videos + film).toString('base64')}`;

function expectFrame(decoded: Decoded) {
  expect(decoded.error).toBeNull();
  expect(decoded.refused).toBeNull();
  expect(decoded.width).toBeGreaterThan(0);
  expect(decoded.height).toBeGreaterThan(decoded.width);
  // a drawn picture of the flat, neither black nor blank
  expect(decoded.brightness).toBeGreaterThan(8);
  expect(decoded.brightness).toBeLessThan(250);
}

describe('the films in Chromium', () => {
  let browser: Browser;
  beforeAll(async () => {
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it('has films to check', () => {
    expect(films).toHaveLength(18);
  });

  it.each(films)('%s decodes a frame', async (film) => {
    const decoded = await browser.page.evaluate(
      ({ script, source }) => new Function(script)(source) as Promise<Decoded>,
      { script: decodeScript, source: dataUrl(film) },
    );
    expectFrame(decoded);
  });
});

describe.skipIf(!existsSync(shellExecutable))('the films in the desktop shell', () => {
  let shell: DesktopShell;
  beforeAll(async () => {
    shell = await launchDesktopShell();
  });
  afterAll(async () => {
    await shell?.stop();
  });

  it.each(films)('%s decodes a frame', async (film) => {
    expectFrame(await shell.session.execute<Decoded>(decodeScript, dataUrl(film)));
  });
});
