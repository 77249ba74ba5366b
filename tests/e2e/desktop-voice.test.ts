// A voice line of the fixture game in the real desktop executable under a virtual display: the
// recording's bytes come through the window's own scheme and play from a blob URL through the web
// view's media pipeline. Its screenshot lands in build/test-reports/desktop.
import { mkdir, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { launchDesktopShell, type DesktopShell } from './support/desktop';
import { waitFor } from './support/processes';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/desktop');

let shell: DesktopShell;

beforeAll(async () => {
  shell = await launchDesktopShell();
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await shell?.stop();
});

const screen = () =>
  shell.session.execute<string | null>(
    "return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null",
  );
const click = (selector: string) =>
  shell.session.execute<boolean>(
    `const target = document.querySelector(arguments[0]);
     target?.click();
     return Boolean(target);`,
    selector,
  );

interface Playback {
  src: string;
  time: number;
  paused: boolean;
  error: number | null;
  indicator: boolean;
  readyState: number;
}

it("plays the first journal line from the scheme's bytes and shows the voice indicator", async () => {
  await waitFor('the title', async () => ((await screen()) === 'title' ? true : undefined));
  // Keeps the audio elements the player makes, to read their playback from outside.
  await shell.session.execute(
    `const Base = window.Audio;
     window.audioElements = [];
     window.Audio = function (src) {
       const element = new Base(src);
       window.audioElements.push(element);
       return element;
     };
     window.Audio.prototype = Base.prototype;
     // And the addresses the page reads bytes from.
     const baseFetch = window.fetch;
     window.fetched = [];
     window.fetch = (input, init) => {
       window.fetched.push(String(input));
       return baseFetch(input, init);
     };`,
  );
  expect(await click('[data-action="new-game"]')).toBe(true);
  await waitFor('the play screen', async () => {
    if ((await screen()) === 'play') return true;
    await click('[data-action="story-next"]');
    return undefined;
  });

  const playback = () =>
    shell.session.execute<Playback | null>(
      `const element = window.audioElements.at(-1);
       return element ? {
         src: element.src,
         time: element.currentTime,
         paused: element.paused,
         error: element.error && element.error.code,
         indicator: document.querySelector('[data-voice]') !== null,
         readyState: element.readyState,
       } : null;`,
    );
  const playing = await waitFor('the voice line to play', async () => {
    const now = await playback();
    return now !== null && now.src.startsWith('blob:') && now.time > 0.2 && now.indicator ? now : undefined;
  });
  expect(playing.src).toMatch(/^blob:lumo:\/\/game\//);
  // Its bytes came from the window's scheme, read by the page itself.
  const fetched = await shell.session.execute<string[]>('return window.fetched');
  expect(fetched).toContainEqual(
    expect.stringMatching(/^(lumo:\/\/game)?\/assets\/voice\/en-US\/story\.first_journal-[\w-]+\.mp3$/),
  );
  expect(playing.error).toBeNull();
  expect(playing.readyState).toBeGreaterThanOrEqual(2);
  const later = await waitFor('the line to go on', async () => {
    const now = await playback();
    return now !== null && now.time > playing.time ? now : undefined;
  });
  expect(later.paused).toBe(false);
  // Finished fades only, so the picture shows the indicator as it settles.
  await waitFor(
    'the fades to end',
    async () =>
      (await shell.session.execute<boolean>(
        `return document.getAnimations().every((animation) =>
         animation.playState !== 'running' || animation.effect.getComputedTiming().endTime === Infinity);`,
      )) || undefined,
  );
  await writeFile(join(screenshots, 'voice.png'), await shell.screenshot());
});
