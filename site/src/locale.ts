export const siteLocales = ['en-US', 'de-DE', 'ru-RU'] as const;
export type SiteLocale = (typeof siteLocales)[number];
export const defaultSiteLocale: SiteLocale = 'en-US';

/** Address parameter through which the site hands a language to its pages and to the web player. */
export const localeParam = 'locale';

function matchTag(tag: string): SiteLocale | undefined {
  const wanted = tag.trim().toLowerCase();
  if (!wanted) return undefined;
  const exact = siteLocales.find((locale) => locale.toLowerCase() === wanted);
  if (exact) return exact;
  const language = wanted.split('-')[0];
  return siteLocales.find((locale) => locale.toLowerCase().split('-')[0] === language);
}

/** The page's language: the address parameter first, then the browser's preferences, then English. */
export function pickLocale(param: string | null, preferred: readonly string[]): SiteLocale {
  for (const tag of [param ?? '', ...preferred]) {
    const match = matchTag(tag);
    if (match) return match;
  }
  return defaultSiteLocale;
}

/** The same address with its locale parameter set, other parameters kept. */
export function withLocale(address: string, locale: SiteLocale, base: string): string {
  const url = new URL(address, base);
  url.searchParams.set(localeParam, locale);
  return url.origin === new URL(base).origin ? url.pathname + url.search + url.hash : url.href;
}
