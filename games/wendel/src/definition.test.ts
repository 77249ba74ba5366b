// The shipped definition as a whole: its size, its texts and what the checker says about it.
import { describe, expect, it } from 'vitest';
import { localiseDefinition } from 'lumo/engine';
import { interfaceTexts } from 'lumo/services/locale';
import { checkGame } from '../../../tools/check-game/check';
import { wendelDefinition } from './definition';
import { wendelKinds } from './kinds';
import { headlessArt } from './testing/headlessArt';
import { walkthrough } from './testing/walkthrough';

const definition = wendelDefinition(headlessArt);
const { game, strings } = localiseDefinition(definition, wendelKinds, interfaceTexts);

describe('the Wendelmoor definition', () => {
  it('has the size of the case', () => {
    const scenes = Object.values(definition.scenes);
    expect({
      scenes: scenes.length,
      hotspots: scenes.reduce((sum, scene) => sum + scene.hotspots.length, 0),
      exits: scenes.reduce((sum, scene) => sum + (scene.exits?.length ?? 0), 0),
      transitions: definition.transitions?.length,
      items: Object.keys(definition.items).length,
      combos: definition.combos.length,
      documents: Object.keys(definition.documents).length,
      puzzles: Object.keys(definition.puzzles).length,
      objectives: definition.objectives.length,
      hints: definition.hints.length,
      evidence: definition.notes.evidence?.length,
      people: definition.notes.people?.length,
    }).toEqual({
      scenes: 20,
      hotspots: 174,
      exits: 26,
      transitions: 16,
      items: 19,
      combos: 8,
      documents: 27,
      puzzles: 4,
      objectives: 9,
      hints: 33,
      evidence: 10,
      people: 6,
    });
  });

  it('has English text for 882 keys, with the engine’s interface texts', () => {
    const byArea: Record<string, number> = {};
    for (const key of Object.keys(strings)) {
      const area = key.slice(0, key.indexOf('.') + 1);
      byArea[area] = (byArea[area] ?? 0) + 1;
    }
    expect(Object.keys(strings)).toHaveLength(882);
    expect(byArea).toEqual({
      'language.': 1,
      'game.': 2,
      'story.': 12,
      'scene.': 499,
      'item.': 40,
      'combo.': 10,
      'puzzle.': 65,
      'doc.': 48,
      'hint.': 33,
      'objective.': 9,
      'rank.': 8,
      'evidence.': 20,
      'people.': 20,
      'case.': 2,
      'generic.': 6,
      'ui.': 107,
    });
    const empty = Object.entries(strings).filter(([, text]) => text.trim() === '');
    expect(empty).toEqual([]);
  });

  it('has a key for each of the 68 recordings: every journal entry and every hint', () => {
    const voiced = Object.keys(strings).filter(
      (key) => !key.startsWith('ui.') && (key.endsWith('journal') || key.startsWith('hint.')),
    );
    const journals = voiced.filter((key) => key.endsWith('.journal'));
    expect(voiced).toHaveLength(68);
    expect(journals.filter((key) => key.startsWith('scene.'))).toHaveLength(29);
    expect(journals.filter((key) => key.startsWith('combo.'))).toEqual([
      'combo.torn_ab.torn_c.journal',
      'combo.torn_bc.torn_a.journal',
    ]);
    expect(strings['story.first_journal']).toBeTruthy();
  });

  it('passes every check but the files, which the renders provide, with the walkthrough played', () => {
    const problems = checkGame({ source: definition, puzzles: wendelKinds, walkthrough }, { assetRoots: [] });
    expect(problems.filter((problem) => problem.group !== 'assets')).toEqual([]);
  });

  it.each([
    ['earring', ['doc:earring_macro']],
    ['betting_slip', ['doc:betting_front', 'doc:betting_back']],
    ['blister', ['doc:blister']],
    ['scissors', []],
  ])('shows the pages of the %s as its documents', (item, pages) => {
    expect(definition.items[item]?.pages ?? []).toEqual(pages);
  });

  it('keeps the rank keys the ending looks up', () => {
    expect(game.ranks.map((rank) => [rank.min, rank.title])).toEqual([
      [90, 'rank.the_wendel_whisperer.title'],
      [70, 'rank.master_investigator.title'],
      [45, 'rank.solid_private_eye.title'],
      [0, 'rank.lucky_amateur.title'],
    ]);
  });
});
