// The automation record `lumo` on the page's global object, for driving the player from outside.
import type { GameDefinition, GameState } from '../../engine';
import type { ModalRequest, Runtime, ScreenName } from '../types';
import { rendered } from './rendered';
import { showScenario, type Scenario } from './scenario';

export interface Automation {
  /** The localised definition. */
  game(): GameDefinition;
  state(): GameState;
  screen(): ScreenName;
  /** The keys the player root itself looked up that the active locale lacks. */
  missing(): string[];
  /** `showScenario`, then `rendered`. */
  show(scenario: Scenario): Promise<void>;
  rendered(): Promise<void>;
  /** Opens a dialog over what is shown, as the click that opens it would, leaving the rest as it is. */
  open(modal: ModalRequest): void;
}

declare global {
  interface Window {
    lumo?: Automation;
  }
}

/**
 * Publishes `lumo` when the module sets `dev` or the page is driven by automation (the webdriver
 * flag); otherwise does nothing. `missing` is the player root's own text lookup's list. Returns
 * the removal, for when the root goes.
 */
export function installAutomation(
  runtime: Runtime,
  missing: () => string[],
  win: Window = window,
): () => void {
  if (runtime.options.dev !== true && win.navigator.webdriver !== true) return () => {};
  const record: Automation = {
    game: () => runtime.game,
    state: () => runtime.state.value,
    screen: () => runtime.screen.value,
    missing,
    async show(scenario) {
      await showScenario(runtime, scenario);
      await rendered(win);
    },
    rendered: () => rendered(win),
    open: (modal) => runtime.openModal(modal),
  };
  win.lumo = record;
  return () => {
    if (win.lumo === record) delete win.lumo;
  };
}
