// The shell's page-side bridge script under the native platform object, as the window runs them.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { shallowRef } from 'vue';
import { makeGame, makeScene, makeState } from '../../../tests/fixtures';
import { saveGame } from '../persistence';
import type { ShellBridge } from './commands';
import { createNativePlatform } from './native';

const bridgeSource = readFileSync(resolve(import.meta.dirname, '../../../shell/scripts/bridge.js'), 'utf8');

interface Message {
  handshake?: boolean;
  secret?: string;
  cmd?: string;
}

/**
 * Runs the bridge script in a window whose message handler answers as the shell would: the handshake
 * with `handshake` (a secret, or a refusal), each command with null once it carries that secret.
 */
function loadBridge(handshake: { secret: string } | { refused: string }) {
  const commands: string[] = [];
  const lumo = {
    postMessage(text: string): Promise<string | null> {
      const message = JSON.parse(text) as Message;
      if (message.handshake) {
        return 'secret' in handshake
          ? Promise.resolve(handshake.secret)
          : Promise.reject(new Error(handshake.refused));
      }
      if ('refused' in handshake || message.secret !== handshake.secret) {
        return Promise.reject(new Error('message refused: missing or wrong secret'));
      }
      commands.push(message.cmd ?? '');
      return Promise.resolve(null);
    },
  };
  const win = {
    webkit: { messageHandlers: { lumo } },
    navigator: { userAgent: 'desktop', maxTouchPoints: 0, languages: ['en-US'] },
  } as unknown as Window;
  new Function('window', bridgeSource)(win);
  return { bridge: win.__LUMO_BRIDGE__ as ShellBridge, win, commands };
}

const game = makeGame({ id: 'wendel', scenes: { hall: makeScene() } });

/** Saves the game through the native platform over `bridge`, answering the toasts it showed. */
async function saveThrough({ bridge, win }: ReturnType<typeof loadBridge>) {
  const runtime = {
    game,
    options: { platform: createNativePlatform(bridge, win), puzzles: {} },
    state: shallowRef(makeState({ scene: 'hall', visited: ['hall'] })),
    hasSave: shallowRef(false),
    saveFailed: shallowRef(false),
  };
  const toasts: string[] = [];
  await saveGame(runtime, (key) => toasts.push(key));
  return { toasts, hasSave: runtime.hasSave.value };
}

describe('the shell bridge', () => {
  it('carries each command with the secret it was handed', async () => {
    const { bridge, commands } = loadBridge({ secret: 'abc123' });
    await expect(bridge.invoke('plugin:app|version')).resolves.toBeNull();
    expect(commands).toEqual(['plugin:app|version']);
  });

  it('rejects every call, with the reason, when the handshake was refused', async () => {
    const reason = 'message refused: the page is not the player page';
    const { bridge, commands } = loadBridge({ refused: reason });
    for (const cmd of ['plugin:store|set', 'plugin:store|save', 'plugin:store|get']) {
      await expect(bridge.invoke(cmd, { store: 'game.json' })).rejects.toThrow(reason);
    }
    expect(commands).toEqual([]);
  });

  it.each([
    { handshake: { secret: 'abc123' }, toasts: [], hasSave: true },
    {
      handshake: { refused: 'message refused: the channel is already open' },
      toasts: ['ui.toast.save_failed'],
      hasSave: false,
    },
  ])('a save after the handshake $handshake shows $toasts', async ({ handshake, toasts, hasSave }) => {
    expect(await saveThrough(loadBridge(handshake))).toEqual({ toasts, hasSave });
  });
});
