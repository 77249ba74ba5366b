export { default as LumoButton } from './LumoButton.vue';
export { default as IconButton } from './IconButton.vue';
export { default as LumoIcon } from './LumoIcon.vue';
export { default as LumoDialog } from './LumoDialog.vue';
export { default as SheetDialog } from './SheetDialog.vue';
export { default as KeyGrid } from './KeyGrid.vue';
export { eraseKey, gridKeyFor, gridKeys } from './keyGrid';
export { iconNames, iconUrl, type IconName } from './icons';
export {
  useDeviceProfile,
  layoutFor,
  type DeviceProfile,
  type Layout,
  type InputKind,
  type Scrolling,
} from './useDeviceProfile';
export { useKeyHandler, dispatchKey, isOnButton, type KeyHandler } from './useKeyHandler';
export { useGuard, type Guard } from './useGuard';
export * from './tokens';
