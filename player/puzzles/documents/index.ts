// Documents drawn as paper: the sheet renderer and its cache, the paper view and the document dialog.
export { default as Paper } from './Paper.vue';
export { default as DocumentViewer } from './DocumentViewer.vue';
export { documentCanvas } from './documentCanvas';
export { renderDocument } from './render';
export { paperTexture } from './texture';
export { warmUpTextures } from './workerTextures';
export { documentIdOf, drawingScale, drawingScales, fitFactor, shrinkToFit } from './layout';
