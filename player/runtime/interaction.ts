// What the scene view, the inventory and the puzzle views ask for. Clicks under an open dialog are ignored.
import { hotspotKind, itemView } from '../engine';
import { storeTips } from '../services/persistence';
import type { Runtime, RuntimeOperations } from './types';

type InteractionOperations = Pick<
  RuntimeOperations,
  | 'clickHotspot'
  | 'takeExit'
  | 'selectItem'
  | 'toggleCombine'
  | 'putAway'
  | 'examineItem'
  | 'sendPuzzleInput'
  | 'dismissTip'
>;

export function interactionOperations(runtime: Runtime): InteractionOperations {
  const dialogOpen = () => runtime.modals.value.length > 0;
  const emptyHand = () => {
    runtime.held.value = '';
    runtime.combining.value = false;
  };

  return {
    clickHotspot(id) {
      if (dialogOpen()) return;
      const scene = Object.hasOwn(runtime.game.scenes, runtime.state.value.scene)
        ? runtime.game.scenes[runtime.state.value.scene]
        : undefined;
      const hotspot = scene?.hotspots.find((candidate) => candidate.id === id);
      if (hotspot === undefined) return;
      runtime.playEffect('select');
      const item = runtime.held.value;
      // Only a `look` hotspot takes the held item; exits and close-ups keep it in hand.
      if (item !== '' && hotspotKind(hotspot) === 'look') {
        emptyHand();
        runtime.dispatch({ type: 'use', item, hotspot: id });
      } else {
        runtime.dispatch({ type: 'click', hotspot: id });
      }
    },

    takeExit(dir) {
      if (!dialogOpen()) runtime.dispatch({ type: 'exit', dir });
    },

    selectItem(item) {
      if (dialogOpen()) return;
      const held = runtime.held.value;
      const wasCombining = runtime.combining.value;
      runtime.combining.value = false;
      if (wasCombining && held !== '' && held !== item) {
        runtime.held.value = '';
        runtime.dispatch({ type: 'combine', a: held, b: item });
      } else if (held === item) {
        runtime.held.value = '';
      } else {
        runtime.held.value = item;
        runtime.selected.value = item;
      }
    },

    toggleCombine() {
      runtime.combining.value = runtime.held.value !== '' && !runtime.combining.value;
    },

    putAway: emptyHand,

    examineItem(id) {
      if (!runtime.state.value.inventory.includes(id)) return;
      const item = itemView(runtime.game, runtime.state.value, id);
      runtime.openModal({
        type: 'doc',
        title: item.name,
        pages: item.pages,
        caption: item.desc,
        ...(item.pages.length === 0 ? { image: item.icon } : {}),
      });
    },

    sendPuzzleInput(id, input) {
      return runtime.dispatch({ type: 'puzzle', id, input });
    },

    dismissTip(id) {
      if (runtime.tips.value.includes(id)) return;
      runtime.tips.value = [...runtime.tips.value, id];
      void storeTips(runtime);
    },
  };
}
