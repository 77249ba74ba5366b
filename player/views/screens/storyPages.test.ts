import { describe, expect, it } from 'vitest';
import { localiseDefinition, type GameDefinition, type GameState } from '../../engine';
import { interfaceTexts, makeLookup } from '../../services/locale';
import { fixtureGame, fixtureKinds, makeState } from '../../../tests/fixtures';
import { storyPages, type StoryName } from './storyPages';

function pagesOf(source: GameDefinition, name: StoryName, state: GameState, clock = '16:31'): string[] {
  const { game, strings } = localiseDefinition(source, fixtureKinds, interfaceTexts);
  return storyPages(game, name, state, clock, makeLookup(strings, strings).t);
}

const summary = (lines: string[]) => ['THE END', '', ...lines].join('\n');

describe('story pages', () => {
  it('are the story pages through the text lookup', () => {
    expect(pagesOf(fixtureGame, 'intro', makeState())).toEqual([
      'Mrs Pratt has lost her silver spoon.',
      'You promised to find it before tea.',
    ]);
  });

  it.each([
    [
      'a clean run',
      makeState({ flags: ['coat_searched', 'key_clean', 'towel_wet', 'safe_open'] }),
      ['Master Investigator', '', 'Nothing escaped you.', '', 'Score: 100 / 100', 'Evidence found: 2 of 2'],
      'Mistakes: 0',
    ],
    [
      'a penalty counter never counted',
      makeState({ flags: ['safe_open'] }),
      ['Detective', '', 'A tidy piece of work.', '', 'Score: 60 / 100', 'Evidence found: 1 of 2'],
      'Mistakes: 0',
    ],
    [
      'two mistakes',
      makeState({ flags: ['safe_open'], counters: { mistakes: 2 } }),
      ['Trainee', '', 'The spoon is back, somehow.', '', 'Score: 52 / 100', 'Evidence found: 1 of 2'],
      'Mistakes: 2',
    ],
  ])('close a scored epilogue with the summary: %s', (_, state, head, mistakes) => {
    const pages = pagesOf(fixtureGame, 'epilogue', state);
    expect(pages).toHaveLength(2);
    expect(pages[0]).toBe('The spoon is back in its drawer.');
    expect(pages[1]).toBe(summary([...head, mistakes, 'Time on the clock: 16:31']));
  });

  it('have no summary without score rules', () => {
    const unscored = { ...fixtureGame, rules: { clock: fixtureGame.rules.clock } };
    expect(pagesOf(unscored, 'epilogue', makeState())).toEqual(['The spoon is back in its drawer.']);
  });

  it('never end the intro with a summary', () => {
    expect(pagesOf(fixtureGame, 'intro', makeState({ counters: { mistakes: 3 } }))).toHaveLength(2);
  });

  it.each(['intro', 'epilogue'] as const)('fail for a game without an %s', (name) => {
    const { [name]: _, ...without } = fixtureGame;
    expect(() => pagesOf(without, name, makeState())).toThrow(`the game has no ${name}`);
  });
});
