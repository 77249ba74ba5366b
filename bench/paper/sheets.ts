// The documents the paper benchmark draws: every fixture document and a full-size pad note.
import { foldAcross, foldDown, squaredPaper, type Document } from '../../player/engine';
import { fixtureDocuments } from '../../tests/fixtures/documents';

/** The shipped game's largest note page: 1000 × 1500 units. */
const note: Document = {
  size: [1000, 1500],
  surface: { ...squaredPaper(101, 1000), folds: [foldAcross, foldDown] },
  outline: { type: 'torn-top', seed: 101, holes: true },
  blocks: [],
};

export const benchSheets: Record<string, Document> = { note_1000x1500: note, ...fixtureDocuments };
export const benchScales = [1, 2];
