// @vitest-environment happy-dom
// The document dialog's page box: document pages as paper, an item's icon as a photo, or as
// paper when the icon is itself a document.
import type * as VueUse from '@vueuse/core';
import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import { runtimeProvides, type DocModal } from 'lumo/runtime';
import { fixtureRuntime } from '../../../tests/fixtures/runtime';
import DocumentViewer from './DocumentViewer.vue';

const mounted: { unmount(): void }[] = [];
afterEach(() => mounted.splice(0).forEach((wrapper) => wrapper.unmount()));

// happy-dom has no 2D canvas: boxes without a size keep the sheets undrawn.
vi.mock('@vueuse/core', async (original) => ({
  ...(await original<typeof VueUse>()),
  useElementSize: () => ({ width: ref(0), height: ref(0), stop: () => {} }),
}));

function viewerOf(modal: Omit<DocModal, 'key' | 'type'>) {
  const { runtime } = fixtureRuntime();
  const wrapper = mount(DocumentViewer, {
    props: { modal: { type: 'doc', key: 1, ...modal } },
    global: { provide: runtimeProvides(runtime) },
  });
  mounted.push(wrapper);
  return wrapper;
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
});
