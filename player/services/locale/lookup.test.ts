import { describe, expect, it } from 'vitest';
import { interfaceTexts } from './interfaceTexts';
import { makeLookup } from './lookup';

const english = {
  'ui.toast.added': 'Added to inventory: {item}',
  'ui.menu.quit': 'Quit',
  'ui.summary': '{found} of {total}',
};

describe('makeLookup', () => {
  it('leaves placeholders without values untouched', () => {
    expect(makeLookup(english, {}).t('ui.toast.added')).toBe('Added to inventory: {item}');
  });

  it.each([
    ['fills a named placeholder', 'Hello {name}', { name: 'Ada' }, 'Hello Ada'],
    ['writes numbers in decimal form', '{found} of {total}', { found: 3, total: 12.5 }, '3 of 12.5'],
    ['fills every occurrence', '{a}/{a}', { a: 'x' }, 'x/x'],
    ['keeps an unfilled one beside a filled one', '{rank}: {rank_text}', { rank: 'A' }, 'A: {rank_text}'],
    ['ignores values no placeholder names', 'Plain', { item: 'key' }, 'Plain'],
    ['keeps braces around capitals', '{Item} {item}', { Item: 'no', item: 'yes' }, '{Item} yes'],
    ['keeps braces around digits', '{1} {x1}', { 1: 'no', x1: 'no' }, '{1} {x1}'],
    ['keeps empty braces', '{} {a}', { a: 'b' }, '{} b'],
    ['does not fill inherited names', '{constructor}', {}, '{constructor}'],
  ])('%s', (_name, text, values, expected) => {
    expect(makeLookup({ k: text }, {}).t('k', values)).toBe(expected);
  });

  it('falls back to the second table, then to the key, listing the key as missing', () => {
    const lookup = makeLookup({ 'ui.menu.quit': 'Beenden' }, english);
    expect(lookup.t('ui.menu.quit')).toBe('Beenden');
    expect(lookup.t('ui.toast.added', { item: 'Schlüssel' })).toBe('Added to inventory: Schlüssel');
    expect(lookup.t('scene.hall.door.say')).toBe('scene.hall.door.say');
    expect(lookup.missing()).toEqual(['ui.toast.added', 'scene.hall.door.say']);
  });

  it('lists a missing key once however often it is looked up', () => {
    const lookup = makeLookup({}, {});
    for (let i = 0; i < 3; i += 1) expect(lookup.t('nowhere.key')).toBe('nowhere.key');
    lookup.t('other.key');
    lookup.t('nowhere.key');
    expect(lookup.missing()).toEqual(['nowhere.key', 'other.key']);
  });

  it('treats a number in a table as an absent text', () => {
    const lookup = makeLookup({ 'ui.menu.quit': 42, 'ui.x': null }, english);
    expect(lookup.t('ui.menu.quit')).toBe('Quit');
    expect(lookup.t('ui.x')).toBe('ui.x');
    expect(lookup.missing()).toEqual(['ui.menu.quit', 'ui.x']);
  });

  it('ignores inherited keys of a table', () => {
    expect(makeLookup({}, {}).t('constructor')).toBe('constructor');
  });

  it('hands out a copy of the missing list', () => {
    const lookup = makeLookup({}, {});
    lookup.t('a');
    lookup.missing().push('b');
    expect(lookup.missing()).toEqual(['a']);
  });
});

describe('interfaceTexts', () => {
  const inUse = [
    'clock',
    'count',
    'date',
    'found',
    'fullscreen',
    'item',
    'mistakes',
    'number',
    'rank',
    'rank_text',
    'score',
    'text',
    'time',
    'total',
  ];

  it('holds the 99 engine texts, all non-empty', () => {
    const entries = Object.entries(interfaceTexts);
    expect(entries).toHaveLength(99);
    expect(entries.filter(([, text]) => text.trim() === '')).toEqual([]);
    expect(entries.filter(([key]) => key !== 'language.name' && !key.startsWith('ui.'))).toEqual([]);
  });

  it('uses only the known placeholders', () => {
    const names = Object.values(interfaceTexts).flatMap((text) =>
      [...text.matchAll(/\{([a-z_]+)\}/g)].map((match) => match[1]),
    );
    expect(names.filter((name) => !inUse.includes(name!))).toEqual([]);
  });

  it('fills the ending summary line by line', () => {
    const summary = makeLookup(interfaceTexts, {}).t('ui.ending.summary', {
      rank: 'Sleuth',
      rank_text: 'Well done.',
      score: 80,
      found: 9,
      total: 12,
      mistakes: 1,
      clock: '21:40',
    });
    expect(summary.split('\n')).toEqual([
      'THE END',
      '',
      'Sleuth',
      '',
      'Well done.',
      '',
      'Score: 80 / 100',
      'Evidence found: 9 of 12',
      'Mistakes: 1',
      'Time on the clock: 21:40',
    ]);
  });
});
