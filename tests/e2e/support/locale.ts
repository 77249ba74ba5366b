// What a page shows in a language: its visible texts measured against the locale tables, the
// controls whose text spills out of them, and the texts a system face draws in place of the game's.
import type { Page } from 'playwright-core';
import type { Automation } from 'lumo/runtime/dev';
import { locales, untranslated } from '../../../games/wendel/locales';
import { englishTexts } from '../../../games/wendel/locales/english';
import { drive, type AnyPage } from './driver';

/** The trimmed text of every visible text node, in document order. */
export function visibleTexts(page: AnyPage): Promise<string[]> {
  return drive(page).evaluate(() => {
    const texts: string[] = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
      const text = node.textContent?.trim() ?? '';
      const parent = node.parentElement;
      if (text === '' || parent === null || ['SCRIPT', 'STYLE', 'TEMPLATE'].includes(parent.tagName))
        continue;
      if (!parent.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      const box = parent.getBoundingClientRect();
      if (box.width > 0 && box.height > 0) texts.push(text);
    }
    return texts;
  });
}

function escaped(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** A table value as a pattern: each `{placeholder}` stands for any text. */
function pattern(value: string): RegExp {
  return new RegExp(
    `^${value
      .trim()
      .split(/\{\w+\}/)
      .map(escaped)
      .join('[^]+?')}$`,
  );
}

/**
 * Judges shown texts against the active table: a text is the table's when it is one of its
 * values (placeholders filled in), a name both languages share, one of the fixed texts (language
 * names, key caps), or carries no letters. Answers every other text, marked when it is English.
 */
export function textJudge(
  table: Record<string, string>,
  english: Record<string, string>,
  shared: Iterable<string>,
  fixed: Iterable<string>,
) {
  const values = new Set(Object.values(table).map((value) => value.trim()));
  const templates = Object.values(table)
    .filter((value) => /\{\w+\}/.test(value))
    .map(pattern);
  const allowed = new Set([...shared, ...fixed]);
  const englishValues = new Set(Object.values(english).map((value) => value.trim()));
  const belongs = (text: string) =>
    values.has(text) ||
    allowed.has(text) ||
    !/\p{L}/u.test(text) ||
    templates.some((template) => template.test(text));
  return (texts: string[]): string[] =>
    texts
      .filter((text) => !belongs(text))
      .map((text) => (englishValues.has(text) ? `English: ${text}` : `not in the table: ${text}`));
}

// Shown as they are in every language: the language list's names and the shortcut keys' caps.
const fixedTexts = ['Deutsch', 'English', 'Русский', 'F11', 'Esc', 'H', 'J'];

/** The documents' literal blocks: printed numbers and codes that read the same in every language. */
function literalTexts(page: AnyPage): Promise<string[]> {
  return drive(page).evaluate(() => {
    const found: string[] = [];
    const visit = (value: unknown): void => {
      if (typeof value !== 'object' || value === null) return;
      for (const [name, inner] of Object.entries(value)) {
        if (name === 'literal' && typeof inner === 'string') found.push(inner);
        else visit(inner);
      }
    };
    visit((window.lumo as Automation).game().documents);
    return found;
  });
}

let english: Promise<Record<string, string>> | undefined;

/** The texts of Wendelmoor's page that are not the locale's: English ones, or ones no table holds. */
export async function strayTexts(page: AnyPage, locale: string): Promise<string[]> {
  english ??= englishTexts();
  const englishTable = await english;
  const table = locale === 'en-US' ? englishTable : locales[locale]!;
  const fixed = [...fixedTexts, ...(await literalTexts(page))];
  return textJudge(table, englishTable, untranslated, fixed)(await visibleTexts(page));
}

/** Buttons, tabs and labels whose text is wider or taller than their box, with that text. */
export function overflowingControls(page: Page): Promise<string[]> {
  return page.evaluate(() =>
    Array.from(
      document.querySelectorAll<HTMLElement>('button, [role="tab"], [role="option"], label, .lumo-title'),
    )
      .filter((element) => element.checkVisibility({ visibilityProperty: true }))
      .filter(
        (element) =>
          element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1,
      )
      .map(
        (element) =>
          `${element.tagName.toLowerCase()} "${element.textContent?.trim() ?? ''}" ` +
          `${element.scrollWidth}x${element.scrollHeight} in ${element.clientWidth}x${element.clientHeight}`,
      ),
  );
}

/**
 * The texts drawn, wholly or in part, with a face the page did not load: a system fallback standing
 * in for characters the game's faces lack. Each as "text: face".
 */
export async function systemFaceTexts(page: Page): Promise<string[]> {
  const marked = await page.evaluate(() => {
    let count = 0;
    for (const element of document.body.querySelectorAll<HTMLElement | SVGElement>('*')) {
      const own = Array.from(element.childNodes)
        .filter((child) => child.nodeType === Node.TEXT_NODE)
        .map((child) => child.textContent ?? '')
        .join('');
      if (!/\p{L}/u.test(own)) continue;
      if (!element.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      element.setAttribute('data-face-probe', '');
      count++;
    }
    return count;
  });
  if (marked === 0) throw new Error('no text on the page to look at');
  const cdp = await page.context().newCDPSession(page);
  try {
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeIds } = await cdp.send('DOM.querySelectorAll', {
      nodeId: root.nodeId,
      selector: '[data-face-probe]',
    });
    const found: string[] = [];
    for (const nodeId of nodeIds) {
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      const system = fonts.filter((font) => !font.isCustomFont && font.glyphCount > 0);
      if (system.length === 0) continue;
      const { outerHTML } = await cdp.send('DOM.getOuterHTML', { nodeId });
      const text = outerHTML
        .replace(/<[^>]*>/g, '')
        .trim()
        .slice(0, 60);
      found.push(`${text}: ${system.map((font) => font.familyName).join(', ')}`);
    }
    return found;
  } finally {
    await cdp.detach();
    await page.evaluate(() => {
      for (const element of document.querySelectorAll('[data-face-probe]')) {
        element.removeAttribute('data-face-probe');
      }
    });
  }
}
