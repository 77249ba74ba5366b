// The side-to-side shake of a lock panel after a wrong try.
import { onScopeDispose, shallowRef, type ShallowRef } from 'vue';
import { shakeSchedule } from '../constants';

export interface Shake {
  /** Horizontal offset in px. */
  offset: Readonly<ShallowRef<number>>;
  /** Starts the shake afresh, cancelling one still running. */
  start(): void;
}

export function useShake(): Shake {
  const offset = shallowRef(0);
  let timers: ReturnType<typeof setTimeout>[] = [];
  const cancel = () => {
    timers.forEach(clearTimeout);
    timers = [];
  };
  onScopeDispose(cancel);
  return {
    offset,
    start() {
      cancel();
      offset.value = 0;
      timers = shakeSchedule.map(({ atMs, offsetPx }) => setTimeout(() => (offset.value = offsetPx), atMs));
    },
  };
}
