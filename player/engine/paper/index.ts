// Paper documents without a screen: seeded numbers, outlines, presets and the texture pixels.
export type * from './types';
export { mulberry32, zeroSeedState, type Random } from './random';
export { jitterOutline, outlineOf, sheetSize } from './outline';
export {
  cardPaper,
  colourHex,
  foldAcross,
  foldDown,
  inks,
  plainPaper,
  receiptPaper,
  ruledPaper,
  squaredPaper,
  type InkName,
} from './presets';
export {
  defaultGrainBlur,
  paperPixels,
  pixelSize,
  type NoiseField,
  type PixelImage,
  type PixelMemory,
  type PixelRows,
} from './texture';
