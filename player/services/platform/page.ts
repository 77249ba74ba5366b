// Page details both platform objects share.
import { backgroundProperty } from '../../shared/constants';

/** The browser's preferred languages, or its one language when that list is empty. */
export function preferredLanguages(navigator: Navigator): string[] {
  const languages = [...(navigator.languages ?? [])];
  if (languages.length > 0) return languages;
  return navigator.language ? [navigator.language] : [];
}

/** The current theme's page background, as the style sheet sets it on the root element. */
export function pageBackground(win: Window): string {
  return win.getComputedStyle(win.document.documentElement).getPropertyValue(backgroundProperty).trim();
}

/** Sets the content of the `meta` element with the name, when the page has one. */
export function setMetaContent(document: Document, name: string, content: string): void {
  document.querySelector(`meta[name="${name}"]`)?.setAttribute('content', content);
}

const mobileDevices = /iPhone|iPad|iPod|Android/;

/** Phones and tablets, and touch screens with more than one touch point, offer no full screen or quit. */
export function isMobileHost(navigator: Navigator): boolean {
  return mobileDevices.test(navigator.userAgent) || navigator.maxTouchPoints > 1;
}
