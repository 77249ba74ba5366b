// Waits until the page has settled: nothing loading and the layout still for two samples.
import { nextTick } from 'vue';

export const settleTimeout = 5000;

/** Every element box of the body as x,y,width,height; boxes joined by semicolons. */
export function layoutSignature(body: HTMLElement): string {
  return Array.from(body.querySelectorAll('*'), (element) => {
    const box = element.getBoundingClientRect();
    return `${box.x},${box.y},${box.width},${box.height}`;
  }).join(';');
}

/** Sources of images not yet complete, then the values of every `data-pending` attribute. */
export function pendingList(document: Document): string[] {
  const images = Array.from(document.images)
    .filter((image) => !image.complete)
    .map((image) => image.currentSrc || image.src);
  const marked = Array.from(document.querySelectorAll('[data-pending]'), (element) =>
    element.getAttribute('data-pending'),
  );
  return [...images, ...marked.filter((value) => value !== null)];
}

/** Resolves when the promise does or the deadline passes, whichever is first. */
function until(promise: Promise<unknown>, deadline: number): Promise<unknown> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise((resolve) => {
    timer = setTimeout(resolve, Math.max(0, deadline - performance.now()));
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

export async function rendered(win: Window = window): Promise<void> {
  const { document } = win;
  const deadline = performance.now() + settleTimeout;
  let previous: string | undefined;
  let stableSamples = 0;
  for (;;) {
    await nextTick();
    await until(document.fonts.ready, deadline);
    await until(new Promise((resolve) => win.requestAnimationFrame(resolve)), deadline);
    const signature = layoutSignature(document.body);
    const pending = pendingList(document);
    stableSamples = pending.length === 0 && signature === previous ? stableSamples + 1 : 0;
    if (stableSamples === 2) return;
    previous = signature;
    if (performance.now() >= deadline) {
      const reason = pending.length > 0 ? `still loading ${pending.join(', ')}` : 'layout keeps moving';
      throw new Error(`not settled after ${settleTimeout}ms: ${reason}`);
    }
  }
}
