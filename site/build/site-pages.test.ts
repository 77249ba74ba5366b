import { describe, expect, it } from 'vitest';
import { prefillTexts, sitemapXml } from './site-pages';

describe('prefillTexts', () => {
  it('fills empty text elements in English, escaped, and keeps their attributes', () => {
    const html = '<title data-text="landing.title"></title><a href="/legal/" data-text="site.legal">\n</a>';
    expect(prefillTexts(html)).toBe(
      '<title data-text="landing.title">Wendelmoor — a detective game</title>' +
        '<a href="/legal/" data-text="site.legal">Legal notice</a>',
    );
  });

  it('leaves elements that already carry text alone', () => {
    const html = '<p data-text="legal.p1">Own words</p>';
    expect(prefillTexts(html)).toBe(html);
  });

  it('rejects a key the text table lacks', () => {
    expect(() => prefillTexts('<p data-text="landing.nope"></p>')).toThrow('unknown site text landing.nope');
  });
});

describe('sitemapXml', () => {
  it('lists each page under the origin with XML escaping', () => {
    const xml = sitemapXml('https://site.test', ['/', '/a&b/']);
    expect(xml).toContain('<loc>https://site.test/</loc>');
    expect(xml).toContain('<loc>https://site.test/a&amp;b/</loc>');
  });
});
