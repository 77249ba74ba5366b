import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Plugin } from 'vite';
import { megabytes, readDownloads, type DownloadFile } from './downloads';
import { defaultSiteLocale, openGraphLocales } from '../src/locale';
import { isTextKey, siteTexts, textAttributes } from '../src/texts';

export interface SitePagesOptions {
  /** Folder of the site sources (holds partials/). */
  root: string;
  /** Public origin of the web site, without a trailing "/". */
  origin: string;
  /** The desktop downloads: their folder on the site, the Debian package and the single executable,
   *  measured from the built files in `folder` when they are there. */
  downloads: { base: string; folder: string; package: string; single: string };
  /** Application identifier of the desktop build, which names its data folder. */
  appId: string;
  /** The Debian packages the desktop build needs at run time. */
  runtimePackages: readonly string[];
  /** Paths of the pages listed in the sitemap, each beginning and ending with "/". */
  sitemapPaths: readonly string[];
}

function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function englishText(key: string): string {
  if (!isTextKey(key)) throw new Error(`unknown site text ${key}`);
  return escapeHtml(siteTexts[defaultSiteLocale][key]);
}

/**
 * Writes the English texts into every empty [data-text] element and every attribute named by a
 * data-content, data-alt or data-label key, so the pages read well without scripts and to link previews.
 */
export function prefillTexts(html: string): string {
  const [ownLocale, ...otherLocales] = openGraphLocales(defaultSiteLocale);
  return html
    .replace(
      /(<(\w+)\b[^>]*\bdata-text="([\w.]+)"[^>]*>)\s*(<\/\2>)/g,
      (_whole, open: string, _tag: string, key: string, close: string) => open + englishText(key) + close,
    )
    .replace(
      /\bdata-(content|alt|label)="([\w.]+)"/g,
      (whole, name: keyof typeof textAttributes, key: string) => `${whole} ${textAttributes[name]}="${englishText(key)}"`,
    )
    .replace(/\bdata-og-locale="(\d)"/g, (whole, index: string) => {
      const locale = index === '0' ? ownLocale : otherLocales[Number(index) - 1];
      return `${whole} content="${locale ?? ''}"`;
    });
}

/** The shared head of a page from the marker `<!--site-meta:<text prefix>:<path>-->`. */
export function expandMeta(html: string, meta: string): string {
  return html.replace(/<!--site-meta:(\w+):(\/[\w/]*)-->/g, (_whole, page: string, path: string) =>
    meta.replaceAll('{page}', page).replaceAll('{path}', path),
  );
}

export function robotsTxt(origin: string): string {
  return `User-agent: *\nAllow: /\n\nSitemap: ${origin}/sitemap.xml\n`;
}

export function sitemapXml(origin: string, paths: readonly string[]): string {
  const urls = paths.map((path) => `  <url><loc>${escapeHtml(origin + path)}</loc></url>`).join('\n');
  return `<?xml version="1.0" encoding="UTF-8"?>\n<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n${urls}\n</urlset>\n`;
}

/** A download's link with its size and SHA-256 sum; without them when the build did not find the file. */
export function downloadLink(file: DownloadFile, action: string): string {
  const link = `<a href="${escapeHtml(file.url)}" download data-action="${action}">${escapeHtml(file.name)}</a>`;
  if (!file.facts) return link;
  return (
    `${link} <span class="file-facts">${megabytes(file.facts.bytes)} <span data-text="landing.megabytes"></span>` +
    ` · SHA-256 <code>${file.facts.sha256}</code></span>`
  );
}

/** Shared header and footer, English texts, build settings in the pages, plus robots.txt and sitemap.xml. */
export function sitePages(options: SitePagesOptions): Plugin {
  const partial = (name: string) => readFileSync(resolve(options.root, 'partials', `${name}.html`), 'utf8').trim();
  const { base, folder, package: packageName, single } = options.downloads;
  let downloads: Promise<DownloadFile[]> | undefined;
  return {
    name: 'wendel-site-pages',
    buildStart() {
      downloads = readDownloads(folder, [packageName, single], base).then(({ files, missing }) => {
        for (const path of missing) {
          this.warn(`${path} is not built: the download section shows no size or SHA-256 sum for it (scripts/package builds it)`);
        }
        return files;
      });
    },
    transformIndexHtml: {
      order: 'pre',
      async handler(html) {
        const [packageFile, singleFile] = (await downloads) ?? [];
        if (!packageFile || !singleFile) throw new Error('the downloads were not read');
        const filled = expandMeta(html, partial('meta'))
          .replace('<!--site-header-->', partial('header'))
          .replace('<!--site-footer-->', partial('footer'))
          .replaceAll('%SITE_ORIGIN%', options.origin)
          .replaceAll('%PACKAGE_URL%', escapeHtml(packageFile.url))
          .replaceAll('%PACKAGE_FILE%', escapeHtml(packageFile.name))
          .replaceAll('%PACKAGE_LINK%', downloadLink(packageFile, 'download-package'))
          .replaceAll('%DOWNLOAD_LINK%', downloadLink(singleFile, 'download-single'))
          .replaceAll('%DOWNLOAD_FILE%', escapeHtml(singleFile.name))
          .replaceAll('%APP_ID%', escapeHtml(options.appId))
          .replaceAll('%INSTALL_COMMAND%', escapeHtml(`sudo apt install ${options.runtimePackages.join(' ')}`));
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
