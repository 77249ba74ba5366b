import { describe, expect, it } from 'vitest';
import { contentHash, isVoicedKey, planVoices, spokenText } from './plan';

describe('isVoicedKey', () => {
  it.each([
    ['story.first_journal', true],
    ['hint.1', true],
    ['hint.33', true],
    ['scene.bedroom_desk.phone.click.b1.journal', true],
    ['scene.bedroom_nightstand.lamp.use.note3.b0.journal', true],
    ['puzzle.diary.on.solved.journal', true],
    ['combo.torn_ab.torn_c.journal', true],
    ['ui.toast.journal', false],
    ['ui.hint.label', false],
    ['hint.label', false],
    ['story.opening', false],
    ['scene.living.tv.click.b0.say', false],
  ])('%s: %s', (key, voiced) => {
    expect(isVoicedKey(key)).toBe(voiced);
  });
});

describe('spokenText', () => {
  it.each([
    ['Line one.\nLine two.', 'Line one. Line two.'],
    ['She said “later”.', 'She said later.'],
    ['«Позже», — сказала она.', 'Позже, сказала она.'],
    ['„Später“, sagte sie.', 'Später, sagte sie.'],
    ['It wasn’t me — honest…', "It wasn't me, honest..."],
    ['  spaced   out  ', 'spaced out'],
  ])('%j is spoken as %j', (text, spoken) => {
    expect(spokenText(text)).toBe(spoken);
  });
});

describe('spokenText with the words for units', () => {
  const units = { mg: 'milligrams', '%': 'per cent' };
  it.each([
    ['Dormiphen 25 mg, twenty tablets.', 'Dormiphen 25 milligrams, twenty tablets.'],
    ['Dormiphen 25\u00a0mg.', 'Dormiphen 25 milligrams.'],
    ['25mg and 10 %', '25 milligrams and 10 per cent'],
    ['mg without a number, 3 mgx', 'mg without a number, 3 mgx'],
  ])('%j is spoken as %j', (text, spoken) => {
    expect(spokenText(text, units)).toBe(spoken);
  });
});

describe('planVoices', () => {
  const keys = ['story.first_journal', 'hint.1', 'hint.2'];
  const de = { 'story.first_journal': 'Erster Eintrag.', 'hint.1': 'Schau unter das Kissen.', 'hint.2': ' ' };
  const voice = 'espeak-ng de';
  const hashOf = (text: string) => contentHash(voice, text);

  it('makes what is missing or changed, keeps what matches, and reports keys without text', () => {
    const plan = planVoices({
      keys,
      locales: { 'de-DE': { voice, texts: de } },
      made: { 'de-DE/story.first_journal': hashOf('Erster Eintrag.'), 'de-DE/hint.1': hashOf('Alter Text.') },
      files: { 'de-DE': ['story.first_journal.mp3', 'hint.1.mp3'] },
    });
    expect(plan.unchanged.map((job) => job.key)).toEqual(['story.first_journal']);
    expect(plan.make).toEqual([
      {
        locale: 'de-DE',
        key: 'hint.1',
        spoken: 'Schau unter das Kissen.',
        hash: hashOf('Schau unter das Kissen.'),
      },
    ]);
    expect(plan.untranslated).toEqual([{ locale: 'de-DE', key: 'hint.2' }]);
    expect(plan.leftOver).toEqual([]);
  });

  it('remakes a recording whose file is gone or whose voice changed, even with a matching hash', () => {
    const made = { 'de-DE/story.first_journal': hashOf('Erster Eintrag.') };
    const gone = planVoices({ keys, locales: { 'de-DE': { voice, texts: de } }, made, files: {} });
    const revoiced = planVoices({
      keys,
      locales: { 'de-DE': { voice: 'espeak-ng de 170', texts: de } },
      made,
      files: { 'de-DE': ['story.first_journal.mp3'] },
    });
    for (const plan of [gone, revoiced])
      expect(plan.make.map((job) => job.key)).toContain('story.first_journal');
  });

  it('lists files that name no voiced key, and treats a number as no text', () => {
    const plan = planVoices({
      keys,
      locales: { 'ru-RU': { voice, texts: { 'story.first_journal': 7 } } },
      made: {},
      files: { 'ru-RU': ['hint.9.mp3', 'notes.txt', 'hint.1.mp3'] },
    });
    expect(plan.leftOver).toEqual(['ru-RU/hint.9.mp3', 'ru-RU/notes.txt']);
    expect(plan.untranslated.map((entry) => entry.key)).toEqual(keys);
  });
});
