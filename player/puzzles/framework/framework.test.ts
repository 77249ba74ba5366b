// @vitest-environment happy-dom
/* eslint-disable vue/one-component-per-file -- small stand-in views for the tests */
import { mount } from '@vue/test-utils';
import { defineComponent, h, nextTick } from 'vue';
import { afterEach, describe, expect, it } from 'vitest';
import { fixtureGame } from '../../../tests/fixtures';
import { fixtureRuntime, inPlay } from '../../../tests/fixtures/runtime';
import { runtimeProvides } from '../../runtime';
import { puzzleStage, type PuzzleStage } from '../testing/mountPuzzles';
import { usePuzzle } from './usePuzzle';

let stage: PuzzleStage | undefined;
afterEach(() => stage?.wrapper.unmount());

describe('usePuzzle', () => {
  /** A view that records every outcome it is handed. */
  const Recorder = defineComponent({
    props: { id: { type: String, required: true } },
    setup(props) {
      const seen: string[] = [];
      const puzzle = usePuzzle(props.id, (outcome) => seen.push(outcome));
      return () => h('p', { 'data-seen': seen.join(','), 'data-state': JSON.stringify(puzzle.state.value) });
    },
  });

  function shown(id: string) {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { scene: 'study' });
    const wrapper = mount(Recorder, { props: { id }, global: { provide: runtimeProvides(runtime) } });
    return { runtime, wrapper };
  }

  it('fails for a puzzle the definition lacks', () => {
    expect(() => shown('nope')).toThrow('unknown puzzle nope');
  });

  it('hands on later outcomes of its own puzzle, the same one twice, and replays none from before', async () => {
    const { runtime } = fixtureRuntime();
    inPlay(runtime, { scene: 'study' });
    runtime.clickHotspot('safe');
    runtime.sendPuzzleInput('safe', '0000');
    const seen: string[] = [];
    mount(
      defineComponent({
        setup() {
          usePuzzle('safe', (outcome) => seen.push(outcome));
          return () => h('p');
        },
      }),
      { global: { provide: runtimeProvides(runtime) } },
    );
    expect(seen).toEqual([]);
    runtime.sendPuzzleInput('safe', '0000');
    runtime.sendPuzzleInput('safe', '0000');
    runtime.applyEvent({ type: 'outcome', id: 'strongbox', outcome: 'solved' });
    runtime.sendPuzzleInput('safe', '1234');
    expect(seen).toEqual(['failed', 'failed', 'solved']);
  });

  it('gives the live state and closes every dialog of its puzzle', async () => {
    const { runtime, wrapper } = shown('strongbox');
    runtime.state.value = { ...runtime.state.value, scene: 'study' };
    runtime.clickHotspot('strongbox');
    runtime.openModal({ type: 'puzzle', id: 'strongbox' });
    runtime.sendPuzzleInput('strongbox', '0000');
    await nextTick();
    const shownState = wrapper.find('p').attributes();
    expect([JSON.parse(shownState['data-state']!), shownState['data-seen']]).toEqual([
      { fails: 1, solved: false },
      'failed',
    ]);
  });
});

describe('PuzzleHost', () => {
  const Replacement = defineComponent({
    props: { id: { type: String, required: true } },
    setup: (props) => () => h('div', { 'data-replacement': props.id }),
  });

  it('draws the built-in view of the kind', async () => {
    stage = puzzleStage({ scene: 'study' });
    await stage.click('strongbox');
    expect(stage.wrapper.find('[data-modal="keypad"]').exists()).toBe(true);
  });

  it('draws a module view registered under a built-in kind in its place', async () => {
    stage = puzzleStage({ scene: 'study' }, { views: { puzzles: { keypad: Replacement }, surfaces: {} } });
    await stage.click('strongbox');
    expect(stage.wrapper.find('[data-replacement="strongbox"]').exists()).toBe(true);
    expect(stage.wrapper.find('[data-modal="keypad"]').exists()).toBe(false);
  });

  it('shows the first state of a puzzle opened without its action, storing nothing', async () => {
    stage = puzzleStage({ scene: 'landing' });
    stage.runtime.openModal({ type: 'puzzle', id: 'report' });
    await nextTick();
    expect(stage.wrapper.find('.chat .question').text()).toBe('"Who took it?"');
    expect(stage.runtime.state.value.puzzles).toEqual({});
  });

  it('fails for a kind without a view', async () => {
    const source = {
      ...fixtureGame,
      puzzles: {
        ...fixtureGame.puzzles,
        dial: { type: 'fixture.code', params: { title: 'Dial', code: '1' } },
      },
    };
    stage = puzzleStage({}, { source });
    stage.runtime.openModal({ type: 'puzzle', id: 'dial' });
    await nextTick();
    expect(stage.errors).toEqual([new Error('no view registered for puzzle type fixture.code')]);
  });
});
