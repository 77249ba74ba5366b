import { describe, expect, it } from 'vitest';
import { makeState } from '../../../tests/fixtures';
import { wantedTip, type TipSituation } from './tips';

const entry = (key: string) => ({ ticks: 0, key });

const base: TipSituation = {
  enabled: true,
  paused: false,
  screen: 'play',
  opening: false,
  modalOpen: false,
  windowHeight: 900,
  state: makeState(),
  dismissed: [],
};

describe('wantedTip', () => {
  it.each<[string, Partial<TipSituation>, string | undefined]>([
    ['a new game', {}, 'look'],
    ['look dismissed, nothing taken', { dismissed: ['look'] }, undefined],
    [
      'look dismissed, an item taken',
      { dismissed: ['look'], state: makeState({ inventory: ['a'] }) },
      'inventory',
    ],
    ['an item taken, look not dismissed', { state: makeState({ inventory: ['a'] }) }, 'look'],
    [
      'one journal entry',
      { dismissed: ['look', 'inventory'], state: makeState({ journal: [entry('j1')] }) },
      undefined,
    ],
    [
      'two journal entries',
      { dismissed: ['look', 'inventory'], state: makeState({ journal: [entry('j1'), entry('j2')] }) },
      'hint',
    ],
    [
      'hint before inventory when nothing is held',
      { dismissed: ['look'], state: makeState({ journal: [entry('j1'), entry('j2')] }) },
      'hint',
    ],
    ['all dismissed', { dismissed: ['look', 'inventory', 'hint'] }, undefined],
    ['tips off', { enabled: false }, undefined],
    ['a clip playing', { paused: true }, undefined],
    ['the title screen', { screen: 'title' }, undefined],
    ['the opening film to come', { opening: true }, undefined],
    ['a dialog open', { modalOpen: true }, undefined],
    ['a window 600 px tall', { windowHeight: 600 }, undefined],
    ['a window 601 px tall', { windowHeight: 601 }, 'look'],
  ])('%s: %s', (_case, changes, tip) => {
    expect(wantedTip({ ...base, ...changes })).toBe(tip);
  });
});
