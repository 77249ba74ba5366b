import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { fixtureGame, fixtureKinds } from '../../tests/fixtures';
import {
  allowedEnglish,
  brokenAssetRoot,
  brokenFonts,
  brokenAssets,
  brokenPuzzles,
  brokenSpacing,
  brokenTexts,
  brokenWalkthrough,
  duplicateTextKey,
  unknownReferences,
  unreachableScenes,
  unsetFlags,
} from '../../tests/fixtures/broken';
import { assetPath } from './assets';
import { checkGame } from './check';
import { checkTexts } from './texts';
import { formatReport } from './report';
import type { GameUnderCheck, Problem, ProblemGroup } from './types';

const check = (game: GameUnderCheck) => checkGame(game, { assetRoots: [brokenAssetRoot] });
/** Messages by group, leaving out empty groups. */
function grouped(problems: Problem[]): Partial<Record<ProblemGroup, string[]>> {
  const groups: Partial<Record<ProblemGroup, string[]>> = {};
  for (const { group, message } of problems) (groups[group] ??= []).push(message);
  return groups;
}

describe('checkGame on one broken fixture per kind of problem', () => {
  it('reports every walkthrough error', () => {
    expect(grouped(check(brokenWalkthrough))).toEqual({
      walkthrough: ['step 0: hotspot lamp not visible in a', 'step 1: combining x and y had no effect'],
    });
  });

  it('plays each solution and wrong input against the kind, and lists the kind issues', () => {
    expect(grouped(check(brokenPuzzles))).toEqual({
      puzzles: [
        'puzzle liar: solution input 1 ("0000") gives failed',
        'puzzle lenient: wrong input "1234" is accepted (solved)',
        'puzzle silent: solution input 1 ("") decides nothing',
        'puzzle unfinished: solution stops while it still gives right',
        'puzzle empty: its solution is empty',
        'puzzle broken: solution raised: no wheels',
        'puzzle broken: wrong raised: no wheels',
        'puzzle talk: duplicate topic ids',
        'puzzle talk: topic alibi comes after unknown topic motive',
      ],
    });
  });

  it('names each flag that is read but never set, with every place that reads it', () => {
    expect(grouped(check(unsetFlags))).toEqual({
      flags: [
        'flag lamp_on is never set (read at scene.a.lamp, scene.a.lamp.click.b0, objective.1.done)',
        'flag greeted is never set (read at puzzle.chat)',
        'flag clue is never set (read at evidence.clue)',
        'flag bonus is never set (read at rules.score.optional)',
      ],
    });
  });

  it('reports ids used but not defined, and the unknown puzzle type that stops the player', () => {
    expect(grouped(check(unknownReferences))).toEqual({
      definition: ['puzzle safe has unknown type dial'],
      references: [
        'scene.a.exit.left: unknown scene cellar',
        'scene.a.door.use: unknown item crowbar',
        'scene.a.shelf.click.b0: unknown scene attic',
        'scene.a.shelf.click.b0: unknown item candle',
        'scene.a.shelf.click.b0: unknown puzzle riddle',
        'scene.a.shelf.click.b0: unknown item lamp',
        'combo.key.string: unknown item string',
        'scene.a.shelf.click.b1.doc: unknown document diary',
        'item.key.icon: unknown document label',
        'puzzle.safe: unknown puzzle type dial',
        'hint.1: unknown hotspot ceiling in a',
        'atlas Flat: unknown scene garden',
      ],
    });
  });

  it('reports scenes that no exit, goto, puzzle outcome or combination leads to', () => {
    expect(grouped(check(unreachableScenes))).toEqual({
      scenes: ['scene d cannot be reached from the start', 'scene e cannot be reached from the start'],
    });
  });

  it('compares every locale table and voice table with the game keys', () => {
    const problems = checkGame(brokenTexts, {
      assetRoots: [brokenAssetRoot],
      sameAsEnglish: [allowedEnglish],
    });
    expect(grouped(problems)).toEqual({
      texts: [
        'de-DE: ui.menu.quit is empty',
        'de-DE: ui.menu.settings is the English text',
        'de-DE: ui.clock.title has placeholders [{zeit}] where English has [{time}]',
        'de-DE: missing game.title',
        'de-DE: game.subtitle is not text',
        'de-DE: scene.gone.name is not a key of the game',
        'voice de-DE: hint.9 is not a key of the game',
      ],
    });
  });

  it('names each breakable space between a number and its unit or before a dash, in German and Russian', () => {
    expect(grouped(check(brokenSpacing))).toEqual({
      spacing: [
        'de-DE: ui.menu.quit breaks between number and unit in "25 mg"',
        'ru-RU: ui.menu.quit breaks before the dash in "3 –"',
        'ru-RU: ui.menu.quit breaks before the dash in "1 –"',
        'ru-RU: game.title breaks between number and unit in "1200  евро"',
        'ru-RU: game.title breaks before the dash in "евро —"',
      ],
    });
  });

  it('finds every served font whose first family has no face or whose stack lacks Russian letters, and skips system fonts', () => {
    expect(grouped(check(brokenFonts))).toEqual({
      fonts: [
        'font hand_brother: no face of Reenie Beanie, Caveat at weight 300 has Cyrillic letters',
        'font type: Special Elite has no face',
      ],
    });
    expect(check({ ...brokenFonts, styles: ['body { font-family: serif; }'] })).toEqual([]);
  });

  it('reports asset URLs that name no file under the roots', () => {
    expect(grouped(check(brokenAssets))).toEqual({
      assets: [
        'scene.a.image_full: /test/scene-full.webp does not resolve',
        'scene.a.overlay1: https://cdn.example/clip.mp4 does not resolve',
        'item.missing.icon: /test/missing.webp does not resolve',
        'item.escaping.icon: /test/..%2F..%2F..%2Findex.ts does not resolve',
        'sounds.knock: /sounds/knock.mp3 does not resolve',
      ],
    });
  });

  it('reports a text key produced twice as a definition problem and still runs the other checks', () => {
    expect(grouped(check(duplicateTextKey))).toEqual({
      definition: ['text key game.title is produced twice with different text'],
    });
  });
});

