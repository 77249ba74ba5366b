import './site.css';
import { localeParam, pickLocale, withLocale, type SiteLocale } from './locale';
import { isTextKey, siteTexts } from './texts';

/** Fills every [data-text] element in the chosen language and keeps that language on the site's own links. */
function applyLocale(locale: SiteLocale): void {
  const texts = siteTexts[locale];
  document.documentElement.lang = locale.split('-')[0] ?? 'en';
  for (const element of document.querySelectorAll<HTMLElement>('[data-text]')) {
    const key = element.dataset.text ?? '';
    if (isTextKey(key)) element.textContent = texts[key];
  }
  for (const link of document.querySelectorAll<HTMLAnchorElement>('a[data-keep-locale]')) {
    link.href = withLocale(link.getAttribute('href') ?? '', locale, location.href);
  }
  for (const link of document.querySelectorAll<HTMLAnchorElement>('.lang-switch a[hreflang]')) {
    link.setAttribute('aria-current', String(link.hreflang === locale));
  }
}

const param = new URLSearchParams(location.search).get(localeParam);
applyLocale(pickLocale(param, navigator.languages));
