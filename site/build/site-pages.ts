import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { defaultSiteLocale } from '../src/locale';
import { isTextKey, siteTexts } from '../src/texts';

export interface SitePagesOptions {
  /** Folder of the site sources (holds partials/). */
  root: string;
  /** Public origin of the web site, without a trailing "/". */
  origin: string;
  /** Address of the desktop download. */
  downloadUrl: string;
  /** Paths of the pages listed in the sitemap, each beginning and ending with "/". */
  sitemapPaths: readonly string[];
}

function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

/** Writes the English texts into every empty [data-text] element, so the pages read well without scripts. */
export function prefillTexts(html: string): string {
  const english = siteTexts[defaultSiteLocale];
  return html.replace(
    /(<(\w+)\b[^>]*\bdata-text="([\w.]+)"[^>]*>)\s*(<\/\2>)/g,
    (whole, open: string, _tag: string, key: string, close: string) => {
      if (!isTextKey(key)) throw new Error(`unknown site text ${key}`);
      return open + escapeHtml(english[key]) + close;
    },
  );
}

export function robotsTxt(origin: string): string {
  return `User-agent: *\nAllow: /\n\nSitemap: ${origin}/sitemap.xml\n`;
}

export function sitemapXml(origin: string, paths: readonly string[]): string {
  const urls = paths.map((path) => `  <url><loc>${escapeHtml(origin + path)}</loc></url>`).join('\n');
  return `<?xml version="1.0" encoding="UTF-8"?>\n<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n${urls}\n</urlset>\n`;
}

/** Shared header and footer, English texts, build settings in the pages, plus robots.txt and sitemap.xml. */
export function sitePages(options: SitePagesOptions): Plugin {
  const partial = (name: string) => readFileSync(resolve(options.root, 'partials', `${name}.html`), 'utf8').trim();
  return {
    name: 'wendel-site-pages',
    transformIndexHtml: {
      order: 'pre',
      handler(html) {
        const filled = html
          .replace('<!--site-header-->', partial('header'))
          .replace('<!--site-footer-->', partial('footer'))
          .replaceAll('%SITE_ORIGIN%', options.origin)
          .replaceAll('%DOWNLOAD_URL%', options.downloadUrl);
        return prefillTexts(filled);
      },
    },
    generateBundle() {
      this.emitFile({ type: 'asset', fileName: 'robots.txt', source: robotsTxt(options.origin) });
      this.emitFile({
        type: 'asset',
        fileName: 'sitemap.xml',
        source: sitemapXml(options.origin, options.sitemapPaths),
      });
    },
  };
}
