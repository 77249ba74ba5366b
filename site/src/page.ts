import '@fontsource/lora/400.css';
import '@fontsource/lora/700.css';
import './site.css';
import { chooseLocale, localeParam, openGraphLocales, withLocale, type SiteLocale } from './locale';
import { isTextKey, siteTexts, textAttributes } from './texts';

/** Fills every text and text attribute in the chosen language and keeps that language on the site's own links. */
function applyLocale(locale: SiteLocale): void {
  const texts = siteTexts[locale];
  const text = (key: string | undefined) => (key && isTextKey(key) ? texts[key] : undefined);
  document.documentElement.lang = locale;
  for (const element of document.querySelectorAll<HTMLElement>('[data-text]')) {
    element.textContent = text(element.dataset.text) ?? element.textContent;
  }
  for (const [name, attribute] of Object.entries(textAttributes)) {
    for (const element of document.querySelectorAll<HTMLElement>(`[data-${name}]`)) {
      const value = text(element.dataset[name]);
      if (value !== undefined) element.setAttribute(attribute, value);
    }
  }
  const ogLocales = openGraphLocales(locale);
  for (const element of document.querySelectorAll<HTMLMetaElement>('meta[data-og-locale]')) {
    element.content = ogLocales[Number(element.dataset.ogLocale)] ?? '';
  }
  for (const link of document.querySelectorAll<HTMLAnchorElement>('a[data-keep-locale]')) {
    link.href = withLocale(link.getAttribute('href') ?? '', locale, location.href);
  }
  for (const link of document.querySelectorAll<HTMLAnchorElement>('.lang-switch a[hreflang]')) {
    link.setAttribute('aria-current', String(link.hreflang === locale));
  }
}

function localStore(): Storage | undefined {
  try {
    return window.localStorage;
  } catch {
    return undefined;
  }
}

const param = new URLSearchParams(location.search).get(localeParam);
applyLocale(chooseLocale(param, localStore(), navigator.languages));
