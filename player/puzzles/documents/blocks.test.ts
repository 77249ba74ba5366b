// The text layer of a sheet: a crop's text comes from its source, shifted and clipped; fonts.
import { describe, expect, it } from 'vitest';
import type { Document } from '../../engine';
import { faceOf, fontShorthand, textLayerOf } from './blocks';
import { documentCanvas } from './documentCanvas';

const source: Document = {
  size: [400, 300],
  blocks: [{ name: 'body', key: 'doc.note.body', x: 100, y: 120, w: 200, h: 50, size: 20 }],
  overlay: [
    {
      type: 'line',
      points: [
        [0, 0],
        [400, 300],
      ],
      stroke: '#000',
    },
  ],
};
const piece: Document = {
  size: [150, 100],
  crop: {
    of: 'note',
    outline: [
      [80, 100],
      [230, 110],
      [200, 200],
    ],
  },
  blocks: [{ name: 'own', literal: 'own text' }],
};

describe('textLayerOf', () => {
  it("shows a crop's source blocks moved to the piece's corner, clipped to its outline", () => {
    const layer = textLayerOf(piece, { note: source, piece });
    expect(layer.blocks).toEqual([{ ...source.blocks[0], x: 20, y: 20 }]);
    expect(layer.clip).toBe('polygon(0px 0px, 150px 10px, 120px 100px)');
  });

  it('shows a document its own blocks, also a crop whose source is missing', () => {
    expect(textLayerOf(source, { note: source })).toEqual({ blocks: source.blocks });
    expect(textLayerOf(piece, { piece })).toEqual({ blocks: piece.blocks });
  });
});

describe('faceOf', () => {
  const fonts = { hand: { family: '"Caveat", cursive', weight: 700 } };
  it.each([
    ['hand', { family: '"Caveat", cursive', weight: 700 }],
    ['missing', { family: 'serif', weight: 400 }],
    ['constructor', { family: 'serif', weight: 400 }],
    [undefined, { family: 'serif', weight: 400 }],
  ])('finds font %s', (font, face) => {
    expect(faceOf({ name: 'b', ...(font ? { font } : {}) }, fonts)).toEqual(face);
  });

  it('names a face for the font loader', () => {
    expect(fontShorthand(fonts.hand, 46)).toBe('700 46px "Caveat", cursive');
  });
});

describe('documentCanvas', () => {
  it.each(['nowhere', 'toString'])('refuses the unknown document %s', (id) => {
    expect(() => documentCanvas(id, { note: source }, 1)).toThrow(`unknown document ${id}`);
  });
});
