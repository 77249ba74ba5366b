// @vitest-environment happy-dom
// The document dialog's page box: document pages as paper, an item's icon as a photo, or as
// paper when the icon is itself a document.
import type * as VueUse from '@vueuse/core';
import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { nextTick, ref } from 'vue';
import { runtimeProvides, type DocModal } from 'lumo/runtime';
import { fixtureRuntime } from '../../../tests/fixtures/runtime';
import { offerKey, offerKeyOn } from '../../views/screens/testRuntime';
import DocumentViewer from './DocumentViewer.vue';

const mounted: { unmount(): void }[] = [];
afterEach(() => mounted.splice(0).forEach((wrapper) => wrapper.unmount()));

// happy-dom has no 2D canvas: boxes without a size keep the sheets undrawn.
vi.mock('@vueuse/core', async (original) => ({
  ...(await original<typeof VueUse>()),
  useElementSize: () => ({ width: ref(0), height: ref(0), stop: () => {} }),
}));

function viewerOf(modal: Omit<DocModal, 'key' | 'type'>) {
  return viewerWithRuntime(modal).wrapper;
}

function viewerWithRuntime(modal: Omit<DocModal, 'key' | 'type'>) {
  const { runtime } = fixtureRuntime();
  runtime.openModal({ type: 'doc', ...modal });
  const wrapper = mount(DocumentViewer, {
    props: { modal: runtime.modals.value[0] as DocModal },
    global: { provide: runtimeProvides(runtime) },
    attachTo: document.body,
  });
  mounted.push(wrapper);
  return { wrapper, runtime };
}

describe('DocumentViewer', () => {
  it.each([
    ['a document page', { pages: ['doc:letter'] }, 'letter', undefined],
    ['an item icon that is a document', { pages: [], image: 'doc:pad_note' }, 'pad_note', undefined],
    ['an item icon that is a picture', { pages: [], image: '/towel.webp' }, undefined, '/towel.webp'],
  ])('shows %s', (_, fields, paper, photo) => {
    const wrapper = viewerOf({ title: 'item.letter.name', caption: '', ...fields });
    expect(wrapper.findAll('.paper').map((sheet) => sheet.attributes('data-doc'))).toEqual(
      paper ? [paper] : [],
    );
    expect(wrapper.findAll('.photo-box img.photo').map((img) => img.attributes('src'))).toEqual(
      photo ? [photo] : [],
    );
    expect(wrapper.find('.pager').exists()).toBe(false);
  });

  it('refuses a page that is not a document', () => {
    expect(() => viewerOf({ title: 'item.letter.name', caption: '', pages: ['/towel.webp'] })).toThrow(
      'page /towel.webp is not a document',
    );
  });

  describe('keys', () => {
    const threePages = {
      title: 'item.letter.name',
      caption: '',
      pages: ['doc:letter', 'doc:pad_note', 'doc:letter'],
    };
    const pageNumber = (wrapper: ReturnType<typeof viewerOf>) => wrapper.find('[data-page]').text();

    it('names the pager buttons', () => {
      const wrapper = viewerOf(threePages);
      expect(
        ['previous-page', 'next-page'].map((action) =>
          wrapper.find(`[data-action="${action}"]`).attributes('aria-label'),
        ),
      ).toEqual(['Previous page', 'Next page']);
    });

    it.each([
      ['Enter', 'a pager button', '[data-action="next-page"]', true],
      [' ', 'a pager button', '[data-action="next-page"]', true],
      ['Enter', 'the page box', '.page-box', false],
      [' ', 'the page box', '.page-box', false],
    ])(
      '%j on %s leaves the press to a button and otherwise closes',
      async (key, _where, selector, staysOpen) => {
        const { wrapper, runtime } = viewerWithRuntime(threePages);
        const event = offerKeyOn(wrapper.find(selector).element, key);
        expect(event.defaultPrevented).toBe(!staysOpen);
        expect(runtime.modals.value.length).toBe(staysOpen ? 1 : 0);
      },
    );

    it('turns pages with the arrows, clamped at both ends, and closes on Escape', async () => {
      const { wrapper, runtime } = viewerWithRuntime(threePages);
      for (const key of ['ArrowLeft', 'ArrowRight', 'ArrowRight', 'ArrowRight']) offerKey(key);
      await nextTick();
      expect(pageNumber(wrapper)).toBe('3 / 3');
      offerKey('Escape');
      expect(runtime.modals.value).toEqual([]);
    });
  });
});
