// The pages of the intro and the epilogue, with the score summary closing a scored epilogue.
import { evidenceOf, rankOf, scoreOf } from '../../engine';
import type { GameDefinition, GameState, Story } from '../../engine';
import type { Texts } from '../../services/locale';

export type StoryName = 'intro' | 'epilogue';

export const summaryKey = 'ui.ending.summary';

export function storyOf(game: GameDefinition, name: StoryName): Story {
  const story = game[name];
  if (story === undefined) throw new Error(`the game has no ${name}`);
  return story;
}

/** The penalty counter's value; 0 while it was never counted. */
function mistakesOf(game: GameDefinition, state: GameState): number {
  const counter = game.rules.score?.penalty?.counter;
  return counter !== undefined && Object.hasOwn(state.counters, counter) ? (state.counters[counter] ?? 0) : 0;
}

/** The summary page's text, or nothing for a game without score rules. */
export function summaryPage(
  game: GameDefinition,
  state: GameState,
  clock: string,
  t: Texts['t'],
): string | undefined {
  if (game.rules.score === undefined) return undefined;
  const rank = rankOf(game, state);
  const evidence = evidenceOf(game, state);
  return t(summaryKey, {
    rank: rank ? t(rank.title) : '',
    rank_text: rank ? t(rank.text) : '',
    score: scoreOf(game, state),
    found: evidence.filter((entry) => entry.found).length,
    total: evidence.length,
    mistakes: mistakesOf(game, state),
    clock,
  });
}

/** Every page of the story as shown, in order. */
export function storyPages(
  game: GameDefinition,
  name: StoryName,
  state: GameState,
  clock: string,
  t: Texts['t'],
): string[] {
  const pages = storyOf(game, name).pages.map((page) => t(page));
  const summary = name === 'epilogue' ? summaryPage(game, state, clock, t) : undefined;
  return summary === undefined ? pages : [...pages, summary];
}
