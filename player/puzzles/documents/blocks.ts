// The text layer of a sheet: which blocks it shows, where, and in which face.
import { boundsOf, type Document, type DocumentBlock } from '../../engine';
import type { FontFaceRef } from '../../runtime';
import { cropSource } from './documentCanvas';

/** A block without a known font. */
export const fallbackFace: FontFaceRef = { family: 'serif', weight: 400 };
/** A block without a size. */
export const defaultTextSize = 16;

export interface TextLayer {
  blocks: DocumentBlock[];
  /** CSS clip path of a crop, in document units. */
  clip?: string;
}

/** A crop shows its source's blocks, shifted to the crop's corner and clipped to it. */
export function textLayerOf(document: Document, documents: Record<string, Document>): TextLayer {
  const source = cropSource(document, documents);
  if (!source || !document.crop) return { blocks: document.blocks };
  const { outline } = document.crop;
  const { x0, y0 } = boundsOf(outline);
  return {
    blocks: source.blocks.map((block) => ({ ...block, x: (block.x ?? 0) - x0, y: (block.y ?? 0) - y0 })),
    clip: `polygon(${outline.map(([x, y]) => `${x - x0}px ${y - y0}px`).join(', ')})`,
  };
}

export function faceOf(block: DocumentBlock, fonts: Record<string, FontFaceRef>): FontFaceRef {
  return block.font !== undefined && Object.hasOwn(fonts, block.font) ? fonts[block.font]! : fallbackFace;
}

/** The CSS font shorthand the platform's font loader takes. */
export function fontShorthand(face: FontFaceRef, size: number): string {
  return `${face.weight} ${size}px ${face.family}`;
}
