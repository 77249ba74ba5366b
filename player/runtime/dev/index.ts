// Developer tools: headless simulator and walkthroughs, scenarios, the developer menu's jump,
// and the automation record.
export type * from './types';
export { simulate } from './simulate';
export { runWalkthrough, walkthroughPrefix } from './walkthrough';
export { showScenario, type Scenario } from './scenario';
export { devGoTo } from './goto';
export { layoutSignature, pendingList, rendered, settleTimeout } from './rendered';
export { installAutomation, type Automation } from './automation';
export { atlasOf, defaultChapter } from './atlas';
export { headlessPlatform } from './headless';
export { loadKeepState, storeKeepState } from './keepState';
