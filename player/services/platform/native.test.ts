// @vitest-environment happy-dom
import { beforeEach, describe, expect, it } from 'vitest';
import type { ShellBridge } from './commands';
import { createNativePlatform } from './native';

type Call = [command: string, args: Record<string, unknown> | undefined];

/** An in-memory shell: a store of text records plus the few window and plug-in commands. */
function makeShell(refused: string[] = [], channel: unknown = 'direct') {
  const records = new Map<string, string>();
  const calls: Call[] = [];
  const listeners = new Map<string, (payload: unknown) => void>();
  let fullscreen = false;
  const bridge: ShellBridge = {
    async invoke(command, args = {}) {
      calls.push([command, args]);
      if (refused.includes(command)) throw new Error(`${command} refused`);
      const key = String(args.key);
      switch (command) {
        case 'plugin:store|load':
          return null;
        case 'plugin:store|get':
          return records.get(key) ?? null;
        case 'plugin:store|set':
          records.set(key, String(args.value));
          return null;
        case 'plugin:store|delete':
          return records.delete(key);
        case 'plugin:window|is_fullscreen':
          return fullscreen;
        case 'plugin:window|set_fullscreen':
          fullscreen = args.value === true;
          return null;
        case 'plugin:lumo-shell|channel':
          return channel;
        default:
          return null;
      }
    },
    listen(event, handler) {
      listeners.set(event, handler);
    },
  };
  const named = (command: string) => calls.filter(([name]) => name === command);
  return { bridge, records, calls, named, listeners };
}

function windowWith(userAgent: string, maxTouchPoints: number): Window {
  return {
    navigator: { userAgent, maxTouchPoints, languages: ['de-AT'], language: 'de-AT' },
    document,
  } as never;
}

beforeEach(() => {
  document.head.innerHTML = '<meta name="color-scheme" content="dark">';
  document.documentElement.style.setProperty('--lumo-bg', '#121214');
});

describe('native platform storage', () => {
  it('reads, writes and removes records in one store opened on first use, saving after each change', async () => {
    const shell = makeShell();
    const { storage } = createNativePlatform(shell.bridge);
    expect(shell.calls).toEqual([]);

    expect(await storage.read('wendel.save')).toBeUndefined();
    expect(await storage.write('wendel.save', '{"version":1}')).toBe(true);
    expect(await storage.read('wendel.save')).toBe('{"version":1}');
    await storage.remove('wendel.save');
    expect(await storage.read('wendel.save')).toBeUndefined();

    expect(shell.named('plugin:store|load')).toEqual([['plugin:store|load', { store: 'game.json' }]]);
    expect(shell.calls.map(([name]) => name).slice(2, 5)).toEqual([
      'plugin:store|set',
      'plugin:store|save',
      'plugin:store|get',
    ]);
    expect(shell.named('plugin:store|set')[0]?.[1]).toEqual({
      store: 'game.json',
      key: 'wendel.save',
      value: '{"version":1}',
    });
    expect(shell.named('plugin:store|save')).toHaveLength(2);
  });

  it('issues quick writes in order, each followed by its own save', async () => {
    const shell = makeShell();
    const { storage } = createNativePlatform(shell.bridge);
    await Promise.all([storage.write('a', '1'), storage.write('b', '2')]);
    expect(shell.named('plugin:store|set').map(([, args]) => args?.key)).toEqual(['a', 'b']);
    expect(shell.named('plugin:store|save')).toHaveLength(2);
    expect(shell.named('plugin:store|load')).toHaveLength(1);
  });

  it('remembers a failed opening for the rest of the page', async () => {
    const shell = makeShell(['plugin:store|load']);
    const { storage } = createNativePlatform(shell.bridge);
    expect(await storage.read('k')).toBeUndefined();
    expect(await storage.write('k', 'v')).toBe(false);
    await expect(storage.remove('k')).resolves.toBeUndefined();
    expect(await storage.write('k', 'v')).toBe(false);
    expect(shell.named('plugin:store|load')).toHaveLength(1);
    expect(shell.named('plugin:store|set')).toEqual([]);
  });

  it.each(['plugin:store|set', 'plugin:store|save'])(
    'reports a write as failed when %s fails',
    async (command) => {
      const { storage } = createNativePlatform(makeShell([command]).bridge);
      expect(await storage.write('k', 'v')).toBe(false);
    },
  );

  it('treats a stored value that is not text as absent', async () => {
    const shell = makeShell();
    shell.bridge.invoke = async (command) => (command === 'plugin:store|load' ? null : { nested: true });
    expect(await createNativePlatform(shell.bridge).storage.read('k')).toBeUndefined();
  });
});

