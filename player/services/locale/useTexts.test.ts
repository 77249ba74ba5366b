// @vitest-environment happy-dom
import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, nextTick, shallowRef } from 'vue';
import { availableLocales, localeTables } from './tables';
import { textSourceKey, useTexts, type TextSource } from './useTexts';

const strings = { 'language.name': 'English', 'ui.menu.quit': 'Quit', 'ui.toast.added': 'Added: {item}' };
const locales = {
  'ru-RU': { 'language.name': 'Русский', 'ui.menu.quit': 'Выйти' },
  'de-DE': { 'language.name': 'Deutsch', 'ui.menu.quit': 'Beenden' },
  'fr-FR': { 'ui.menu.quit': 'Quitter' },
};

function makeSource(code = 'en-US') {
  const locale = shallowRef(code);
  return { locale, strings, locales } satisfies TextSource;
}

describe('available locales', () => {
  it('lists every table sorted by code, named in its own language or by its code', () => {
    expect(availableLocales(localeTables(strings, locales))).toEqual([
      { code: 'de-DE', name: 'Deutsch' },
      { code: 'en-US', name: 'English' },
      { code: 'fr-FR', name: 'fr-FR' },
      { code: 'ru-RU', name: 'Русский' },
    ]);
  });

  it('sorts by character code, not by collation', () => {
    expect(availableLocales(localeTables({}, { 'de-at': {}, 'de-DE': {} })).map((row) => row.code)).toEqual([
      'de-DE',
      'de-at',
      'en-US',
    ]);
  });

  it('lets a translation under the source locale replace the source table', () => {
    const tables = localeTables(strings, { 'en-US': { 'language.name': 'British' } });
    expect(availableLocales(tables)).toEqual([{ code: 'en-US', name: 'British' }]);
  });
});

describe('useTexts', () => {
  it('follows the locale and starts a fresh missing list per language', () => {
    const source = makeSource('de-DE');
    const texts = useTexts(source);
    expect(texts.t('ui.menu.quit')).toBe('Beenden');
    expect(texts.t('ui.toast.added', { item: 'Key' })).toBe('Added: Key');
    expect(texts.missing()).toEqual(['ui.toast.added']);

    source.locale.value = 'ru-RU';
    expect(texts.t('ui.menu.quit')).toBe('Выйти');
    expect(texts.missing()).toEqual([]);
  });

  it('uses an empty table for a locale without one, falling back to the source', () => {
    const texts = useTexts(makeSource('xx-XX'));
    expect(texts.t('ui.menu.quit')).toBe('Quit');
    expect(texts.missing()).toEqual(['ui.menu.quit']);
  });

  it('keeps a missing list per call', () => {
    const source = makeSource('fr-FR');
    const first = useTexts(source);
    const second = useTexts(source);
    first.t('language.name');
    second.t('ui.toast.added');
    expect(first.missing()).toEqual(['language.name']);
    expect(second.missing()).toEqual(['ui.toast.added']);
  });

  it('offers the language list', () => {
    expect(useTexts(makeSource()).locales.map((row) => row.name)).toEqual([
      'Deutsch',
      'English',
      'fr-FR',
      'Русский',
    ]);
  });

  it('reaches the provided source from a view and re-renders on a change of locale', async () => {
    const source = makeSource('de-DE');
    const rendered: string[] = [];
    const View = defineComponent({
      setup() {
        const { t } = useTexts();
        return () => {
          rendered.push(t('ui.menu.quit'));
          return h('span');
        };
      },
    });
    const wrapper = mount(View, { global: { provide: { [textSourceKey]: source } } });
    source.locale.value = 'en-US';
    await nextTick();
    expect(rendered).toEqual(['Beenden', 'Quit']);
    wrapper.unmount();
  });

  it('fails outside a player', () => {
    expect(() => useTexts()).toThrow('lumo text source is not provided');
  });
});
