// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { choosePlatform } from './choose';

describe('choosePlatform', () => {
  it('builds the web platform with its exit address outside the shell', async () => {
    const platform = await choosePlatform('../');
    expect(platform.kind).toBe('web');
    expect(platform.canQuit).toBe(true);
  });

  it('loads the native platform when the shell flag is set, talking to the injected bridge', async () => {
    const commands: string[] = [];
    const win = {
      isNativeShell: true,
      __LUMO_BRIDGE__: {
        invoke: async (command: string) => {
          commands.push(command);
          return 'microsoft-store';
        },
      },
      navigator: { userAgent: '', maxTouchPoints: 0, languages: ['en-US'] },
      document,
    } as unknown as Window;
    const platform = await choosePlatform('../', win);
    expect(platform.kind).toBe('native');
    expect(platform.takeLocale).toBeUndefined();
    expect(await platform.channel()).toBe('microsoft-store');
    expect(commands).toEqual(['plugin:lumo-shell|channel']);
  });

  it('falls back on every call when the shell flag is set without a bridge', async () => {
    const win = { isNativeShell: true, navigator: { userAgent: '', maxTouchPoints: 0 }, document } as never;
    const platform = await choosePlatform('../', win);
    expect(await platform.channel()).toBe('direct');
    expect(await platform.storage.write('k', 'v')).toBe(false);
  });
});
