// The pause menu in the real desktop executable under a virtual display: Quit ends the process with
// status 0 after the last writes reach the store file, and full screen toggles the window. The end of
// the session (a stop signal, the display gone) ends it the same way.
import { chmod, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { fixtureWalkthrough } from '../fixtures/walkthrough';
import {
  launchDesktopShell,
  shellExecutable,
  type DesktopShell,
  type LaunchOptions,
} from './support/desktop';
import { waitFor } from './support/processes';

let shell: DesktopShell | undefined;
let scratch: string | undefined;

afterEach(async () => {
  await shell?.stop();
  shell = undefined;
  if (scratch) await rm(scratch, { recursive: true, force: true });
  scratch = undefined;
});

async function launch(options: LaunchOptions = {}): Promise<DesktopShell> {
  shell = await launchDesktopShell(options);
  const opened = shell;
  await waitFor('the title', async () =>
    (await opened.session.execute<string | null>(
      "return document.querySelector('.lumo-root')?.getAttribute('data-screen') ?? null",
    )) === 'title'
      ? true
      : undefined,
  );
  return opened;
}

/** Play after the first steps of the walkthrough, with the pause menu open. */
async function pauseInPlay(opened: DesktopShell): Promise<void> {
  await opened.session.execute(
    `return window.lumo.show({ steps: arguments[0] }).then(() => {
       window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
       return new Promise((done) => requestAnimationFrame(done));
     });`,
    fixtureWalkthrough.slice(0, 1),
  );
  await waitFor('the pause menu', async () =>
    (await opened.session.execute<boolean>(
      'return Boolean(document.querySelector(\'[data-modal="pause"]\'))',
    ))
      ? true
      : undefined,
  );
}

const click = (opened: DesktopShell, selector: string) =>
  opened.session.execute(`document.querySelector(arguments[0]).click();`, selector);

/**
 * Starts the shell through a wrapper that the driver runs in place of the executable, so that the
 * shell's process id and, once it has ended, its exit status can be read.
 */
async function launchRecorded(): Promise<{
  opened: DesktopShell;
  pid: () => Promise<number>;
  status: () => Promise<string>;
}> {
  scratch = await mkdtemp(join(tmpdir(), 'wendelmoor-end-'));
  const statusFile = join(scratch, 'status');
  const pidFile = join(scratch, 'pid');
  const wrapper = join(scratch, 'wendelmoor');
  await writeFile(
    wrapper,
    '#!/bin/sh\n"$LUMO_REAL_SHELL" "$@" &\necho $! > "$LUMO_SHELL_PID"\nwait $!\necho $? > "$LUMO_EXIT_STATUS"\n',
  );
  await chmod(wrapper, 0o755);
  const opened = await launch({
    binary: wrapper,
    env: { LUMO_REAL_SHELL: shellExecutable, LUMO_EXIT_STATUS: statusFile, LUMO_SHELL_PID: pidFile },
  });
  const written = (file: string) =>
    waitFor(file, async () => {
      const text = await readFile(file, 'utf8').catch(() => '');
      return text.trim() === '' ? undefined : text.trim();
    });
  return { opened, pid: async () => Number(await written(pidFile)), status: () => written(statusFile) };
}

describe('the pause menu in the desktop shell', () => {
  it('toggles the window in and out of full screen', async () => {
    const opened = await launch({ windowManager: true });
    await pauseInPlay(opened);
    const state = () => opened.invoke<boolean>('plugin:window|is_fullscreen');
    expect(await state()).toBe(false);

    await click(opened, '[data-modal="pause"] [data-action="fullscreen"]');
    await waitFor('the window to go full screen', async () => ((await state()) ? true : undefined));
    const size = await opened.session.execute<number[]>('return [window.innerWidth, window.innerHeight]');
    expect(size).toEqual([1920, 1080]);
    // The menu stays open.
    expect(
      await opened.session.execute('return Boolean(document.querySelector(\'[data-modal="pause"]\'))'),
    ).toBe(true);

    await click(opened, '[data-modal="pause"] [data-action="fullscreen"]');
    await waitFor('the window to leave full screen', async () => ((await state()) ? undefined : true));
  });

  it('Quit ends the process with status 0, the last save and settings on disk', async () => {
    const { opened, status: exitStatus } = await launchRecorded();
    const appId = await opened.invoke<string>('plugin:app|identifier');
    await pauseInPlay(opened);

    // Save the light theme and quit at once, while that write is still on its way.
    await opened.session
      .execute(
        `const pick = (selector) => document.querySelector(selector);
         pick('[data-modal="pause"] [data-action="settings"]').click();
         return new Promise((done) => requestAnimationFrame(done)).then(() => {
           pick('[data-theme-option="light"]').click();
           return new Promise((done) => requestAnimationFrame(done));
         }).then(() => {
           pick('[data-action="save-settings"]').click();
           return new Promise((done) => setTimeout(done, 0));
         }).then(() => pick('[data-modal="pause"] [data-action="quit"]').click());`,
      )
      .catch(() => undefined);

    expect(await exitStatus()).toBe('0');

    const stored = JSON.parse(await readFile(join(opened.dataHome, appId, 'game.json'), 'utf8')) as Record<
      string,
      string
    >;
    const save = JSON.parse(stored['fixture.save'] ?? '{}') as { state?: { flags: string[] } };
    expect(save.state?.flags).toContain('coat_searched');
    expect(JSON.parse(stored['fixture.settings'] ?? '{}')).toMatchObject({ theme: 'light' });
  });
});

describe('the end of the session in the desktop shell', () => {
  const records = (opened: DesktopShell, appId: string) =>
    readFile(join(opened.dataHome, appId, 'game.json'), 'utf8').then(
      (text) => JSON.parse(text) as Record<string, string>,
    );

  it.each(['SIGTERM', 'SIGINT', 'SIGHUP', 'the display gone'] as const)(
    '%s ends it as Quit does: status 0, the last save and a pending change on disk',
    async (end) => {
      const { opened, pid, status } = await launchRecorded();
      const appId = await opened.invoke<string>('plugin:app|identifier');
      await pauseInPlay(opened);
      await waitFor("the last action's save", async () => {
        const stored = await records(opened, appId).catch((): Record<string, string> => ({}));
        const save = JSON.parse(stored['fixture.save'] ?? '{}') as {
          state?: { flags: string[] };
        };
        return save.state?.flags.includes('coat_searched') ? true : undefined;
      });
      // Set but not yet saved: only the shell's exit saves can put it on disk.
      await opened.invoke('plugin:store|set', { store: 'game.json', key: 'fixture.tips', value: '["zoom"]' });

      if (end === 'the display gone') await opened.endDisplay();
      else process.kill(await pid(), end);

      expect(await status()).toBe('0');
      const stored = await records(opened, appId);
      expect(stored['fixture.tips']).toBe('["zoom"]');
      expect(JSON.parse(stored['fixture.save'] ?? '{}')).toMatchObject({
        state: { flags: expect.arrayContaining(['coat_searched']) },
      });
    },
  );
});
