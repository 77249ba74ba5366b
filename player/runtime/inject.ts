// How the view tree reaches the runtime and its texts.
import { hasInjectionContext, inject, type App } from 'vue';
import { textSourceKey, type TextSource } from '../services/locale';
import type { Runtime } from './types';

export const runtimeKey = 'lumo-store';

/** The text lookup's view of the runtime: its locale, its source texts and the module's translations. */
export function textSourceOf(runtime: Runtime): TextSource {
  return { locale: runtime.locale, strings: runtime.strings, locales: runtime.options.locales };
}

/** What a view tree needs provided, also usable as the `provide` of a mounted test view. */
export function runtimeProvides(runtime: Runtime): Record<string | symbol, unknown> {
  return { [runtimeKey]: runtime, [textSourceKey]: textSourceOf(runtime) };
}

export function provideRuntime(app: App, runtime: Runtime): void {
  app.provide(runtimeKey, runtime);
  app.provide(textSourceKey, textSourceOf(runtime));
}

export function useRuntime(): Runtime {
  const runtime = hasInjectionContext() ? inject<Runtime | undefined>(runtimeKey, undefined) : undefined;
  if (runtime === undefined) throw new Error('lumo player store is not provided');
  return runtime;
}
