// The native platform object is left out on purpose: `choosePlatform` loads it on demand.
export { applyAppearance, watchAppearance } from './appearance';
export { choosePlatform } from './choose';
export type { ShellBridge } from './commands';
export { localisedLink, storeHosts, storeReviewAddress, type StoreHosts } from './links';
export type { Platform, PlatformStorage } from './types';
export { createWebPlatform } from './web';
