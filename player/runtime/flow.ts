// The screen flow from the title through intro, play and ending to the outro.
import { startGame, type GameState } from '../engine';
import { clearSave, loadSave, saveGame } from '../services/persistence';
import type { Runtime, RuntimeOperations } from './types';

type FlowOperations = Pick<
  RuntimeOperations,
  | 'resetInterface'
  | 'newGame'
  | 'beginPlay'
  | 'continueGame'
  | 'toTitle'
  | 'recover'
  | 'finishGame'
  | 'endEpilogue'
>;

export function flowOperations(runtime: Runtime): FlowOperations {
  const save = () => void saveGame(runtime, (key) => runtime.showToast(key));

  /** The narration of a play-through, rebuilt from its state. */
  const replayLog = (state: GameState) => {
    runtime.log.value = [];
    for (const key of state.log) runtime.appendLog('say', key);
  };

  return {
    resetInterface() {
      runtime.log.value = [];
      runtime.held.value = '';
      runtime.selected.value = '';
      runtime.combining.value = false;
      runtime.outcome.value = undefined;
      runtime.sparkle.value = undefined;
      runtime.pendingEnd.value = '';
      runtime.voice.stop();
      runtime.clearModals();
    },

    // The old save goes only once the new game has started: a definition that cannot start keeps it.
    async newGame() {
      // The start's events are dropped: `beginPlay` shows its narration from the state's log.
      const { state } = startGame(runtime.game, runtime.options.puzzles);
      await clearSave(runtime);
      runtime.resetInterface();
      runtime.state.value = state;
      if (runtime.game.intro) runtime.screen.value = 'intro';
      else runtime.beginPlay();
    },

    beginPlay() {
      const { start } = runtime.game;
      replayLog(runtime.state.value);
      runtime.opening.value = start.video !== undefined;
      runtime.screen.value = 'play';
      if (start.journal !== undefined) runtime.playVoice(start.journal);
      save();
    },

    async continueGame() {
      const state = await loadSave(runtime);
      if (state === undefined) {
        await clearSave(runtime);
        return;
      }
      runtime.resetInterface();
      runtime.state.value = state;
      replayLog(state);
      if (state.ended !== '') await runtime.finishGame();
      else runtime.screen.value = 'play';
    },

    // Every dispatch has saved already, so leaving saves nothing.
    toTitle() {
      runtime.resetInterface();
      runtime.screen.value = 'title';
    },

    async recover(resume) {
      runtime.toTitle();
      runtime.crashed.value = false;
      if (resume) await runtime.continueGame();
    },

    async finishGame() {
      if (runtime.game.epilogue) runtime.screen.value = 'ending';
      else await runtime.endEpilogue();
    },

    // A finished game leaves no save, so the title offers only New game.
    async endEpilogue() {
      await clearSave(runtime);
      if (runtime.game.epilogue?.video !== undefined) {
        runtime.resetInterface();
        runtime.screen.value = 'outro';
      } else {
        runtime.toTitle();
        runtime.requestReviewAtEnd();
      }
    },
  };
}
