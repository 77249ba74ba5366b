// The Debian package as a player installs it: its control data, its files in their places in a
// throw-away root, and the installed executable opening the title screen under a virtual display with
// the window class and icon its launcher names.
import { execFile } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launchDesktopShell, type DesktopShell } from './support/desktop';
import { waitFor } from './support/processes';

const run = promisify(execFile);
const repo = resolve(import.meta.dirname, '../..');
const screenshots = resolve(repo, 'build/test-reports/package');

// The build settings the package was made with (scripts/package reads the same file).
const settings = Object.fromEntries(
  readFileSync(resolve(repo, 'build/native/linux/build-settings.env'), 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => line.split('=', 2) as [string, string]),
);
const appId = settings.APP_ID ?? '';
const deb = resolve(repo, `build/package/wendelmoor_${settings.VERSION}_amd64.deb`);

let root: string;

beforeAll(async () => {
  if (!existsSync(deb)) throw new Error(`${deb} is missing: run scripts/package`);
  // dpkg's own database in the root, so the package installs there as on a machine of its own.
  root = await mkdtemp(join(tmpdir(), 'wendelmoor-root-'));
  await mkdir(join(root, 'var/lib/dpkg/info'), { recursive: true });
  await mkdir(join(root, 'var/lib/dpkg/updates'));
  await writeFile(join(root, 'var/lib/dpkg/status'), '');
  // The libraries it depends on are this machine's, not the empty root's.
  await run('dpkg', [`--root=${root}`, '--force-depends', '--force-not-root', '--install', deb]);
});

afterAll(async () => {
  if (root) await rm(root, { recursive: true, force: true });
});

describe('the Debian package', () => {
  it('declares the libraries it links and the media plug-ins', async () => {
    const { stdout } = await run('dpkg-deb', [
      '--field',
      deb,
      'Package',
      'Architecture',
      'Section',
      'Depends',
    ]);
    expect(stdout).toMatch(/^Package: wendelmoor\nArchitecture: amd64\nSection: games\n/);
    const depends = /^Depends: (.*)$/m.exec(stdout)?.[1]?.split(', ') ?? [];
    const names = depends.map((dependency) => dependency.split(' ')[0]);
    for (const name of [
      'libwebkit2gtk-4.1-0',
      'libgtk-3-0',
      'libmicrohttpd12',
      'libbrotli1',
      'libc6',
      'gstreamer1.0-plugins-good',
      'gstreamer1.0-libav',
    ]) {
      expect(names).toContain(name);
    }
    // dpkg-shlibdeps gives versions, so an older library does not satisfy them.
    expect(depends.find((dependency) => dependency.startsWith('libc6 '))).toMatch(/^libc6 \(>= [\d.]+\)$/);
  });

  it('puts each file in its place', async () => {
    const { stdout } = await run('dpkg', [`--root=${root}`, '--listfiles', 'wendelmoor']);
    const files = stdout.split('\n');
    const sizes = [16, 24, 32, 48, 64, 128, 256, 512];
    for (const path of [
      '/usr/games/wendelmoor',
      `/usr/share/applications/${appId}.desktop`,
      `/usr/share/metainfo/${appId}.metainfo.xml`,
      `/usr/share/icons/hicolor/scalable/apps/${appId}.svg`,
      ...sizes.map((size) => `/usr/share/icons/hicolor/${size}x${size}/apps/${appId}.png`),
      '/usr/share/man/man6/wendelmoor.6.gz',
      '/usr/share/doc/wendelmoor/copyright',
      '/usr/share/doc/wendelmoor/changelog.gz',
    ]) {
      expect(files).toContain(path);
      expect(existsSync(join(root, path))).toBe(true);
    }
    const entry = readFileSync(join(root, `usr/share/applications/${appId}.desktop`), 'utf8');
    expect(entry).toContain('\nExec=wendelmoor\n');
    const { stdout: manual } = await run(
      'man',
      ['--local-file', join(root, 'usr/share/man/man6/wendelmoor.6.gz')],
      {
        env: { ...process.env, MANWIDTH: '100', MAN_KEEP_FORMATTING: '' },
      },
    );
    expect(manual).toContain(`$XDG_DATA_HOME/${appId}/game.json`);
    expect(manual).toMatch(/--serve[\s\S]*--port port/);
  });

  describe('installed, started under a virtual display', () => {
    let shell: DesktopShell;

    beforeAll(async () => {
      // The root's icons first: the theme's index and the rest come from this machine's /usr/share.
      shell = await launchDesktopShell({
        binary: join(root, 'usr/games/wendelmoor'),
        env: { XDG_DATA_DIRS: `${join(root, 'usr/share')}:/usr/share` },
      });
    });

    afterAll(async () => {
      await shell?.stop();
    });

    it('shows the title screen', async () => {
      await waitFor('the title', async () => {
        const screen = await shell.session.execute<string | null>(
          "return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null",
        );
        return screen === 'title' ? true : undefined;
      });
      await mkdir(screenshots, { recursive: true });
      await writeFile(join(screenshots, 'installed-title.png'), await shell.screenshot());
    });

    it('names its window as the launcher says and shows the installed icon', async () => {
      // The game's window is the largest of those that carry its title and a class.
      const { stdout: tree } = await run('xwininfo', ['-root', '-tree', '-display', shell.display]);
      const windows = [
        ...tree.matchAll(/^\s*(0x[0-9a-f]+) "Wendelmoor": \("([^"]*)" "([^"]*)"\)\s+(\d+)x(\d+)/gm),
      ];
      const area = (found: RegExpMatchArray) => Number(found[4]) * Number(found[5]);
      const window = windows.sort((a, b) => area(b) - area(a))[0];
      expect(window?.slice(2, 4)).toEqual([appId, appId]);
      const { stdout: icon } = await run(
        'xprop',
        ['-display', shell.display, '-id', window?.[1] ?? '', '_NET_WM_ICON'],
        {
          maxBuffer: 64 * 1024 * 1024,
        },
      );
      // GTK hands the window manager square pictures of the icon from the theme; without the installed
      // icon the window has no such property at all.
      const sizes = [...icon.matchAll(/Icon \((\d+) x (\d+)\)/g)].map(
        ([, width, height]) => `${width}x${height}`,
      );
      expect(sizes.length).toBeGreaterThan(0);
      for (const size of sizes) expect(size).toMatch(/^(\d+)x\1$/);
    });
  });
});
