// @vitest-environment happy-dom
// Errors on every input path end on the crash screen, through the player as the boot builds it.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { effectScope, nextTick } from 'vue';
import { fixtureGame, makeState } from '../../tests/fixtures';
import { fixtureModule } from '../../tests/fixtures/module';
import { boot, type GameModule, type Player } from '../runtime';
import { headlessPlatform } from '../runtime/dev/headless';
import { puzzle } from '../engine';
import PlayerRoot from './PlayerRoot.vue';
import { useKeyHandler } from './foundation';
import { pressKey, testPlatform, type TestPlatform } from './screens/testRuntime';

const failure = new Error('handler failed');
/** A definition whose new game cannot start: its first scene opens a puzzle that does not exist. */
const unstartable = {
  ...fixtureGame,
  scenes: { ...fixtureGame.scenes, hall: { ...fixtureGame.scenes.hall!, onFirstEnter: [puzzle('ghost')] } },
};
const savedGame = JSON.stringify({ version: 1, state: makeState({ scene: 'hall', visited: ['hall'] }) });

let records: Map<string, string>;
let platform: TestPlatform;
let player: Player;
let reported: ReturnType<typeof vi.spyOn>;
let scope = effectScope();

async function start(overrides: Partial<GameModule> = {}): Promise<Player> {
  platform = { ...testPlatform(), storage: headlessPlatform(records).storage };
  player = (await boot('#app', async () => fixtureModule(platform, overrides), PlayerRoot))!;
  await vi.waitUntil(() => document.querySelector('.title-screen'));
  return player;
}

const crashShown = () => vi.waitUntil(() => document.querySelector('[data-crash]'), { timeout: 2000 });

beforeEach(() => {
  scope = effectScope();
  records = new Map();
  document.body.innerHTML = '<div id="app"></div>';
  reported = vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  scope.stop();
  player?.app.unmount();
  reported.mockRestore();
});

describe('crash paths', () => {
  it('an error thrown by a key handler', async () => {
    await start();
    scope.run(() =>
      useKeyHandler(() => {
        throw failure;
      }),
    );
    pressKey('x');
    await crashShown();
    expect(reported).toHaveBeenCalledWith(failure);
  });

  it('an error thrown while the host back button is handled', async () => {
    await start();
    scope.run(() =>
      useKeyHandler((event) => {
        if (event.key === 'Escape') throw failure;
        return false;
      }),
    );
    platform.back();
    await crashShown();
    expect(player.runtime.crashed.value).toBe(true);
  });

  it('New game on a definition that cannot start', async () => {
    await start({ source: unstartable });
    document.querySelector<HTMLElement>('[data-action="new-game"]')!.click();
    await crashShown();
    expect(reported).toHaveBeenCalledWith(new Error('unknown puzzle ghost'));
  });

  it('a new game that cannot start keeps the old save', async () => {
    records.set('fixture.save', savedGame);
    const { runtime } = await start({ source: unstartable });
    expect(runtime.hasSave.value).toBe(true);
    await expect(runtime.newGame()).rejects.toThrow('unknown puzzle ghost');
    expect([records.get('fixture.save'), runtime.hasSave.value]).toEqual([savedGame, true]);
  });

  it('the end of the epilogue, started by a key on the story screen', async () => {
    const { runtime } = await start();
    runtime.endEpilogue = () => Promise.reject(failure);
    runtime.state.value = makeState({ scene: 'hall', ended: 'solved' });
    runtime.screen.value = 'ending';
    await nextTick();
    for (let page = 0; page < 3 && !document.querySelector('[data-crash]'); page++) pressKey('Enter');
    await crashShown();
    expect(reported).toHaveBeenCalledWith(failure);
  });

  it('the end of a game without an epilogue, once the last dialog closes', async () => {
    const { epilogue: _epilogue, ...source } = fixtureGame;
    const { runtime } = await start({ source });
    runtime.endEpilogue = () => Promise.reject(failure);
    runtime.openModal({ type: 'puzzle', id: 'strongbox' });
    runtime.pendingEnd.value = 'told';
    await nextTick();
    expect(runtime.crashed.value).toBe(false);
    runtime.closePuzzle('strongbox');
    await crashShown();
    expect(reported).toHaveBeenCalledWith(failure);
  });
});
