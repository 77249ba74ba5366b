import { getCurrentScope, onScopeDispose } from 'vue';

/** Returns true when it used the key; the press's default action is then suppressed. */
export type KeyHandler = (event: KeyboardEvent) => boolean;

// One stack for the whole page. Entries are wrapped so that removing a registration takes out
// exactly that one, even when the same function was registered twice.
const stack: { handler: KeyHandler }[] = [];

/** Registers a handler on top of the stack for as long as the calling view (or scope) lives. */
export function useKeyHandler(handler: KeyHandler): void {
  if (!getCurrentScope()) throw new Error('useKeyHandler needs a component or effect scope');
  const entry = { handler };
  stack.push(entry);
  onScopeDispose(() => {
    const index = stack.indexOf(entry);
    if (index >= 0) stack.splice(index, 1);
  });
}

/** Offers a key press to the top handler only; lower handlers never see it. */
export function dispatchKey(event: KeyboardEvent): boolean {
  const top = stack.at(-1);
  if (!top?.handler(event)) return false;
  event.preventDefault();
  return true;
}

/** Whether a press lands on a focused button, which the browser presses itself on Enter and Space. */
export const isOnButton = (event: KeyboardEvent): boolean =>
  event.target instanceof Element && event.target.closest('button') !== null;