describe('checkGame on the fixture game', () => {
  it('finds nothing but its missing media files', () => {
    const problems = checkGame(
      { source: fixtureGame, puzzles: fixtureKinds },
      { assetRoots: [brokenAssetRoot] },
    );
    expect(problems.length).toBeGreaterThan(0);
    expect(problems.filter((problem) => problem.group !== 'assets')).toEqual([]);
  });
});

describe('checkTexts on a translation that keeps English texts', () => {
  const english = { a: 'Vera Lindqvist', b: 'Save', c: '4711 / 12', d: 'Lumo', e: 'Back home' };
  it.each([
    ['de-DE', [], ['b', 'd', 'e']],
    ['de-DE', ['Lumo'], ['b', 'e']],
    ['ru-RU', ['Lumo', 'Save', 'Back home'], []],
    ['en-GB', [], []],
  ])('%s allowing %j reports %j', (code, allowed, reported) => {
    const problems = checkTexts(english, { [code]: english }, {}, new Set(allowed));
    expect(problems).toEqual(reported.map((key) => `${code}: ${key} is the English text`));
  });
});

describe('assetPath', () => {
  const root = '/srv/game';
  it.each([
    ['/scenes/hall.webp', '/srv/game/scenes/hall.webp'],
    ['/scenes/hall.webp?v=1#x', '/srv/game/scenes/hall.webp'],
    ['scenes/hall.webp', '/srv/game/game/scenes/hall.webp'],
    ['../scenes/hall.webp', '/srv/game/scenes/hall.webp'],
    ['/a%20b.webp', '/srv/game/a b.webp'],
    ['/@fs/opt/art/x.webp', '/opt/art/x.webp'],
    ['/../../etc/passwd', '/srv/game/etc/passwd'],
    ['/x/..%2F..%2Fetc%2Fpasswd', undefined],
    ['https://cdn.example/x.webp', undefined],
    ['/%E0%A4%A.webp', undefined],
  ])('%s gives %s', (url, path) => {
    expect(assetPath(url, root)).toBe(path === undefined ? undefined : resolve(path));
  });
});

describe('formatReport', () => {
  it('prints groups in a fixed order with counts, one line per problem, and a total', () => {
    const report = formatReport([
      { group: 'texts', message: 'de-DE: missing game.title' },
      { group: 'walkthrough', message: 'step 2: combining a and b had no effect' },
      { group: 'texts', message: 'de-DE: missing game.subtitle' },
    ]);
    expect(report.split('\n')).toEqual([
      'walkthrough (1)',
      '  step 2: combining a and b had no effect',
      'texts (2)',
      '  de-DE: missing game.title',
      '  de-DE: missing game.subtitle',
      '3 problems',
    ]);
    expect(formatReport([])).toBe('no problems');
  });
});
