import { describe, expect, it } from 'vitest';
import { chooseLocale, matchLocale } from './match';

const shipped = ['ru-RU', 'en-US', 'de-DE'];

describe('matchLocale', () => {
  it.each([
    [['de-AT', 'en-GB'], 'de-DE'],
    [['EN-gb'], 'en-US'],
    [['ru'], 'ru-RU'],
    [['pt-BR'], undefined],
    [['pt-BR', 'ru-UA'], 'ru-RU'],
    [['en-US', 'de-DE'], 'en-US'],
    [['de-de'], 'de-DE'],
    [['DE'], 'de-DE'],
    [[], undefined],
    [[''], undefined],
  ])('%j gives %s', (candidates, expected) => {
    expect(matchLocale(candidates, shipped)).toBe(expected);
  });

  it('takes the first code in sorted order that shares the primary tag', () => {
    expect(matchLocale(['en-AU'], ['en-US', 'en-GB'])).toBe('en-GB');
  });

  it('prefers an exact code to an earlier code of the same language', () => {
    expect(matchLocale(['en-US'], ['en-GB', 'en-US'])).toBe('en-US');
  });
});

describe('chooseLocale', () => {
  it.each([
    ['preferred primary tag', '', undefined, ['de-AT', 'en-GB'], 'de-DE'],
    ['preferred mixed case', '', undefined, ['EN-gb'], 'en-US'],
    ['unknown preferred language', '', undefined, ['pt-BR'], 'en-US'],
    ['preferred short tag', '', undefined, ['ru'], 'ru-RU'],
    ['stored code that is not exact', '', 'de', ['ru-RU'], 'ru-RU'],
    ['stored exact code over preferred', '', 'de-DE', ['ru-RU'], 'de-DE'],
    ['stored non-text', '', 7, ['ru-RU'], 'ru-RU'],
    ['handed over short tag', 'ru', 'de-DE', ['en-US'], 'ru-RU'],
    ['handed over unknown language', 'fr', 'de-DE', ['en-US'], 'de-DE'],
    ['handed over empty', '', undefined, [], 'en-US'],
    ['nothing at all', '', undefined, [], 'en-US'],
  ])('%s', (_name, handedOver, stored, preferred, expected) => {
    expect(chooseLocale(shipped, handedOver, stored, preferred)).toBe(expected);
  });
});
