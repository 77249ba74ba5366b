import { describe, expect, it } from 'vitest';
import { localisedLink, storeReviewAddress } from './links';

describe('localisedLink', () => {
  it.each([
    ['', 'ru-RU', ''],
    ['https://wendelmoor.example/privacy', 'ru-RU', 'https://wendelmoor.example/privacy?locale=ru-RU'],
    [
      'https://wendelmoor.example/legal?locale=de-DE&x=1',
      'en-US',
      'https://wendelmoor.example/legal?locale=en-US&x=1',
    ],
    [
      'https://wendelmoor.example/legal?x=1#terms',
      'de-DE',
      'https://wendelmoor.example/legal?x=1&locale=de-DE#terms',
    ],
    ['../privacy/', 'ru-RU', '../privacy/?locale=ru-RU'],
  ])('%s in %s gives %s', (address, locale, expected) => {
    expect(localisedLink(address, locale)).toBe(expected);
  });
});

describe('storeReviewAddress', () => {
  const hosts = { play: 'play.example', appStore: 'apps.example' };
  const stores = { play: 'com.example.wendel', appStore: '123456', microsoft: '9N/X Y' };

  it.each([
    ['direct', stores, ''],
    ['web', stores, ''],
    ['microsoft-store', stores, 'ms-windows-store://review/?ProductId=9N%2FX%20Y'],
    ['microsoft-store', { play: 'x' }, ''],
    ['microsoft-store', undefined, ''],
    ['microsoft-store', { microsoft: '' }, ''],
    ['play', stores, 'https://play.example/store/apps/details?id=com.example.wendel'],
    ['app-store', stores, 'https://apps.example/app/id123456?action=write-review'],
    ['mac-app-store', stores, 'macappstore://apps.example/app/id123456?action=write-review'],
    ['constructor', stores, ''],
  ])('channel %s gives %s', (channel, table, expected) => {
    expect(storeReviewAddress(channel, table, hosts)).toBe(expected);
  });

  it('uses the built-in store hosts by default', () => {
    expect(storeReviewAddress('play', { play: 'a.b' })).toMatch(
      /^https:\/\/[^/]+\/store\/apps\/details\?id=a\.b$/,
    );
  });
});
