// Puts the player into a described situation: a state (or the walkthrough steps that make it),
// a screen, commands, the item in hand, open dialogs.
import { nextTick } from 'vue';
import { startGame } from '../../engine';
import type { GameState, InputEvent } from '../../engine';
import { clearSave, saveGame } from '../../services/persistence';
import { tipIds, type ModalRequest, type Runtime, type ScreenName } from '../types';
import type { WalkthroughStep } from './types';
import { runWalkthrough } from './walkthrough';

/** Every field is optional. */
export interface Scenario {
  /** Walkthrough steps to run from a new game to obtain the state. */
  steps?: WalkthroughStep[];
  /** Used when there are no steps. */
  state?: GameState;
  locale?: string;
  /** Default `play`. */
  screen?: ScreenName;
  /** Dispatched after the state is set. */
  commands?: InputEvent[];
  held?: string;
  /** With `held`: start in combining mode. */
  combining?: boolean;
  /** Item whose pages to open. */
  examine?: string;
  modals?: ModalRequest[];
  /** True lets first-use tips appear; otherwise all count as dismissed. */
  tips?: boolean;
}

/** Fails with every walkthrough error, one per line, before changing anything. */
export async function showScenario(runtime: Runtime, scenario: Scenario): Promise<void> {
  const walked =
    scenario.steps === undefined
      ? undefined
      : runWalkthrough(runtime.game, runtime.options.puzzles, scenario.steps);
  if (walked !== undefined && walked.errors.length > 0) throw new Error(walked.errors.join('\n'));

  runtime.resetInterface();
  runtime.screen.value = 'loading';
  await nextTick();
  // The settings watcher stores a new locale like any other settings change.
  if (scenario.locale) runtime.locale.value = scenario.locale;

  const brought = walked?.state ?? scenario.state;
  runtime.state.value = brought ?? startGame(runtime.game, runtime.options.puzzles).state;
  if (brought === undefined) await clearSave(runtime);
  else await saveGame(runtime, (key) => runtime.showToast(key));

  for (const key of runtime.state.value.log) runtime.appendLog('say', key);
  runtime.screen.value = scenario.screen ?? 'play';
  for (const command of scenario.commands ?? []) runtime.dispatch(command);

  const held = scenario.held ?? '';
  runtime.held.value = held;
  runtime.combining.value = held !== '' && scenario.combining === true;
  if (held !== '') runtime.selected.value = held;
  if (scenario.examine) runtime.examineItem(scenario.examine);
  for (const modal of scenario.modals ?? []) runtime.openModal(modal);
  // Not stored: the player's own dismissed tips come back with the next boot.
  runtime.tips.value = scenario.tips === true ? [] : [...tipIds];
}
