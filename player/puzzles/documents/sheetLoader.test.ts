// Sheets drawn over the workers' textures: a failed drawing is forgotten, so the next request tries again.
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { plainPaper, type Document, type PixelImage } from '../../engine';
import type { SheetCanvas } from './canvas';
import { finishSheet, renderDocument } from './render';
import { loadDocumentCanvas } from './sheetLoader';
import { textureInWorkers } from './workerTextures';

// The node environment has no canvas: the drawing steps stand in for it.
vi.mock('./render', () => ({
  beginSheet: vi.fn(() => ({})),
  putBand: vi.fn(),
  finishSheet: vi.fn(),
  renderDocument: vi.fn(),
}));
vi.mock('./workerTextures', () => ({ textureInWorkers: vi.fn() }));

const sheet = (name: string) => ({ name }) as unknown as SheetCanvas;
const band = { data: new Uint8ClampedArray(4), width: 1, height: 1 } satisfies PixelImage;
const papers: Record<string, Document> = {};
const paper = (id: string) => {
  papers[id] = { size: [10, 10], surface: plainPaper(1), blocks: [] };
  return id;
};

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(textureInWorkers).mockReturnValue([Promise.resolve(band)]);
  vi.mocked(finishSheet).mockReturnValue(sheet('worker'));
  vi.mocked(renderDocument).mockReturnValue(sheet('page'));
});

describe('loadDocumentCanvas', () => {
  it.each([
    [
      'a band fails',
      () => vi.mocked(textureInWorkers).mockReturnValueOnce([Promise.reject(new Error('band'))]),
    ],
    [
      'finishing fails',
      () =>
        vi.mocked(finishSheet).mockImplementationOnce(() => {
          throw new Error('finish');
        }),
    ],
    [
      'drawing on the page fails',
      () => {
        vi.mocked(textureInWorkers).mockReturnValueOnce(undefined);
        vi.mocked(renderDocument).mockImplementationOnce(() => {
          throw new Error('page');
        });
      },
    ],
  ])('draws a sheet again after %s once', async (what, failOnce) => {
    const id = paper(what);
    failOnce();
    await expect(loadDocumentCanvas(id, papers, 1)).rejects.toThrow();
    await expect(loadDocumentCanvas(id, papers, 1)).resolves.toEqual(sheet('worker'));
  });

  it('draws a sheet once, however many ask for it meanwhile', async () => {
    const id = paper('asked twice');
    const [first, second] = await Promise.all([1, 2].map(() => loadDocumentCanvas(id, papers, 1)));
    expect(first).toBe(second);
    expect(await loadDocumentCanvas(id, papers, 1)).toBe(first);
    expect(textureInWorkers).toHaveBeenCalledTimes(1);
  });
});
