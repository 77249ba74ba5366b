// The engine's public API: definition model, localisation, conditions and queries, reducer.
export type * from './types';
export { actionKinds } from './types';
