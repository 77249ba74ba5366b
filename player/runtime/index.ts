// The player runtime: the game module, the runtime record, its creation and the boot.
export type * from './types';
export { bareModalTypes, screenNames } from './types';
