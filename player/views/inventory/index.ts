export { default as InventoryGrid } from './InventoryGrid.vue';
export { default as ItemDetail } from './ItemDetail.vue';
export { default as HeldBar } from './HeldBar.vue';
export { default as ItemIcon } from './ItemIcon.vue';
