import { describe, expect, it } from 'vitest';
import { askerOf, askersOf, availableMembers } from './party';
import type { Party, PartyParams, PartyTopic } from './types';
import { makeState } from '../../tests/fixtures';

const party: Party = {
  lead: 'ann',
  members: {
    bob: { portrait: '/bob.webp', if: ['bob_here'] },
    ann: { portrait: '/ann.webp', if: ['never'] },
    cy: { portrait: '/cy.webp' },
  },
  flavours: { rude: 'bob', kind: 'cy', ghostly: 'zed' },
};

describe('availableMembers', () => {
  it.each([
    [{}, [], ['ann', 'cy']],
    [{}, ['bob_here'], ['bob', 'ann', 'cy']],
    [{ present: ['bob'] }, ['bob_here'], ['bob', 'ann']],
    [{ present: ['bob'] }, [], ['ann']],
    [{ present: [] }, ['bob_here'], ['ann']],
  ])('params %j, flags %j', (params: PartyParams, flags, members) => {
    expect(availableMembers(party, params, makeState({ flags }))).toEqual(members);
  });
});

describe('askerOf', () => {
  it.each([
    [{ by: 'cy' }, [], 'cy'],
    [{ by: 'bob' }, [], 'ann'],
    [{ by: 'bob' }, ['bob_here'], 'bob'],
    [{ flavour: 'kind' }, [], 'cy'],
    [{ flavour: 'rude' }, [], 'ann'],
    [{ flavour: 'ghostly' }, [], 'ann'],
    [{ flavour: 'unknown' }, [], 'ann'],
    [{ flavour: 'constructor' }, [], 'ann'],
    [{ by: 'cy', flavour: 'rude' }, ['bob_here'], 'cy'],
    [{}, [], 'ann'],
  ])('topic %j with flags %j', (topic: PartyTopic, flags, asker) => {
    expect(askerOf(party, {}, topic, makeState({ flags }))).toBe(asker);
  });

  it('lets only present members ask', () => {
    expect(askerOf(party, { present: ['bob'] }, { by: 'cy' }, makeState())).toBe('ann');
  });
});

describe('askersOf', () => {
  it('lists distinct askers in order of first appearance', () => {
    const params = { topics: [{}, { flavour: 'kind' }, { by: 'ann' }, { by: 'cy' }, { by: 'bob' }] };
    expect(askersOf(party, params, makeState())).toEqual(['ann', 'cy']);
    expect(askersOf(party, params, makeState({ flags: ['bob_here'] }))).toEqual(['ann', 'cy', 'bob']);
    expect(askersOf(party, {}, makeState())).toEqual([]);
  });
});
