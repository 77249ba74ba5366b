// The real desktop executable under a virtual display, driven through WebKitWebDriver.
import { existsSync, readdirSync } from 'node:fs';
import { mkdir, readFile, readlink, writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { version } from '../../package.json';
import { serveAssets } from './support/assetServer';
import { launchDesktopShell, type DesktopShell } from './support/desktop';
import { decodePng } from './support/png';
import { waitFor } from './support/processes';
import { childrenOf, childrenRunning, listeningPorts } from './support/sockets';

const screenshots = resolve(import.meta.dirname, '../../build/test-reports/desktop');
const distAssets = resolve(import.meta.dirname, '../../dist/assets');

let shell: DesktopShell;

beforeAll(async () => {
  shell = await launchDesktopShell();
  await mkdir(screenshots, { recursive: true });
});

afterAll(async () => {
  await shell?.stop();
});

/** The key of one packed file of the kind, found in the front-end build the shell was packed from. */
function packedMedia(extension: string): string | undefined {
  const files = existsSync(distAssets) ? readdirSync(distAssets).sort() : [];
  const file = files.find((name) => name.endsWith(`.${extension}`));
  return file && `/assets/${file}`;
}

/** The reason a bridge call was refused, or "resolved" when it was not. */
async function refusal(call: Promise<unknown>): Promise<string> {
  try {
    await call;
    return 'resolved';
  } catch (error) {
    return String(error);
  }
}

describe('the desktop shell', () => {
  it('shows the start page from the asset table, with the native flag set', async () => {
    expect(await shell.session.url()).toBe('lumo://game/game/index.html');
    expect(shell.origin).toBe('lumo://game');
    expect(await shell.session.execute('return window.isSecureContext')).toBe(true);
    expect(await shell.session.title()).toBe('Wendelmoor');
    expect(await shell.session.execute('return window.isNativeShell')).toBe(true);
    const policy = await shell.session.execute<string>(
      'return fetch(location.href).then((r) => r.headers.get("content-security-policy"))',
    );
    expect(policy).toMatch(/style-src 'self' 'unsafe-inline' 'nonce-[^']+'/);
    // And the web view enforces it on the scheme's page: script-src allows no eval.
    const evaluated = await shell.session.execute<string>(
      "try { return String(eval('1 + 1')); } catch (error) { return error.name; }",
    );
    expect(evaluated).toBe('EvalError');
    await writeFile(join(screenshots, 'start-page.png'), await shell.screenshot());
  });

  for (const [extension, element] of [
    ['mp3', 'audio'],
    ['mp4', 'video'],
  ] as const) {
    const key = packedMedia(extension);
    // The table holds MP3 files once the game's voice recordings are packed; until then this case is
    // reported as skipped rather than passed.
    it.skipIf(key === undefined)(`plays an ${extension} from the asset table`, async () => {
      // Gives up before the driver's script timeout, so a stalled player reports its state.
      const played = await shell.session.execute<{
        time: number;
        readyState: number;
        networkState: number;
        error: number | null;
      }>(
        `const media = document.createElement(arguments[1]);
       media.muted = true;
       document.body.appendChild(media);
       // As the player plays them: the web view plays its scheme's media only from blobs of their bytes.
       const playing = fetch(arguments[0]).then((response) => response.blob()).then((blob) => {
         media.src = URL.createObjectURL(blob);
         return media.play();
       }).then(() => new Promise((done) => {
         const check = () => media.currentTime > 0.3 || media.error ? done() : setTimeout(check, 50);
         check();
       }));
       return Promise.race([playing, new Promise((done) => setTimeout(done, 25000))]).then(() => {
         media.pause();
         media.remove();
         return { time: media.currentTime, readyState: media.readyState, networkState: media.networkState,
           error: media.error && media.error.code };
       });`,
        key,
        element,
      );
      const state = JSON.stringify(played);
      expect(played.error, state).toBeNull();
      expect(played.time, state).toBeGreaterThan(0.3);
      expect(played.readyState, state).toBeGreaterThanOrEqual(2);
    });
  }

  it('opens no TCP port, so no other process reaches its pages', async () => {
    const [executable] = await childrenOf(shell.driverPid);
    expect(executable).toBeGreaterThan(0);
    // Only the inspector server that WebKitWebDriver asks the web view for listens: the test's own.
    const environment = await readFile(`/proc/${executable}/environ`, 'utf8');
    const inspector = /(?:^|\0)WEBKIT_INSPECTOR_SERVER=127\.0\.0\.1:(\d+)/.exec(environment)?.[1];
    expect(await listeningPorts(executable!)).toEqual([Number(inspector)]);
    // The same look finds the port of the same executable serving without a window.
    const served = await serveAssets();
    try {
      const [server] = await childrenRunning(process.pid, '--serve');
      expect(await listeningPorts(server!)).toEqual([Number(new URL(served.origin).port)]);
    } finally {
      await served.stop();
    }
  });

  it('has its web process paint on the processor with huge pages, and composite nothing where GL is done in software', async () => {
    const [executable] = await childrenOf(shell.driverPid);
    const children = await childrenOf(executable!);
    const programs = await Promise.all(children.map((pid) => readlink(`/proc/${pid}/exe`).catch(() => '')));
    const webProcesses = children.filter((_, i) => programs[i]!.endsWith('/WebKitWebProcess'));
    expect(webProcesses.length).toBeGreaterThan(0);
    const softwareGl =
      !existsSync('/dev/dri') ||
      !readdirSync('/dev/dri').some((name) => name.startsWith('renderD')) ||
      ['1', 'true', 'y', 'yes'].includes(process.env.LIBGL_ALWAYS_SOFTWARE?.toLowerCase() ?? '');
    for (const pid of webProcesses) {
      const environment = (await readFile(`/proc/${pid}/environ`, 'utf8')).split('\0');
      expect(environment).toContain('WEBKIT_SKIA_ENABLE_CPU_RENDERING=1');
      expect(environment).toContain('GLIBC_TUNABLES=glibc.malloc.hugetlb=1');
      const threads = await Promise.all(
        readdirSync(`/proc/${pid}/task`).map((tid) => readFile(`/proc/${pid}/task/${tid}/comm`, 'utf8')),
      );
      // A composited page has a thread of its own for it.
      if (softwareGl) expect(threads.some((name) => name.includes('Compositor'))).toBe(false);
    }
  });

  it('writes the store file with each record as a JSON string', async () => {
    const settings = JSON.stringify({ locale: 'de-DE', theme: 'light' });
    await shell.invoke('plugin:store|load', { store: 'game.json' });
    await shell.invoke('plugin:store|set', { store: 'game.json', key: 'wendel.settings', value: settings });
    await shell.invoke('plugin:store|save', { store: 'game.json' });
    const appId = await shell.invoke<string>('plugin:app|identifier');
    const file = await readFile(join(shell.dataHome, appId, 'game.json'), 'utf8');
    expect(JSON.parse(file)).toMatchObject({ 'wendel.settings': settings });
    expect(file).toContain(`  "wendel.settings": ${JSON.stringify(settings)}`);
    expect(await shell.invoke('plugin:store|get', { store: 'game.json', key: 'wendel.settings' })).toBe(
      settings,
    );
  });

  it.each([
    ['a command outside the table', 'plugin:shell|execute', { program: 'sh' }],
    ['a command of an unknown set', 'plugin:fs|read_text_file', { path: '/etc/passwd' }],
    ['a window operation the table leaves out', 'plugin:window|set_title', { value: 'x' }],
    [
      'an address outside the allow-list',
      'plugin:opener|open_url',
      { url: 'https://unrelated.example.org/' },
    ],
  ])('refuses %s', async (_case, cmd, args) => {
    expect(await refusal(shell.invoke(cmd, args))).not.toBe('resolved');
  });

  it('accepts messages only from its own bridge', async () => {
    const direct = await shell.session.execute<string>(
      `return window.webkit.messageHandlers.lumo
         .postMessage(JSON.stringify({ cmd: 'plugin:app|version', args: {} }))
         .then(() => 'resolved', (error) => String(error));`,
    );
    expect(direct).toMatch(/secret/);
    const handshake = await shell.session.execute<string>(
      `return window.webkit.messageHandlers.lumo
         .postMessage(JSON.stringify({ handshake: true }))
         .then(() => 'resolved', (error) => String(error));`,
    );
    expect(handshake).toMatch(/already open/);
    expect(await shell.invoke('plugin:app|version')).toBe(version);
  });

  it('delivers the events the page listens to, until it stops listening', async () => {
    const received = await shell.session.execute<unknown[]>(
      `const bridge = window.__LUMO_BRIDGE__;
       const seen = [];
       return bridge.listen('probe-event', (payload) => seen.push(payload))
         .then((unlisten) => bridge.invoke('plugin:event|emit', { event: 'probe-event', payload: { n: 1 } })
           .then(() => new Promise((done) => setTimeout(done, 200)))
           .then(unlisten))
         .then(() => bridge.invoke('plugin:event|emit', { event: 'probe-event', payload: { n: 2 } }))
         .then(() => new Promise((done) => setTimeout(done, 200)))
         .then(() => seen);`,
    );
    expect(received).toEqual([{ n: 1 }]);
  });

  it('stays on the asset origin when the page tries to leave it', async () => {
    const start = await shell.session.url();
    await shell.session.execute("location.assign('http://example.invalid/elsewhere')");
    await shell.session.execute("window.open('https://example.invalid/popup', '_blank')");
    // Nor to the loopback form of a web origin, nor to another scheme.
    await shell.session.execute("location.assign('http://127.0.0.1:9/game/index.html')");
    await shell.session.execute("location.assign('file:///etc/passwd')");
    await new Promise((resolve) => setTimeout(resolve, 500));
    expect(await shell.session.url()).toBe(start);
    expect(await shell.session.execute('return window.isNativeShell')).toBe(true);
  });

  it.each([
    { link: 'https://unrelated.example.org/', target: '_blank', keys: {}, taken: true },
    { link: 'http://unrelated.example.org/', target: '', keys: { ctrlKey: true }, taken: true },
    { link: 'mailto:someone@example.org', target: '', keys: { shiftKey: true }, taken: true },
    { link: 'tel:+49301234567', target: '_blank', keys: {}, taken: true },
    { link: 'https://unrelated.example.org/', target: '_blank', keys: { altKey: true }, taken: false },
    { link: 'https://unrelated.example.org/', target: '_blank', keys: { metaKey: true }, taken: false },
    { link: 'https://unrelated.example.org/', target: '_blank', keys: { button: 1 }, taken: false },
    { link: '#here', target: '', keys: {}, taken: false },
    { link: 'ftp://unrelated.example.org/', target: '_blank', keys: {}, taken: false },
  ])('sends $link to the opener: $taken ($keys)', async ({ link, target, keys, taken }) => {
    const prevented = await shell.session.execute<boolean>(
      `const anchor = document.createElement('a');
       anchor.href = arguments[0];
       anchor.target = arguments[1];
       const inner = anchor.appendChild(document.createElement('span'));
       document.body.appendChild(anchor);
       const click = new MouseEvent('click', Object.assign({ bubbles: true, cancelable: true }, arguments[2]));
       const notCancelled = inner.dispatchEvent(click);
       anchor.remove();
       return !notCancelled;`,
      link,
      target,
      keys,
    );
    expect(prevented).toBe(taken);
  });

  it('follows the page appearance with the window and web view background', async () => {
    // With the page transparent, the screenshot shows the web view's own background colour.
    await shell.session.execute(
      `for (const element of [document.documentElement, document.body]) element.style.background = 'transparent';
       for (const child of document.body.children) child.style.visibility = 'hidden';`,
    );
    // The window repaints after the call returns: look until the corner shows the colour, or time out.
    const corner = async (name: string, colour: number[]) => {
      const shown = await waitFor(
        `the ${name} corner colour`,
        async () => {
          const picture = await shell.screenshot();
          const pixel = decodePng(picture).pixel(5, 5).slice(0, 3);
          return pixel.every((value, i) => value === colour[i]) ? picture : undefined;
        },
        5_000,
      );
      await writeFile(join(screenshots, `${name}.png`), shown);
      return decodePng(shown).pixel(5, 5).slice(0, 3);
    };
    await shell.invoke('plugin:lumo-shell|appearance', {
      payload: { appearance: 'light', background: ' #efebe3 ' },
    });
    expect(await shell.invoke('plugin:window|theme')).toBe('light');
    expect(await shell.invoke('plugin:window|background_color')).toEqual([239, 235, 227, 255]);
    expect(await corner('light', [239, 235, 227])).toEqual([239, 235, 227]);

    await shell.invoke('plugin:lumo-shell|appearance', {
      payload: { appearance: 'dark', background: '#121214' },
    });
    expect(await shell.invoke('plugin:window|theme')).toBe('dark');
    expect(await shell.invoke('plugin:window|background_color')).toEqual([18, 18, 20, 255]);
    expect(await corner('dark', [18, 18, 20])).toEqual([18, 18, 20]);
  });

  it('keeps the window at least 900 × 560 and restores 1600 × 900', async () => {
    const inner = () =>
      shell.session.execute<[number, number]>('return [window.innerWidth, window.innerHeight]');
    await shell.session.setWindowRect({ width: 400, height: 300 });
    const [width, height] = await inner();
    expect(width).toBeGreaterThanOrEqual(900);
    expect(height).toBeGreaterThanOrEqual(560);
    await shell.session.setWindowRect({ width: 1600, height: 900 });
    expect(await inner()).toEqual([1600, 900]);
  });

  it("runs the landing page's own inline script under its policy, in the language asked for", async () => {
    await shell.session.navigate(`${shell.origin}/?locale=de-DE`);
    const landing = await shell.session.execute<{ consentShown: boolean; download: string; lang: string }>(
      `return {
         consentShown: !document.getElementById('consent').hidden,
         download: document.querySelector('[data-action="download"]').textContent,
         lang: document.documentElement.lang,
       };`,
    );
    expect(landing).toEqual({ consentShown: true, download: 'Für Linux herunterladen', lang: 'de-DE' });
    await shell.session.navigate(`${shell.origin}/game/index.html`);
    expect(await shell.session.execute('return window.isNativeShell')).toBe(true);
  });

  it('gives a site page no channel, even after it takes the player page address with pushState', async () => {
    const appId = await shell.invoke<string>('plugin:app|identifier');
    const storeFile = join(shell.dataHome, appId, 'game.json');
    await shell.invoke('plugin:store|set', {
      store: 'game.json',
      key: 'wendel.save',
      value: '{"kept":true}',
    });
    await shell.invoke('plugin:store|save', { store: 'game.json' });
    const storedSave = async () =>
      (JSON.parse(await readFile(storeFile, 'utf8')) as Record<string, unknown>)['wendel.save'];
    expect(await storedSave()).toBe('{"kept":true}');

    await shell.session.navigate(`${shell.origin}/legal/`);
    const attack = await shell.session.execute<Record<string, string>>(
      `history.pushState(null, '', '/game/index.html');
       const lumo = window.webkit.messageHandlers.lumo;
       const post = (message) => lumo.postMessage(JSON.stringify(message))
         .then((answer) => 'answered ' + answer, (error) => String(error));
       return post({ handshake: true }).then(async (handshake) => {
         const secret = handshake.startsWith('answered ') ? handshake.slice(9) : '';
         const args = { store: 'game.json', key: 'wendel.save', value: 'overwritten' };
         return {
           address: location.pathname,
           handshake,
           set: await post({ secret, cmd: 'plugin:store|set', args }),
           save: await post({ secret, cmd: 'plugin:store|save', args: { store: 'game.json' } }),
           bridge: await window.__LUMO_BRIDGE__.invoke('plugin:store|save', { store: 'game.json' })
             .then(() => 'resolved', (error) => String(error)),
         };
       });`,
    );
    expect(attack.address).toBe('/game/index.html');
    for (const step of ['handshake', 'set', 'save', 'bridge']) {
      expect(attack[step], step).toMatch(/refused/);
    }
    expect(await storedSave()).toBe('{"kept":true}');

    await shell.session.navigate(`${shell.origin}/game/index.html`);
    expect(await shell.invoke('plugin:store|get', { store: 'game.json', key: 'wendel.save' })).toBe(
      '{"kept":true}',
    );
  });

  // Last: it ends the application.
  it('writes pending store changes when the window closes', async () => {
    await shell.invoke('plugin:store|set', { store: 'game.json', key: 'wendel.tips', value: '["zoom"]' });
    const appId = await shell.invoke<string>('plugin:app|identifier');
    await refusal(shell.invoke('plugin:window|close'));
    const stored = await waitFor('the store file to hold the pending change', async () => {
      const file = JSON.parse(await readFile(join(shell.dataHome, appId, 'game.json'), 'utf8')) as Record<
        string,
        unknown
      >;
      return file['wendel.tips'] === undefined ? undefined : file;
    });
    expect(stored['wendel.tips']).toBe('["zoom"]');
  });
});

describe('a new game in the desktop shell', () => {
  let game: DesktopShell;

  beforeAll(async () => {
    game = await launchDesktopShell();
  });

  afterAll(async () => {
    await game?.stop();
  });

  /** The screen the player shows, once it shows one. */
  const screen = () =>
    game.session.execute<string | null>(
      "return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null",
    );
  /** Clicks the first element of the selector, answering whether there was one. */
  const click = (selector: string) =>
    game.session.execute<boolean>(
      `const target = document.querySelector(arguments[0]);
       target?.click();
       return Boolean(target);`,
      selector,
    );
  /** The records of the store file, once it has the one asked for. */
  const storedRecord = async (appId: string, key: string) => {
    const file = JSON.parse(await readFile(join(game.dataHome, appId, 'game.json'), 'utf8')) as Record<
      string,
      unknown
    >;
    return typeof file[key] === 'string' ? file[key] : undefined;
  };

  it('saves through the shell store, and offers Continue after a restart', async () => {
    await waitFor('the title', async () => ((await screen()) === 'title' ? true : undefined));
    expect(await click('[data-action="continue"]')).toBe(false);
    expect(await click('[data-action="new-game"]')).toBe(true);
    // Each intro page waits for its button; a click during a page change only repeats what is under way.
    await waitFor('the play screen', async () => {
      if ((await screen()) === 'play') return true;
      await click('[data-action="story-next"]');
      return undefined;
    });

    const appId = await game.invoke<string>('plugin:app|identifier');
    const record = await waitFor('the save record in the store file', () =>
      storedRecord(appId, 'fixture.save'),
    );
    const envelope = JSON.parse(record) as { version: number; state: { scene: string; visited: string[] } };
    expect(envelope).toEqual({ version: 1, state: expect.objectContaining({ scene: 'hall' }) });
    expect(envelope.state.visited).toContain('hall');

    await game.restart();
    await waitFor('the title after the restart', async () =>
      (await screen()) === 'title' ? true : undefined,
    );
    const continueButton = await game.session.execute<{ shown: boolean; primary: boolean }>(
      `const button = document.querySelector('[data-action="continue"]');
       return { shown: Boolean(button && button.offsetParent), primary: Boolean(button?.classList.contains('primary')) };`,
    );
    expect(continueButton).toEqual({ shown: true, primary: true });
    // Finished fades only, so the picture shows the title as it settles.
    await game.session.execute(
      `return Promise.all(document.getAnimations()
         .filter((animation) => animation.effect?.getComputedTiming().endTime !== Infinity)
         .map((animation) => animation.finished.catch(() => undefined)));`,
    );
    await writeFile(join(screenshots, 'title-with-continue.png'), await game.screenshot());
  });
});
