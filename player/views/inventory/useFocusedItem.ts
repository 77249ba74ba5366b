// The item the inventory's detail and held bar speak of, and the line that says what holding it means.
import { computed, type ComputedRef } from 'vue';
import { itemView, type ItemView } from '../../engine';
import type { Runtime } from '../../runtime';
import type { InputKind } from '../foundation';

export interface FocusedItem {
  /** The held item, else the selected one, while it is still in the inventory. */
  item: ComputedRef<ItemView | undefined>;
  isHeld: ComputedRef<boolean>;
}

export function useFocusedItem(runtime: Runtime): FocusedItem {
  const id = computed(() => {
    const candidate = runtime.held.value !== '' ? runtime.held.value : runtime.selected.value;
    return runtime.state.value.inventory.includes(candidate) ? candidate : '';
  });
  return {
    item: computed(() =>
      id.value === '' ? undefined : itemView(runtime.game, runtime.state.value, id.value),
    ),
    isHeld: computed(() => id.value !== '' && id.value === runtime.held.value),
  };
}

/** The text key and values of the line under a held item. */
export function inHandLine(
  combining: boolean,
  name: string,
  input: InputKind,
): { key: string; values?: Record<string, string> } {
  return combining
    ? { key: 'ui.detail.combine_with', values: { item: name } }
    : { key: `ui.detail.in_hand.${input}` };
}
