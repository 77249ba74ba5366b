import { describe, expect, test } from 'vitest';
import { byteRange, cacheName, keptOnFirstUse, readMessage, staleCaches } from './cachePlan';

describe('the caches of builds', () => {
  test('only the player caches of other builds are stale', () => {
    const names = [cacheName('old'), cacheName('new'), 'someone-else', cacheName('older')];
    expect(staleCaches(names, 'new')).toEqual([cacheName('old'), cacheName('older')]);
  });

  test.each([
    ['https://game.example/assets/hall-Ab12.webp', true],
    ['https://game.example/assets/voice/de-DE/hint.1-Ab12.mp3', true],
    ['https://game.example/game/sw.js', false],
    ['https://game.example/robots.txt', false],
    ['https://elsewhere.example/assets/hall-Ab12.webp', false],
  ])('%s is kept on first use: %s', (url, kept) => {
    expect(keptOnFirstUse(new URL(url), 'https://game.example')).toBe(kept);
  });
});

describe('messages from the page', () => {
  test.each([
    [{ type: 'take-over' }, { type: 'take-over' }],
    [
      { type: 'keep', urls: ['/assets/a.webp'] },
      { type: 'keep', urls: ['/assets/a.webp'] },
    ],
    [{ type: 'keep', urls: [1] }, undefined],
    [{ type: 'keep' }, undefined],
    [{ type: 'erase-everything' }, undefined],
    ['take-over', undefined],
    [null, undefined],
  ])('%j reads as %j', (data, message) => {
    expect(readMessage(data)).toEqual(message);
  });
});

describe('ranges of a kept file', () => {
  test.each([
    ['bytes=0-', 100, { first: 0, last: 99 }],
    ['bytes=10-19', 100, { first: 10, last: 19 }],
    ['bytes=90-500', 100, { first: 90, last: 99 }],
    ['bytes=-30', 100, { first: 70, last: 99 }],
    ['bytes=-300', 100, { first: 0, last: 99 }],
    ['BYTES = 5 - 6', 100, { first: 5, last: 6 }],
    ['bytes=100-', 100, 'unsatisfiable'],
    ['bytes=-0', 100, 'unsatisfiable'],
    ['bytes=0-', 0, 'unsatisfiable'],
    ['bytes=20-10', 100, 'whole'],
    ['bytes=0-1,5-6', 100, 'whole'],
    ['bytes=-', 100, 'whole'],
    ['items=0-1', 100, 'whole'],
    ['', 100, 'whole'],
  ])('%s of %i bytes is %j', (header, size, range) => {
    expect(byteRange(header, size)).toEqual(range);
  });
});
