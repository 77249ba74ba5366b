import { describe, expect, it } from 'vitest';
import { preferredLanguages } from './page';

describe('preferredLanguages', () => {
  it.each([
    [['de-AT', 'en-GB'], 'de-AT', ['de-AT', 'en-GB']],
    [[], 'ru-RU', ['ru-RU']],
    [undefined, 'ru-RU', ['ru-RU']],
    [[], '', []],
  ])('languages %j with language %s give %j', (languages, language, expected) => {
    expect(preferredLanguages({ languages, language } as unknown as Navigator)).toEqual(expected);
  });
});
