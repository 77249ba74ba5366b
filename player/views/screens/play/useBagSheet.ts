// The stack layout's bag sheet: when it is open and whether the bag button shows its badge.
import { computed, shallowRef, watch, type ComputedRef, type ShallowRef } from 'vue';
import type { Runtime } from '../../../runtime';

export interface BagSheet {
  open: Readonly<ShallowRef<boolean>>;
  /** The inventory holds more than when the sheet was last opened or closed. */
  showBadge: ComputedRef<boolean>;
  setOpen(open: boolean): void;
}

export function useBagSheet(runtime: Runtime): BagSheet {
  const size = computed(() => runtime.state.value.inventory.length);
  const open = shallowRef(false);
  const baseline = shallowRef(size.value);

  function setOpen(value: boolean): void {
    open.value = value;
    baseline.value = size.value;
  }

  // Picking an item up (or putting it away) closes the sheet; combine mode opens it to pick the
  // second item, also when this layout appears in the middle of a combination.
  watch(runtime.held, () => {
    if (open.value) setOpen(false);
  });
  watch(
    runtime.combining,
    (combining) => {
      if (combining && !open.value) setOpen(true);
    },
    { immediate: true },
  );
  // After a removal the next new item shows the badge again.
  watch(size, (now) => {
    if (now < baseline.value) baseline.value = now;
  });

  return { open, showBadge: computed(() => size.value > baseline.value), setOpen };
}
