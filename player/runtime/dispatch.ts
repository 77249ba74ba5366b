// Input events go to the reducer; its output events become narration, toasts, sounds and dialogs.
import { itemView, reduce } from '../engine';
import { saveGame } from '../services/persistence';
import type { Serial } from './serial';
import type { Runtime, RuntimeOperations } from './types';

type DispatchOperations = Pick<RuntimeOperations, 'dispatch' | 'applyEvent'>;

export function dispatchOperations(runtime: Runtime, serial: Serial): DispatchOperations {
  return {
    // Every dispatch saves, whatever `ok` is; saves go out in dispatch order and are not awaited.
    dispatch(input) {
      const { state, events, ok } = reduce(runtime.game, runtime.options.puzzles, runtime.state.value, input);
      runtime.state.value = state;
      for (const event of events) runtime.applyEvent(event);
      void saveGame(runtime, (key) => runtime.showToast(key));
      return ok;
    },

    applyEvent(event) {
      switch (event.type) {
        case 'say':
          runtime.appendLog('say', event.key);
          break;
        case 'journal':
          runtime.showToast('ui.toast.journal');
          runtime.playEffect('journal');
          runtime.playVoice(event.key);
          break;
        case 'give':
          if (event.added) {
            runtime.showToast('ui.toast.added', itemView(runtime.game, runtime.state.value, event.item).name);
            runtime.selected.value = event.item;
          }
          break;
        case 'remove':
          if (runtime.held.value === event.item) runtime.putAway();
          if (runtime.selected.value === event.item) runtime.selected.value = '';
          break;
        case 'doc':
          runtime.openModal({ type: 'doc', title: event.title, pages: event.pages, caption: event.caption });
          break;
        case 'puzzle':
          if (!runtime.modals.value.some((modal) => modal.type === 'puzzle' && modal.id === event.id)) {
            runtime.openModal({ type: 'puzzle', id: event.id });
          }
          break;
        case 'outcome':
          runtime.outcome.value = { id: event.id, outcome: event.outcome, serial: serial() };
          break;
        case 'hint':
          runtime.showHint();
          break;
        case 'end':
          runtime.pendingEnd.value = event.id;
          break;
        case 'scene':
          runtime.playEffect('move');
          break;
      }
    },
  };
}
