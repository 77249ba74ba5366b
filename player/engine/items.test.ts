import { describe, expect, it } from 'vitest';
import { itemView } from './items';
import { fixtureGame, makeState } from '../../tests/fixtures';
import keyIcon from '../../tests/fixtures/assets/key.webp';
import wetTowelIcon from '../../tests/fixtures/assets/towel-wet.webp';

describe('itemView', () => {
  it.each([
    [[], { desc: 'A tarnished little key.', icon: keyIcon }],
    [['key_clean'], { desc: 'Polished, it shows an engraving: 1234.', icon: keyIcon }],
    [['safe_open', 'key_clean'], { desc: 'It opened nothing; the code did.', icon: keyIcon }],
  ])('takes the first variant that holds, with flags %j', (flags, expected) => {
    expect(itemView(fixtureGame, makeState({ flags }), 'key')).toEqual({
      id: 'key',
      name: 'Small key',
      pages: [],
      ...expected,
    });
  });

  it('replaces only the fields the variant has; the name never varies', () => {
    expect(itemView(fixtureGame, makeState({ flags: ['towel_wet'] }), 'towel')).toEqual({
      id: 'towel',
      name: 'Tea towel',
      desc: 'A damp tea towel.',
      icon: wetTowelIcon,
      pages: [],
    });
    expect(itemView(fixtureGame, makeState(), 'letter').pages).toEqual(['doc:letter']);
  });

  it.each(['ghost', 'constructor'])('fails for the unknown item %j', (id) => {
    expect(() => itemView(fixtureGame, makeState(), id)).toThrow(`unknown item ${id}`);
  });
});