describe('native platform host services', () => {
  it.each([
    ['a desktop', 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15', 0, true],
    ['a laptop with one touch point', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 1, true],
    ['a laptop with a touch screen', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)', 10, false],
    ['an Android phone', 'Mozilla/5.0 (Linux; Android 14)', 0, false],
    ['an iPad', 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)', 0, false],
  ])('on %s offers full screen and quit: %s', (_name, userAgent, touchPoints, offered) => {
    const platform = createNativePlatform(makeShell().bridge, windowWith(userAgent, touchPoints));
    expect(platform.canFullscreen).toBe(offered);
    expect(platform.canQuit).toBe(offered);
  });

  it.each([
    ['the shell answer', [], 'microsoft-store', 'microsoft-store'],
    ['"direct" when refused', ['plugin:lumo-shell|channel'], 'microsoft-store', 'direct'],
    ['"direct" for an answer that is not text', [], null, 'direct'],
  ])('reports %s as the channel', async (_name, refused, answer, expected) => {
    expect(await createNativePlatform(makeShell(refused, answer).bridge).channel()).toBe(expected);
  });

  it('sends the theme with the background of the page after setting the colour scheme', async () => {
    const shell = makeShell();
    document.documentElement.style.setProperty('--lumo-bg', '  #efebe3 ');
    await createNativePlatform(shell.bridge).appearance('light');
    expect(document.querySelector('meta[name="color-scheme"]')?.getAttribute('content')).toBe('light');
    expect(shell.named('plugin:lumo-shell|appearance')).toEqual([
      ['plugin:lumo-shell|appearance', { payload: { appearance: 'light', background: '#efebe3' } }],
    ]);
  });

  it('toggles full screen from the window state', async () => {
    const shell = makeShell();
    const platform = createNativePlatform(shell.bridge);
    await platform.toggleFullscreen();
    await platform.toggleFullscreen();
    expect(shell.named('plugin:window|set_fullscreen').map(([, args]) => args)).toEqual([
      { value: true },
      { value: false },
    ]);
  });

  it('closes the window, exits with status 0, opens addresses and asks for reviews through the shell', async () => {
    const shell = makeShell();
    const platform = createNativePlatform(shell.bridge);
    await platform.quit();
    await platform.exit();
    await platform.openUrl('ms-windows-store://review/?ProductId=9N');
    await platform.requestReview();
    expect(shell.calls.map(([name, args]) => [name, args])).toEqual([
      ['plugin:window|close', {}],
      ['plugin:app|exit', { code: 0 }],
      ['plugin:opener|open_url', { url: 'ms-windows-store://review/?ProductId=9N' }],
      ['plugin:lumo-shell|request_review', {}],
    ]);
  });

  it.each([
    ['quit', 'plugin:window|close'],
    ['exit', 'plugin:app|exit'],
  ] as const)(
    '%s waits for store writes still on their way, and goes even when one fails',
    async (leave, command) => {
      const shell = makeShell(['plugin:store|delete']);
      let release = () => {};
      const held = new Promise<void>((done) => (release = done));
      const invoke = shell.bridge.invoke.bind(shell.bridge);
      shell.bridge.invoke = async (name, args) => {
        if (name === 'plugin:store|save') await held;
        return invoke(name, args);
      };
      const platform = createNativePlatform(shell.bridge);
      const written = platform.storage.write('wendel.save', '{"version":1}');
      const removed = platform.storage.remove('wendel.tips');
      const left = platform[leave]();
      await new Promise((done) => setTimeout(done, 10));
      expect(shell.named(command)).toEqual([]);
      release();
      await Promise.all([written, removed, left]);
      const order = shell.calls.map(([name]) => name).filter((name) => name !== 'plugin:store|load');
      expect(order.at(-1)).toBe(command);
      expect(order.indexOf('plugin:store|save')).toBeLessThan(order.indexOf(command));
      expect(shell.records.get('wendel.save')).toBe('{"version":1}');
    },
  );

  it('calls the back handler on the host back-button event', async () => {
    const shell = makeShell();
    let pressed = 0;
    await createNativePlatform(shell.bridge).onBack(() => (pressed += 1));
    shell.listeners.get('back-button')?.({});
    expect(pressed).toBe(1);
  });

  it('lists the preferred languages, or the one language when the list is empty', () => {
    const win = {
      navigator: { userAgent: '', maxTouchPoints: 0, languages: [], language: 'ru-RU' },
      document,
    };
    expect(createNativePlatform(makeShell().bridge, win as never).locales()).toEqual(['ru-RU']);
    expect(createNativePlatform(makeShell().bridge, windowWith('', 0)).locales()).toEqual(['de-AT']);
  });

  it('never fails towards the caller, even when the bridge throws at once', async () => {
    const bridge: ShellBridge = {
      invoke: () => {
        throw new Error('channel closed');
      },
    };
    const platform = createNativePlatform(bridge);
    expect(await platform.storage.read('k')).toBeUndefined();
    expect(await platform.storage.write('k', 'v')).toBe(false);
    expect(await platform.channel()).toBe('direct');
    for (const call of [
      () => platform.storage.remove('k'),
      () => platform.toggleFullscreen(),
      () => platform.quit(),
      () => platform.openUrl('https://example.org/'),
      () => platform.requestReview(),
      () => platform.appearance('dark'),
      () => platform.onBack(() => {}),
      () => platform.exit(),
    ]) {
      await expect(call()).resolves.toBeUndefined();
    }
  });
});
