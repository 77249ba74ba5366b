import { describe, expect, it } from 'vitest';
import { evidenceOf, peopleOf } from './casefile';
import { fixtureGame, makeGame, makeState } from '../../tests/fixtures';

describe('evidenceOf', () => {
  it('lists every entry in order, found while its flag is set', () => {
    expect(evidenceOf(fixtureGame, makeState({ flags: ['safe_open'] }))).toEqual([
      { flag: 'key_clean', name: 'Engraved key', text: 'Four digits under the tarnish.', found: false },
      { flag: 'safe_open', name: 'Open safe', text: 'The spoon lay inside.', found: true },
    ]);
  });

  it('is empty without evidence', () => {
    expect(evidenceOf(makeGame(), makeState())).toEqual([]);
  });
});

describe('peopleOf', () => {
  it.each([
    [[], [], ['pratt'], ''],
    [[], ['letter'], ['pratt', 'j'], ''],
    [['safe_open'], ['letter'], ['pratt', 'j'], 'J. knew the safe code.'],
  ])('flags %j, inventory %j', (flags, inventory, ids, extra) => {
    const people = peopleOf(fixtureGame, makeState({ flags, inventory }));
    expect(people.map((person) => person.id)).toEqual(ids);
    expect(people.every((person) => person.extra === (person.id === 'j' ? extra : ''))).toBe(true);
  });

  it('gives the view fields only', () => {
    expect(peopleOf(fixtureGame, makeState())).toEqual([
      { id: 'pratt', name: 'Mrs Pratt', role: 'Client', text: 'Owns the spoon.', extra: '' },
    ]);
  });
});
