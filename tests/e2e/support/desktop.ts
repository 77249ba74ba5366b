// Drives the real desktop executable: a virtual display, WebKitWebDriver, one automation session.
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { screenPicture } from './framebuffer';
import { freePort, start, waitFor, type Running } from './processes';
import { WebDriverSession } from './webdriver';
import { startVirtualDisplay, type VirtualDisplay } from './xvfb';

/** The executable under test; LUMO_SHELL_EXECUTABLE points elsewhere (another build folder). */
export const shellExecutable = resolve(
  process.env.LUMO_SHELL_EXECUTABLE ?? resolve(import.meta.dirname, '../../../build/native/shell/wendelmoor'),
);

/** The shipped game's executable (scripts/build-release), where shellExecutable packs the fixture game. */
export const releaseExecutable = resolve(
  process.env.LUMO_RELEASE_EXECUTABLE ??
    resolve(import.meta.dirname, '../../../build/native/shell/wendelmoor-release'),
);

export interface DesktopShell {
  session: WebDriverSession;
  /** The asset origin the window shows: "lumo://game", the web view's own scheme. */
  origin: string;
  /** XDG_DATA_HOME of the shell: the store file lies in "<application id>/game.json" under it. */
  dataHome: string;
  /** The virtual display the window is on, e.g. ":99". */
  display: string;
  /** The WebKitWebDriver process, parent of the shell. */
  driverPid: number;
  /**
   * The window as the display shows it, a PNG. WebDriver's screenshot is WebKit's own snapshot, which
   * never answers once the web view's background has changed where the page is painted without
   * compositing (no GPU); the display's pixels are also what a player sees.
   */
  screenshot(): Promise<Buffer>;
  /** Calls a shell command through the page's bridge; rejects with the shell's reason. */
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  /** Ends the executable and starts it again in a new session, on the same data folder. */
  restart(): Promise<void>;
  /** Ends the virtual display under the window, as when the X server goes away. */
  endDisplay(): Promise<void>;
  stop(): Promise<void>;
}

async function driverReady(url: string): Promise<true | undefined> {
  const response = await fetch(`${url}/status`);
  const status = (await response.json()) as { value?: { ready?: boolean } };
  return status.value?.ready ? true : undefined;
}

export interface LaunchOptions {
  /** Started in place of the executable, e.g. a wrapper that records its exit status. */
  binary?: string;
  /** Added to the environment the shell starts with. */
  env?: Record<string, string>;
  /** Runs a window manager on the virtual display, for window states such as full screen. */
  windowManager?: boolean;
}

export async function launchDesktopShell(options: LaunchOptions = {}): Promise<DesktopShell> {
  const executable = options.binary ?? shellExecutable;
  if (!existsSync(executable)) throw new Error(`${executable} is missing: run scripts/build-native`);
  const home = await mkdtemp(join(tmpdir(), 'wendelmoor-e2e-'));
  const dataHome = join(home, 'data');
  const runtime = join(home, 'runtime');
  await mkdir(dataHome);
  await mkdir(runtime, { mode: 0o700 });

  let display: VirtualDisplay | undefined;
  let driver: Running | undefined;
  let windowManager: Running | undefined;
  let session: WebDriverSession | undefined;
  const stop = async () => {
    await session?.close().catch(() => undefined);
    await driver?.stop();
    await windowManager?.stop();
    await display?.stop();
    await rm(home, { recursive: true, force: true });
  };

  try {
    display = await startVirtualDisplay();
    const { screenFile } = display;
    if (options.windowManager) {
      windowManager = start('matchbox-window-manager', ['-use_titlebar', 'no'], {
        env: { ...process.env, DISPLAY: display.display },
      });
    }
    const port = await freePort();
    const driverUrl = `http://127.0.0.1:${port}`;
    // WebKitWebDriver starts the shell with its own environment and the arguments given below; a custom
    // binary gets only those, so "--automation" is passed explicitly.
    driver = start('WebKitWebDriver', [`--port=${port}`], {
      env: {
        ...process.env,
        DISPLAY: display.display,
        GDK_BACKEND: 'x11',
        NO_AT_BRIDGE: '1',
        HOME: home,
        XDG_DATA_HOME: dataHome,
        XDG_CACHE_HOME: join(home, 'cache'),
        XDG_CONFIG_HOME: join(home, 'config'),
        XDG_RUNTIME_DIR: runtime,
        ...options.env,
      },
    });
    const running = driver;
    await waitFor('WebKitWebDriver', async () => {
      if (running.child.exitCode !== null) throw new Error(`WebKitWebDriver exited: ${running.output()}`);
      return driverReady(driverUrl);
    });
    // Each session starts the shell anew, with the environment above.
    const openWindow = async () => {
      const opened = await WebDriverSession.create(driverUrl, {
        'webkitgtk:browserOptions': { binary: executable, args: ['--automation'] },
      });
      session = opened;
      await waitFor('the start page', async () => {
        const ready = await opened.execute<string>('return document.readyState');
        return ready === 'complete' ? true : undefined;
      });
      // URL's own origin is "null" for a scheme it does not know.
      const shown = new URL(await opened.url());
      return { session: opened, origin: `${shown.protocol}//${shown.host}` };
    };
    const shell: DesktopShell = {
      ...(await openWindow()),
      dataHome,
      display: display.display,
      driverPid: driver.child.pid ?? 0,
      screenshot: async () => screenPicture(screenFile, await shell.session.windowRect()),
      invoke: (cmd, args = {}) =>
        shell.session.execute('return window.__LUMO_BRIDGE__.invoke(arguments[0], arguments[1])', cmd, args),
      restart: async () => {
        // The shell ends with its window, so the driver may answer that the window is already gone.
        await shell.session.close().catch(() => undefined);
        Object.assign(shell, await openWindow());
      },
      endDisplay: async () => {
        await display?.stop();
      },
      stop,
    };
    return shell;
  } catch (error) {
    const log = driver?.output() ?? '';
    await stop();
    throw new Error(`${String(error)}\n${log}`);
  }
}
