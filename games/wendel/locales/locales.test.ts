import { describe, expect, it } from 'vitest';
import { checkSpacing } from '../../../tools/check-game/spacing';
import { checkTexts } from '../../../tools/check-game/texts';
import { englishTexts, hasDefinition } from './english';
import { locales, untranslated } from '.';

describe.skipIf(!hasDefinition)('the German and Russian tables', async () => {
  const english = hasDefinition ? await englishTexts() : {};
  const allowed = new Set(untranslated);

  it('hold every text of the game, translated, with its placeholders', () => {
    expect(Object.keys(locales).sort()).toEqual(['de-DE', 'ru-RU']);
    expect(Object.keys(english)).toHaveLength(882);
    expect(checkTexts(english, locales, {}, allowed)).toEqual([]);
  });

  it('keep numbers with their units and dashes with the word before them', () => {
    expect(checkSpacing(locales)).toEqual([]);
  });

  it('fail the check when a copy loses a key or a placeholder', () => {
    const { 'game.title': _lost, ...german } = locales['de-DE']!;
    const broken = { ...german, 'ui.toast.added': 'Ins Inventar gelegt: {gegenstand}' };
    expect(checkTexts(english, { 'de-DE': broken }, {}, allowed)).toEqual([
      'de-DE: ui.toast.added has placeholders [{gegenstand}] where English has [{item}]',
      'de-DE: missing game.title',
    ]);
  });
});
