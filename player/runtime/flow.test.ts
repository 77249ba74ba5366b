// The screen flow, the ending and the save points, on the fixture game.
import { describe, expect, it } from 'vitest';
import { fixtureGame } from '../../tests/fixtures';
import { fixtureRuntime, inPlay } from '../../tests/fixtures/runtime';
import type { Story } from '../engine';
import type { GameModule } from './types';

const startLog = ['scene.hall.on_first_enter.say', 'story.opening'];

/** A runtime whose save holds the given stored text. */
function withSave(text: string, overrides: Partial<GameModule> = {}) {
  const fixture = fixtureRuntime(overrides);
  fixture.records.set('fixture.save', text);
  fixture.runtime.screen.value = 'title';
  return fixture;
}

function savedState(changes: object = {}) {
  const { runtime } = fixtureRuntime();
  inPlay(runtime, { log: ['scene.hall.mirror.click.say'], inventory: ['towel'], ...changes });
  return JSON.stringify({ version: 1, state: runtime.state.value });
}

describe('new game', () => {
  it('clears the old save and the voiced lines, resets the interface and shows the intro', async () => {
    const { runtime, records, voice } = withSave(savedState());
    records.set('fixture.voiced', '["hint.1"]');
    runtime.hasSave.value = true;
    runtime.voiced.value = ['hint.1'];
    runtime.held.value = 'towel';
    runtime.openModal({ type: 'restart' });

    await runtime.newGame();

    expect([...records.keys()]).toEqual([]);
    expect([runtime.hasSave.value, runtime.voiced.value, runtime.held.value]).toEqual([false, [], '']);
    expect(runtime.modals.value).toEqual([]);
    expect(voice.stop).toHaveBeenCalled();
    expect(runtime.state.value).toMatchObject({ scene: 'hall', log: startLog, inventory: [] });
    expect(runtime.screen.value).toBe('intro');
    expect(runtime.log.value).toEqual([]);
  });

  it('begins play with the start narration, the opening film flag, the first journal voice and a save', async () => {
    const source = { ...fixtureGame, start: { ...fixtureGame.start, video: '/fixture/video/opening.mp4' } };
    const voices = { 'en-US': { 'story.first_journal': '/voice/first.mp3' } };
    const { runtime, records, voice } = fixtureRuntime({ source, voices });

    await runtime.newGame();
    runtime.beginPlay();

    expect(runtime.screen.value).toBe('play');
    expect(runtime.log.value.map((entry) => [entry.kind, entry.key])).toEqual(
      startLog.map((key) => ['say', key]),
    );
    expect(runtime.opening.value).toBe(true);
    expect(voice.play).toHaveBeenCalledWith('/voice/first.mp3', 1);
    await expect.poll(() => records.has('fixture.save')).toBe(true);
    expect(runtime.hasSave.value).toBe(true);
  });

  it('goes straight to play in a game without an intro', async () => {
    const { intro: _intro, ...source } = fixtureGame;
    const { runtime } = fixtureRuntime({ source });
    await runtime.newGame();
    expect(runtime.screen.value).toBe('play');
    expect(runtime.opening.value).toBe(false);
  });
});

describe('continue', () => {
  it('restores the saved state and its narration without voice or opening film', async () => {
    const voices = { 'en-US': { 'story.first_journal': '/voice/first.mp3' } };
    const { runtime, voice } = withSave(savedState(), { voices });
    runtime.selected.value = 'key';

    await runtime.continueGame();

    expect(runtime.screen.value).toBe('play');
    expect(runtime.state.value.inventory).toEqual(['towel']);
    expect(runtime.log.value.map((entry) => entry.key)).toEqual(['scene.hall.mirror.click.say']);
    expect([runtime.selected.value, runtime.opening.value]).toEqual(['', false]);
    expect(voice.play).not.toHaveBeenCalled();
  });

  it.each([
    ['broken JSON', '{"version": 1, "state": '],
    ['a save from a newer version', JSON.stringify({ version: 2, state: {} })],
    ['an unknown item', savedState({ inventory: ['umbrella'] })],
  ])('removes a save that cannot be loaded (%s) and stays on the title', async (_case, text) => {
    const { runtime, records } = withSave(text);
    runtime.hasSave.value = true;

    await runtime.continueGame();

    expect(records.has('fixture.save')).toBe(false);
    expect([runtime.screen.value, runtime.hasSave.value]).toEqual(['title', false]);
  });

  it('goes straight to the epilogue for a save whose game has ended', async () => {
    const { runtime } = withSave(savedState({ ended: 'solved' }));
    await runtime.continueGame();
    expect(runtime.screen.value).toBe('ending');
  });

  it('recovers from a crash to the title, or into the last save', async () => {
    const { runtime } = withSave(savedState());
    runtime.crashed.value = true;
    runtime.screen.value = 'play';
    await runtime.recover(false);
    expect([runtime.screen.value, runtime.crashed.value]).toEqual(['title', false]);

    runtime.crashed.value = true;
    await runtime.recover(true);
    expect([runtime.screen.value, runtime.crashed.value]).toEqual(['play', false]);
  });
});

describe('ending', () => {
  it('shows the epilogue, then the outro film, and leaves no save', async () => {
    const { runtime, records } = withSave(savedState({ ended: 'solved' }));
    runtime.hasSave.value = true;
    await runtime.continueGame();
    runtime.appendLog('say', 'story.opening');

    await runtime.endEpilogue();

    expect(runtime.screen.value).toBe('outro');
    expect(runtime.log.value).toEqual([]);
    expect(records.has('fixture.save')).toBe(false);
    expect(runtime.hasSave.value).toBe(false);
  });

  it('returns to the title without an outro film, and ends at once without an epilogue', async () => {
    const epilogue: Story = { heading: 'Case closed', background: '', pages: ['Done.'], finish: 'Back' };
    const filmless = fixtureRuntime({ source: { ...fixtureGame, epilogue } });
    inPlay(filmless.runtime);
    filmless.runtime.finishGame();
    expect(filmless.runtime.screen.value).toBe('ending');
    await filmless.runtime.endEpilogue();
    expect(filmless.runtime.screen.value).toBe('title');

    const { epilogue: _epilogue, ...source } = fixtureGame;
    const { runtime, records } = withSave(savedState({ ended: 'solved' }), { source });
    await runtime.continueGame();
    await expect.poll(() => runtime.screen.value).toBe('title');
    expect(records.has('fixture.save')).toBe(false);
  });

  it('plays the fixture game to its end through the runtime', async () => {
    const { runtime } = fixtureRuntime();
    await runtime.newGame();
    runtime.beginPlay();

    runtime.clickHotspot('coat');
    runtime.takeExit('right');
    runtime.clickHotspot('drawer');
    runtime.selectItem('key');
    runtime.toggleCombine();
    runtime.selectItem('towel');
    runtime.takeExit('back');
    runtime.takeExit('left');
    runtime.clickHotspot('safe');
    runtime.sendPuzzleInput('safe', '1234');
    runtime.closePuzzle('safe');
    runtime.takeExit('back');
    runtime.clickHotspot('front_door');
    runtime.clickHotspot('neighbour');

    expect(runtime.pendingEnd.value).toBe('solved');
    expect(runtime.state.value.inventory).toEqual(['towel', 'key', 'spoon']);
    runtime.pendingEnd.value = '';
    runtime.finishGame();
    expect(runtime.screen.value).toBe('ending');
  });
});
