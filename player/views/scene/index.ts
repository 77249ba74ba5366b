export { default as SceneView } from './SceneView.vue';
export { default as SceneLayer } from './SceneLayer.vue';
