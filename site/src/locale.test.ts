import { describe, expect, it } from 'vitest';
import { pickLocale, withLocale } from './locale';

describe('pickLocale', () => {
  it.each([
    { param: null, preferred: [], expected: 'en-US' },
    { param: 'de-DE', preferred: ['ru-RU'], expected: 'de-DE' },
    { param: 'RU-ru', preferred: [], expected: 'ru-RU' },
    { param: 'de-AT', preferred: [], expected: 'de-DE' },
    { param: 'fr-FR', preferred: ['fr', 'ru'], expected: 'ru-RU' },
    { param: '', preferred: ['de-CH', 'en-US'], expected: 'de-DE' },
    { param: '  ', preferred: ['it', 'xx-'], expected: 'en-US' },
    { param: null, preferred: ['en-GB'], expected: 'en-US' },
  ])('$param with $preferred gives $expected', ({ param, preferred, expected }) => {
    expect(pickLocale(param, preferred)).toBe(expected);
  });
});

describe('withLocale', () => {
  const base = 'https://site.test/legal/';

  it.each([
    { address: '/game/', expected: '/game/?locale=de-DE' },
    { address: '../privacy/?locale=en-US#top', expected: '/privacy/?locale=de-DE#top' },
    { address: '?x=1', expected: '/legal/?x=1&locale=de-DE' },
    { address: 'https://other.test/a', expected: 'https://other.test/a?locale=de-DE' },
  ])('$address', ({ address, expected }) => {
    expect(withLocale(address, 'de-DE', base)).toBe(expected);
  });
});
