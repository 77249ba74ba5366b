import { callWithAsyncErrorHandling, ErrorCodes, getCurrentInstance } from 'vue';

export type Guard = <A extends unknown[], R>(work: (...args: A) => R) => (...args: A) => R | undefined;

/**
 * For work that Vue does not start itself (window listeners, host callbacks, promises left
 * running): whatever it throws or rejects with reaches the view tree's error handler, and so the
 * crash screen, instead of the console alone.
 */
export function useGuard(): Guard {
  const instance = getCurrentInstance();
  if (instance === null) throw new Error('useGuard needs a component');
  return (work) =>
    (...args) =>
      callWithAsyncErrorHandling(work, instance, ErrorCodes.NATIVE_EVENT_HANDLER, args);
}
