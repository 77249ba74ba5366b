// The sheets the game uses again and again: pad notes, diary pages and till receipts.
import {
  colourHex,
  foldAcross,
  foldDown,
  inks,
  ruledPaper,
  squaredPaper,
  receiptPaper,
} from 'lumo/engine/paper';
import type { Document, DocumentBlock } from 'lumo/engine';

/** A sheet torn from Lena's squared pad, folded to fit a pocket, in blue felt pen. */
export function notePage(seed: number, height: number, rot: number, text: string, size = 50): Document {
  const surface = squaredPaper(seed, 1000);
  // Short notes are folded once.
  surface.folds = height <= 700 ? [foldAcross] : [foldAcross, foldDown];
  return {
    size: [1000, height],
    rot,
    surface,
    outline: { type: 'torn-top', seed, holes: true },
    blocks: [
      {
        name: 'body',
        text,
        x: 70,
        y: 78,
        w: 800,
        h: height - 120,
        font: 'hand',
        size,
        color: colourHex(inks.blue),
      },
    ],
  };
}

/** A ruled page of Lena's diary, in purple. */
export function diaryPage(seed: number, rot: number, text: string): Document {
  return {
    size: [1050, 1400],
    rot,
    surface: ruledPaper(seed),
    blocks: [
      {
        name: 'body',
        text,
        x: 115,
        y: 104,
        w: 860,
        h: 1240,
        font: 'hand',
        size: 50,
        lineHeight: 62,
        color: colourHex(inks.purple),
      },
    ],
  };
}

export interface ReceiptLine {
  name: string;
  text: string;
  y: number;
  h: number;
  /** Printed in bold. */
  bold?: boolean;
}

const receiptInk = colourHex([48, 48, 52], 245);

/** A thermal till receipt with torn ends, one block per printed section. */
export function tillReceipt(seed: number, height: number, rot: number, lines: ReceiptLine[]): Document {
  return {
    size: [620, height],
    rot,
    surface: receiptPaper(seed),
    outline: { type: 'jagged', seed, sides: [true, false, true, false] },
    blocks: lines.map(({ name, text, y, h, bold }): DocumentBlock => ({
      name,
      text,
      x: 40,
      y,
      w: 540,
      h,
      font: bold ? 'mono_bold' : 'mono',
      size: 30,
      lineHeight: 37,
      color: receiptInk,
    })),
  };
}
