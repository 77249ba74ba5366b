import { describe, expect, it } from 'vitest';
import { debianCopyright, parseFontsNotice } from './copyright';

const dashes = '-'.repeat(30);
function notice(lists: string, texts: string[]): string {
  return `Fonts in a game\n\n${lists}\n${texts.map((text) => `${dashes}\n${text}\n`).join('\n')}`;
}
const ofl = 'SIL OPEN FONT LICENSE Version 1.1\n\nPREAMBLE\nThe goals of the OFL.\n\nDISCLAIMER\nAS IS.';
const twoLicences = notice(
  'Under the SIL Open Font License, Version 1.1 (reproduced first below):\n  Inter, Lora,\n  PT Mono\n\n' +
    'Under the Apache License, Version 2.0 (reproduced second below):\n  Special Elite\n',
  [ofl, 'Apache License\nVersion 2.0, January 2004\nTERMS'],
);

describe('parseFontsNotice', () => {
  it('pairs each listed licence with its families and its reproduced text', () => {
    const licences = parseFontsNotice(twoLicences);
    expect(licences.map(({ spdx, families }) => ({ spdx, families }))).toEqual([
      { spdx: 'OFL-1.1', families: ['Inter', 'Lora', 'PT Mono'] },
      { spdx: 'Apache-2.0', families: ['Special Elite'] },
    ]);
    expect(licences[0]?.text).toBe(ofl);
  });

  it('keeps a heading set between separators of its own with the text after it', () => {
    const framed = notice(
      'Under the SIL Open Font License, Version 1.1 (reproduced first below):\n  Lora\n',
      ['SIL OPEN FONT LICENSE Version 1.1', 'PREAMBLE\nThe goals.'],
    );
    expect(parseFontsNotice(framed)[0]?.text).toBe(
      'SIL OPEN FONT LICENSE Version 1.1\n\nPREAMBLE\nThe goals.',
    );
  });

  it.each([
    ['no licence listed', notice('Nothing here.\n', [ofl]), 'lists no licence'],
    [
      'an unknown licence',
      notice('Under the Font Licence of Nowhere (reproduced first below):\n  Lora\n', [ofl]),
      'unknown licence: Font Licence of Nowhere',
    ],
    [
      'a listed licence without its text',
      notice('Under the SIL Open Font License, Version 1.1 (reproduced first below):\n  Lora\n', []),
      'lists 1 licences but reproduces 0',
    ],
  ])('refuses a notice with %s', (_case, text, message) => {
    expect(() => parseFontsNotice(text)).toThrow(message);
  });
});

describe('debianCopyright', () => {
  const libraries = [{ name: 'vue', copyright: '2018-present, Yuxi (Evan) You', spdx: 'Expat' }];
  const file = debianCopyright({
    origin: 'https://game.test',
    year: 2026,
    fontsNotice: twoLicences,
    libraries,
  });
  const paragraphs = file.trimEnd().split('\n\n');

  it('names every licence of what the executable carries on its one files paragraph', () => {
    expect(paragraphs[0]).toContain('Source: https://game.test/');
    expect(paragraphs[1]).toMatch(/^Files: \*\nCopyright: 2026 The Wendelmoor team\n {11}2018-present, Yuxi/);
    expect(paragraphs[1]).toContain('License: LicenseRef-Wendelmoor and OFL-1.1 and Apache-2.0 and Expat\n');
    expect(paragraphs[1]).toContain('fonts under OFL-1.1: Inter, Lora, PT Mono');
  });

  it('gives each licence a paragraph, the OFL in full with empty lines as dots, Apache by reference', () => {
    const byName = (spdx: string) =>
      paragraphs.find((paragraph) => paragraph.startsWith(`License: ${spdx}\n`));
    expect(byName('OFL-1.1')).toBe(
      'License: OFL-1.1\n SIL OPEN FONT LICENSE Version 1.1\n .\n PREAMBLE\n The goals of the OFL.\n .\n DISCLAIMER\n AS IS.',
    );
    expect(byName('Apache-2.0')).toContain('/usr/share/common-licenses/Apache-2.0');
    expect(byName('Expat')).toContain('THE SOFTWARE IS PROVIDED "AS IS"');
    expect(byName('LicenseRef-Wendelmoor')).toContain('All rights reserved.');
  });

  it('has exactly its six paragraphs: an empty line inside a licence text would end one early', () => {
    expect(paragraphs.map((paragraph) => paragraph.split(':')[0])).toEqual([
      'Format',
      'Files',
      'License',
      'License',
      'License',
      'License',
    ]);
    expect(file.endsWith('\n')).toBe(true);
  });

  it('refuses a library whose licence text it does not carry', () => {
    const gpl = [{ name: 'x', copyright: 'someone', spdx: 'GPL-2.0' }];
    expect(() =>
      debianCopyright({ origin: 'https://game.test', year: 2026, fontsNotice: twoLicences, libraries: gpl }),
    ).toThrow("no licence text for the libraries' GPL-2.0");
  });
});
