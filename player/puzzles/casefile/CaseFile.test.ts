// @vitest-environment happy-dom
import type { VueWrapper } from '@vue/test-utils';
import { nextTick } from 'vue';
import { afterEach, describe, expect, it } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import { fixtureLocales } from '../../../tests/fixtures/locales';
import type { GameModule, Runtime } from '../../runtime';
import { makeRuntime, mountWith, offerKey } from '../../views/screens/testRuntime';
import CaseFile from './CaseFile.vue';

let wrapper: VueWrapper | undefined;
let runtime: Runtime;

async function openCaseFile(overrides: Partial<GameModule> = {}): Promise<void> {
  ({ runtime } = makeRuntime('play', { locales: fixtureLocales, ...overrides }));
  runtime.openModal({ type: 'casefile' });
  wrapper = mountWith(CaseFile, runtime);
  await nextTick();
}

afterEach(() => {
  wrapper?.unmount();
  wrapper = undefined;
});

const find = (selector: string) => wrapper!.find(selector);
const texts = (selector: string) => wrapper!.findAll(selector).map((element) => element.text());
const showTab = async (tab: string) => {
  await find(`[data-tab="${tab}"]`).trigger('click');
};
const setState = async (change: Partial<Runtime['state']['value']>) => {
  runtime.state.value = { ...runtime.state.value, ...change };
  await nextTick();
};

describe('CaseFile tabs', () => {
  it('offers the four tabs of the fixture game as a tab list, the journal active', async () => {
    await openCaseFile();
    expect(find('[role="tablist"]').exists()).toBe(true);
    expect(texts('[role="tab"]')).toEqual(['Journal', 'Evidence', 'People', 'Your notebook']);
    expect(wrapper!.findAll('[role="tab"]').map((tab) => tab.attributes('aria-selected'))).toEqual([
      'true',
      'false',
      'false',
      'false',
    ]);
    expect(find('.tab.active').attributes('tabindex')).toBe('0');
    expect(find('[role="tabpanel"]').attributes('aria-labelledby')).toBe(
      find('.tab.active').attributes('id'),
    );
  });

  it('shows the journal tab alone for a game without evidence, people or notebook', async () => {
    await openCaseFile({ source: { ...fixtureGame, notes: { title: 'Notes' } } });
    expect(texts('[role="tab"]')).toEqual(['Journal']);
  });

  it.each([
    ['ArrowRight', 'evidence'],
    ['ArrowLeft', 'notebook'],
    ['End', 'notebook'],
    ['Home', 'journal'],
  ])('%s on the journal tab moves to %s and focuses it', async (key, tab) => {
    await openCaseFile();
    const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
    find('[data-tab="journal"]').element.dispatchEvent(event);
    await nextTick();
    await nextTick();
    expect(event.defaultPrevented).toBe(true);
    expect(find('.tab.active').attributes('data-tab')).toBe(tab);
    expect(document.activeElement).toBe(find(`[data-tab="${tab}"]`).element);
  });

  it('starts on the journal each time it opens', async () => {
    await openCaseFile();
    await showTab('people');
    wrapper!.unmount();
    wrapper = mountWith(CaseFile, runtime);
    expect(find('.tab.active').attributes('data-tab')).toBe('journal');
  });

  it('closes with its button and with Escape', async () => {
    await openCaseFile();
    await find('[data-action="close-case-file"]').trigger('click');
    expect(runtime.modals.value).toEqual([]);
    runtime.openModal({ type: 'casefile' });
    offerKey('Escape');
    expect(runtime.modals.value).toEqual([]);
  });
});

describe('CaseFile contents', () => {
  it('lists the journal newest first, each at its clock time, or no time without a clock', async () => {
    await openCaseFile();
    const journal = [
      { ticks: 0, key: 'Mrs Pratt called.' },
      { ticks: 3, key: 'The towel is wet.' },
      { ticks: 7, key: 'The safe is open.' },
    ];
    await setState({ journal });
    expect(texts('.entry .time')).toEqual(['16:33', '16:32', '16:31']);
    expect(texts('.entry-text')).toEqual(['The safe is open.', 'The towel is wet.', 'Mrs Pratt called.']);

    wrapper!.unmount();
    const { clock: _, ...rules } = fixtureGame.rules;
    await openCaseFile({ source: { ...fixtureGame, rules } });
    await setState({ journal });
    expect(texts('.entry .time')).toEqual(['', '', '']);
  });

  it('counts the evidence and reveals an entry the moment its flag is set, hiding it again when unset', async () => {
    await openCaseFile();
    await showTab('evidence');
    expect(find('.count').text()).toBe('0 of 2 pieces of evidence found.');
    expect(texts('.card-name')).toEqual(['? ? ?', '? ? ?']);
    expect(wrapper!.findAll('.card.unknown')).toHaveLength(2);
    await setState({ flags: ['safe_open'] });
    expect(find('.count').text()).toBe('1 of 2 pieces of evidence found.');
    expect(texts('.card-name')).toEqual(['? ? ?', 'Open safe']);
    expect(find('[data-evidence="safe_open"] .card-line').text()).toBe('The spoon lay inside.');
    expect(find('[data-evidence="key_clean"] .card-line').exists()).toBe(false);
    await setState({ flags: [] });
    expect(find('.count').text()).toBe('0 of 2 pieces of evidence found.');
  });

  it('lists the people whose condition holds, with the extra paragraph while it holds', async () => {
    await openCaseFile();
    await showTab('people');
    expect(texts('.card-name')).toEqual(['Mrs Pratt']);
    await setState({ inventory: ['letter'] });
    expect(texts('.card-name')).toEqual(['Mrs Pratt', 'J.']);
    expect(find('[data-person="j"] .extra').exists()).toBe(false);
    await setState({ flags: ['safe_open'] });
    expect(find('[data-person="j"] .extra').text()).toBe('J. knew the safe code.');
    expect(find('[data-person="j"] .role').text()).toBe('Letter writer');
  });

  it('follows a change of language at once', async () => {
    await openCaseFile();
    await showTab('notebook');
    expect(find('.notebook').text()).toBe('Spoon missing since Sunday. No sign of a break-in.');
    runtime.locale.value = 'de-DE';
    await nextTick();
    expect(find('.notebook').text()).toBe('Löffel seit Sonntag verschwunden. Keine Einbruchspuren.');
    expect(texts('[role="tab"]')).toEqual(['Tagebuch', 'Beweise', 'Personen', 'Dein Notizbuch']);
    expect(find('.lumo-title').text()).toBe('Fallakte');
  });
});
