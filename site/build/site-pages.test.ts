import { describe, expect, it } from 'vitest';
import { expandMeta, prefillTexts, sitemapXml } from './site-pages';

describe('prefillTexts', () => {
  it('fills empty text elements in English, escaped, and keeps their attributes', () => {
    const html = '<title data-text="landing.title"></title><a href="/legal/" data-text="site.legal">\n</a>';
    expect(prefillTexts(html)).toBe(
      '<title data-text="landing.title">Wendelmoor — a detective story in one small flat</title>' +
        '<a href="/legal/" data-text="site.legal">Legal notice</a>',
    );
  });

  it('fills the attributes named by text keys and the Open Graph languages, English first', () => {
    const html =
      '<meta property="og:title" data-content="legal.title" />' +
      '<nav data-label="site.languages"></nav>' +
      '<meta property="og:locale" data-og-locale="0" /><meta property="og:locale:alternate" data-og-locale="2" />';
    expect(prefillTexts(html)).toBe(
      '<meta property="og:title" data-content="legal.title" content="Legal notice" />' +
        '<nav data-label="site.languages" aria-label="Language"></nav>' +
        '<meta property="og:locale" data-og-locale="0" content="en_US" />' +
        '<meta property="og:locale:alternate" data-og-locale="2" content="ru_RU" />',
    );
  });

  it('leaves elements that already carry text alone', () => {
    const html = '<p data-text="legal.p1">Own words</p>';
    expect(prefillTexts(html)).toBe(html);
  });

  it('rejects a key the text table lacks', () => {
    expect(() => prefillTexts('<p data-text="landing.nope"></p>')).toThrow('unknown site text landing.nope');
    expect(() => prefillTexts('<img data-alt="landing.nope" />')).toThrow('unknown site text landing.nope');
  });
});

describe('expandMeta', () => {
  it('gives each page the shared head with its own text keys and path', () => {
    const meta = '<title data-text="{page}.title"></title><link rel="canonical" href="%SITE_ORIGIN%{path}" />';
    expect(expandMeta('<head><!--site-meta:privacy:/privacy/--></head>', meta)).toBe(
      '<head><title data-text="privacy.title"></title><link rel="canonical" href="%SITE_ORIGIN%/privacy/" /></head>',
    );
  });
});

describe('sitemapXml', () => {
  it('lists each page under the origin with XML escaping', () => {
    const xml = sitemapXml('https://site.test', ['/', '/a&b/']);
    expect(xml).toContain('<loc>https://site.test/</loc>');
    expect(xml).toContain('<loc>https://site.test/a&amp;b/</loc>');
  });
});
