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

/** Where the visitor's last language choice is kept in the browser. */
export const rememberedLocaleKey = 'wendel.site.locale';

type LocaleStore = Pick<Storage, 'getItem' | 'setItem'>;

/**
 * The language asked for in the address, remembered for the next visit; without one, the language
 * remembered from an earlier visit, else the browser's. A browser that refuses storage only forgets.
 */
export function chooseLocale(
  param: string | null,
  store: LocaleStore | undefined,
  preferred: readonly string[],
): SiteLocale {
  const asked = matchTag(param ?? '');
  if (asked) {
    try {
      store?.setItem(rememberedLocaleKey, asked);
    } catch {
      // Storage full or blocked: the choice holds for this page only.
    }
    return asked;
  }
  let remembered: string | null = null;
  try {
    remembered = store?.getItem(rememberedLocaleKey) ?? null;
  } catch {
    // Storage blocked: fall back to the browser's languages.
  }
  return pickLocale(remembered, preferred);
}

/** The Open Graph form of a language tag ("de_DE"), first the page's own, then the others. */
export function openGraphLocales(locale: SiteLocale): string[] {
  return [locale, ...siteLocales.filter((other) => other !== locale)].map((tag) => tag.replace('-', '_'));
}

/** The same address with its locale parameter set, other parameters kept. */
export function withLocale(address: string, locale: SiteLocale, base: string): string {
  const url = new URL(address, base);
  url.searchParams.set(localeParam, locale);
  return url.origin === new URL(base).origin ? url.pathname + url.search + url.hash : url.href;
}
