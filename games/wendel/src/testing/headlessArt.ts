// Art for headless play: the rules never look at pictures or outlines, so every file is named by
// its path and every hotspot is a small square, which lets the definition be played before the renders exist.
import type { Art } from '../art';

export const headlessArt: Art = {
  file: (folder, name, extension) => `/${folder}/${name}.${extension}`,
  fullPicture: () => undefined,
  shape: () => [
    [0.4, 0.4],
    [0.6, 0.4],
    [0.6, 0.6],
    [0.4, 0.6],
  ],
};
