// Keyboard focus for modal dialogs: focus moves into a dialog when it opens, Tab and Shift+Tab
// cycle inside the topmost one, and closing hands focus back to the control that opened it.

const focusableSelector = [
  'a[href]',
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  '[tabindex]:not([tabindex="-1"])',
].join(',');

interface OpenDialog {
  card: HTMLElement;
  /** Where focus goes back to when the dialog closes. */
  returnTo: HTMLElement | undefined;
}

const open: OpenDialog[] = [];

// A dialog that closes while another replaces it in the same update (the pause menu's "Case file")
// hands its return target to the newcomer instead of taking focus back itself.
let handedOver: HTMLElement | undefined;

function isShown(element: HTMLElement): boolean {
  return element.getClientRects().length > 0 || element.offsetParent !== null;
}

/** The elements Tab stops at inside the card, in document order. */
export function focusablesIn(card: HTMLElement): HTMLElement[] {
  return [...card.querySelectorAll<HTMLElement>(focusableSelector)].filter(
    (element) => element.tabIndex >= 0 && isShown(element),
  );
}

function focusWithoutScroll(element: HTMLElement): void {
  element.focus({ preventScroll: true });
}

function activeElement(): HTMLElement | undefined {
  const active = document.activeElement;
  return active instanceof HTMLElement && active !== document.body ? active : undefined;
}

function onTab(event: KeyboardEvent): void {
  const top = open.at(-1);
  if (event.key !== 'Tab' || event.defaultPrevented || top === undefined) return;
  const stops = focusablesIn(top.card);
  event.preventDefault();
  if (stops.length === 0) {
    focusWithoutScroll(top.card);
    return;
  }
  const current = activeElement();
  const inside = current !== undefined && top.card.contains(current);
  let next: HTMLElement | undefined;
  if (!inside) next = event.shiftKey ? stops.at(-1) : stops[0];
  else if (event.shiftKey) {
    // The last stop before the current element in document order, else the last of all.
    next = [...stops]
      .reverse()
      .find((stop) => current.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_PRECEDING);
    next ??= stops.at(-1);
  } else {
    next = stops.find(
      (stop) =>
        stop !== current &&
        current.compareDocumentPosition(stop) & Node.DOCUMENT_POSITION_FOLLOWING &&
        !current.contains(stop),
    );
    next ??= stops[0];
  }
  if (next) focusWithoutScroll(next);
}

/**
 * Takes focus into the card and starts trapping Tab: to the stop marked `data-autofocus`, else the
 * first stop, else the card itself.
 */
export function openDialogFocus(card: HTMLElement): void {
  const returnTo = handedOver ?? activeElement();
  handedOver = undefined;
  if (open.length === 0) window.addEventListener('keydown', onTab);
  open.push({ card, returnTo });
  const stops = focusablesIn(card);
  focusWithoutScroll(stops.find((stop) => stop.hasAttribute('data-autofocus')) ?? stops[0] ?? card);
}

/** Stops trapping for the card and gives focus back to its opener, unless another dialog takes over. */
export function closeDialogFocus(card: HTMLElement): void {
  const index = open.findIndex((dialog) => dialog.card === card);
  if (index < 0) return;
  const [closed] = open.splice(index, 1);
  if (open.length === 0) window.removeEventListener('keydown', onTab);
  const target = closed?.returnTo;
  if (target === undefined) return;
  // Only the topmost dialog gives focus back; a lower one closing keeps focus where it is.
  if (index !== open.length) return;
  handedOver = target;
  queueMicrotask(() => {
    if (handedOver !== target) return;
    handedOver = undefined;
    const lower = open.at(-1);
    if (target.isConnected) focusWithoutScroll(target);
    else if (lower) focusWithoutScroll(focusablesIn(lower.card)[0] ?? lower.card);
  });
}
