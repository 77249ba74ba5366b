export { default as DevMenu } from './DevMenu.vue';
export { devMenuTexts } from './texts';
