import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { megabytes, readDownloads } from './downloads';
import { downloadLink } from './site-pages';

describe('readDownloads', () => {
  it('measures the files that are built and names the ones that are not, in the order given', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'downloads-'));
    writeFileSync(join(folder, 'game_1.0_amd64.deb'), 'abc');
    const { files, missing } = await readDownloads(
      folder,
      ['game_1.0_amd64.deb', 'game 1.0'],
      'https://site.test/download',
    );
    expect(files).toEqual([
      {
        name: 'game_1.0_amd64.deb',
        url: 'https://site.test/download/game_1.0_amd64.deb',
        // sha256("abc"), the standard test vector
        facts: { bytes: 3, sha256: 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad' },
      },
      { name: 'game 1.0', url: 'https://site.test/download/game%201.0' },
    ]);
    expect(missing).toEqual([join(folder, 'game 1.0')]);
  });
});

describe('downloadLink', () => {
  it('shows the size and the sum of a measured file, escaped', () => {
    const html = downloadLink(
      { name: 'a&b.deb', url: 'https://site.test/a&b.deb', facts: { bytes: 48_350_000, sha256: 'ab12' } },
      'download-package',
    );
    expect(html).toBe(
      '<a href="https://site.test/a&amp;b.deb" download data-action="download-package">a&amp;b.deb</a>' +
        ' <span class="file-facts">48.4 <span data-text="landing.megabytes"></span> · SHA-256 <code>ab12</code></span>',
    );
  });

  it('shows the bare link, and no figures, for a file the build did not find', () => {
    expect(downloadLink({ name: 'x', url: 'https://site.test/x' }, 'download-single')).toBe(
      '<a href="https://site.test/x" download data-action="download-single">x</a>',
    );
  });
});

describe('megabytes', () => {
  it.each([
    [0, '0.0'],
    [49_999, '0.0'],
    [50_000, '0.1'],
    [48_350_000, '48.4'],
  ])('%d bytes read %s', (bytes, text) => {
    expect(megabytes(bytes)).toBe(text);
  });
});
