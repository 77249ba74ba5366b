import { describe, expect, it } from 'vitest';
import { chooseLocale, openGraphLocales, pickLocale, rememberedLocaleKey, withLocale } from './locale';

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

describe('chooseLocale', () => {
  const storeWith = (entries: Record<string, string> = {}) => {
    const stored = new Map(Object.entries(entries));
    return {
      stored,
      getItem: (key: string) => stored.get(key) ?? null,
      setItem: (key: string, value: string) => void stored.set(key, value),
    };
  };

  it('follows the browser on a first visit and writes nothing', () => {
    const store = storeWith();
    expect(chooseLocale(null, store, ['ru', 'en'])).toBe('ru-RU');
    expect(store.stored.size).toBe(0);
  });

  it('remembers a language asked for in the address and prefers it over the browser later', () => {
    const store = storeWith();
    expect(chooseLocale('de-AT', store, ['ru-RU'])).toBe('de-DE');
    expect(store.stored.get(rememberedLocaleKey)).toBe('de-DE');
    expect(chooseLocale(null, store, ['ru-RU'])).toBe('de-DE');
  });

  it('ignores an unknown language in the address and keeps the remembered one', () => {
    const store = storeWith({ [rememberedLocaleKey]: 'ru-RU' });
    expect(chooseLocale('fr-FR', store, ['de-DE'])).toBe('ru-RU');
    expect(store.stored.get(rememberedLocaleKey)).toBe('ru-RU');
  });

  it('still chooses when the browser refuses or lacks storage', () => {
    const refusing = {
      getItem: () => {
        throw new Error('SecurityError');
      },
      setItem: () => {
        throw new Error('QuotaExceededError');
      },
    };
    expect(chooseLocale('ru-RU', refusing, ['de-DE'])).toBe('ru-RU');
    expect(chooseLocale(null, refusing, ['de-DE'])).toBe('de-DE');
    expect(chooseLocale(null, undefined, [])).toBe('en-US');
  });
});

describe('openGraphLocales', () => {
  it('names the page language first, then the others', () => {
    expect(openGraphLocales('de-DE')).toEqual(['de_DE', 'en_US', 'ru_RU']);
  });
});
