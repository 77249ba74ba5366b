// The player runtime: the game module, the runtime record, its creation and the boot.
export type * from './types';
export { bareModalTypes, screenNames, tipIds } from './types';
export { createRuntime } from './create';
export { provideRuntime, runtimeKey, runtimeProvides, textSourceOf, useRuntime } from './inject';
export { createPreloader } from './preload';
export { toastDuration } from './feedback';
export { documentsBeforeReview, reviewDelay, watchReviews } from './review';
export { boot, buildPlayer, type GameLoader, type Player } from './boot';
export { showBootError } from './bootError';
