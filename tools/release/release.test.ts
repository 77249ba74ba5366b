import { describe, expect, it } from 'vitest';
import packageJson from '../../package.json';
import { assertShippable, isPlaceholderOrigin, releaseOf } from './release';

describe('releaseOf', () => {
  it.each([
    [{ version: '1.0.7', homepage: 'https://wendelmoor.com' }, undefined, 'https://wendelmoor.com'],
    [{ version: '1.0.7', homepage: 'https://wendelmoor.com/' }, undefined, 'https://wendelmoor.com'],
    [
      { version: '1.0.7', homepage: 'https://wendelmoor.com' },
      'http://127.0.0.1:8080',
      'http://127.0.0.1:8080',
    ],
    [{ version: '1.0.7', homepage: 'https://wendelmoor.com' }, '', 'https://wendelmoor.com'],
  ])('%j with the override %j gives the origin %s', (fields, override, origin) => {
    expect(releaseOf(fields, override)).toEqual({ version: '1.0.7', siteOrigin: origin });
  });

  it.each([
    [{ version: '1.0', homepage: 'https://a.com' }, undefined, 'version "1.0" is not major.minor.patch'],
    [{ homepage: 'https://a.com' }, undefined, 'version undefined is not major.minor.patch'],
    [{ version: '1.0.7' }, undefined, 'homepage undefined is not an origin'],
    [
      { version: '1.0.7', homepage: 'https://a.com/site/' },
      undefined,
      'homepage "https://a.com/site/" is not',
    ],
    [
      { version: '1.0.7', homepage: 'https://a.com' },
      'https://a.com"; x',
      'WENDELMOOR_SITE_ORIGIN "https://a.com\\"; x"',
    ],
  ])('%j with the override %j is refused: %s', (fields, override, message) => {
    expect(() => releaseOf(fields, override)).toThrow(message);
  });
});

describe('a shipping build', () => {
  it.each([
    ['https://wendelmoor.example', true],
    ['https://site.test', true],
    ['http://localhost:5173', true],
    ['https://wendelmoor.invalid', true],
    ['https://www.example.com', true],
    ['https://wendelmoor.com', false],
    ['https://examples.org', false],
  ])('%s is a placeholder: %s', (origin, placeholder) => {
    expect(isPlaceholderOrigin(origin)).toBe(placeholder);
    const check = () => assertShippable({ version: '1.0.7', siteOrigin: origin });
    if (placeholder) expect(check).toThrow(`the site origin ${origin} is a placeholder`);
    else expect(check).not.toThrow();
  });

  it('ships with the version and origin written in package.json', () => {
    const release = releaseOf(packageJson);
    expect(() => assertShippable(release)).not.toThrow();
    expect(release.version).toBe(packageJson.version);
  });
});
