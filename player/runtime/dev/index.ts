// Developer tools: headless simulator, walkthrough runner and prefix search.
export type * from './types';
export { simulate } from './simulate';
export { runWalkthrough, walkthroughPrefix } from './walkthrough';
