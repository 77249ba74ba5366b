// Runs every check over one game and lists the problems, grouped.
import { localiseDefinition, startGame } from 'lumo/engine';
import { runWalkthrough } from 'lumo/runtime/dev';
import { interfaceTexts } from 'lumo/services/locale';
import { checkAssets } from './assets';
import { checkFlags } from './flags';
import { checkFontScripts, parseFontFaces } from './fonts';
import { errorText } from './errors';
import { checkPuzzles } from './puzzles';
import { checkReachability } from './reach';
import { checkReferences } from './references';
import { checkSpacing } from './spacing';
import { checkTexts } from './texts';
import type { GameUnderCheck, Problem, ProblemGroup } from './types';
import { indexDefinition, isDocumentRef } from './walk';
import type { DefinitionIndex, PlacedRef } from './walk';

export interface CheckOptions {
  /** Folders that root-relative asset URLs are looked up in. */
  assetRoots: string[];
  /** English texts that translations may keep as they are (single-word names, brands). */
  sameAsEnglish?: string[];
}

export function checkGame(game: GameUnderCheck, options: CheckOptions): Problem[] {
  const { source, puzzles: kinds } = game;
  const problems: Problem[] = [];
  // Whatever throws becomes a definition problem, so one failing check hides none of the others.
  const attempt = <T>(work: () => T, stage?: ProblemGroup): T | undefined => {
    try {
      return work();
    } catch (error) {
      const message = stage ? `${stage} check stopped: ${errorText(error)}` : errorText(error);
      problems.push({ group: 'definition', message });
      return undefined;
    }
  };
  const run = (group: ProblemGroup, check: () => string[]) => {
    for (const message of attempt(check, group) ?? []) problems.push({ group, message });
  };

  // The player refuses to start on the same errors (a text key twice, an unknown puzzle type).
  const strings = attempt(() => localiseDefinition(source, kinds, interfaceTexts).strings);
  const index = attempt(() => indexDefinition(source, kinds));
  if (index === undefined) return problems;

  run('walkthrough', () => runWalkthrough(source, kinds, game.walkthrough ?? []).errors);
  run('puzzles', () => checkPuzzles(source, kinds, startGame(source, kinds).state));
  run('flags', () => checkFlags(source, index));
  run('references', () => checkReferences(source, kinds, index));
  run('scenes', () => checkReachability(source, index));
  if (strings !== undefined) {
    const same = new Set(options.sameAsEnglish);
    run('texts', () => checkTexts(strings, game.locales ?? {}, game.voices ?? {}, same));
  }
  run('spacing', () => checkSpacing(game.locales ?? {}));
  run('fonts', () => checkFontScripts(game.fonts ?? {}, (game.styles ?? []).flatMap(parseFontFaces)));
  run('assets', () => checkAssets(assetsOf(game, index), options.assetRoots));
  return problems;
}

/** Every file address of the definition and of the module. */
function assetsOf(game: GameUnderCheck, index: DefinitionIndex): PlacedRef[] {
  const pages = index.pages.filter(({ ref }) => !isDocumentRef(ref));
  const voices = Object.entries(game.voices ?? {}).flatMap(([code, table]) =>
    Object.entries(table).map(([key, ref]) => ({ at: `voices.${code}.${key}`, ref })),
  );
  const sounds = Object.entries(game.sounds ?? {}).map(([name, ref]) => ({ at: `sounds.${name}`, ref }));
  const cursors = Object.entries(game.cursors ?? {}).map(([name, cursor]) => ({
    at: `cursors.${name}`,
    ref: cursor.sheet,
  }));
  return [...index.media, ...pages, ...voices, ...sounds, ...cursors];
}
