// Picking a locale from language tags.
import { defaultLocale } from '../../shared/constants';

function primaryTag(tag: string): string {
  const dash = tag.indexOf('-');
  return (dash < 0 ? tag : tag.slice(0, dash)).toLowerCase();
}

/**
 * The available code matching the first candidate that matches any: an exact code
 * (case matters), else the first code in sorted order with the same primary tag.
 */
export function matchLocale(candidates: readonly string[], available: readonly string[]): string | undefined {
  const codes = [...available].sort();
  for (const candidate of candidates) {
    if (codes.includes(candidate)) return candidate;
    const primary = primaryTag(candidate);
    const match = codes.find((code) => primaryTag(code) === primary);
    if (match !== undefined) return match;
  }
  return undefined;
}

/**
 * The locale to start with: a handed-over language when it matches, else a stored code that is
 * exactly available (never matched by primary tag), else the user's preferred languages, else English.
 */
export function chooseLocale(
  available: readonly string[],
  handedOver: string,
  stored: unknown,
  preferred: readonly string[],
): string {
  const handed = handedOver === '' ? undefined : matchLocale([handedOver], available);
  if (handed !== undefined) return handed;
  if (typeof stored === 'string' && available.includes(stored)) return stored;
  return matchLocale(preferred, available) ?? defaultLocale;
}
