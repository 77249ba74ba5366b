// The dialog stack: the last modal is drawn on top.
import type { Serial } from './serial';
import type { Modal, Runtime, RuntimeOperations } from './types';

type ModalOperations = Pick<RuntimeOperations, 'openModal' | 'closeModal' | 'closePuzzle' | 'clearModals'>;

export function modalOperations(runtime: Runtime, serial: Serial): ModalOperations {
  // Watchers see a change only when a dialog actually opened or closed.
  const replace = (modals: Modal[]) => {
    if (modals.length !== runtime.modals.value.length) runtime.modals.value = modals;
  };
  return {
    openModal(request) {
      const modal = { ...request, key: serial() } as Modal;
      runtime.modals.value = [...runtime.modals.value, modal];
    },
    closeModal() {
      replace(runtime.modals.value.slice(0, -1));
    },
    closePuzzle(id) {
      replace(runtime.modals.value.filter((modal) => modal.type !== 'puzzle' || modal.id !== id));
    },
    clearModals() {
      replace([]);
    },
  };
}
