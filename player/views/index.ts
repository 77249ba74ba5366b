// The player's view tree: its root, and through it every screen.
export { default as PlayerRoot } from './PlayerRoot.vue';
