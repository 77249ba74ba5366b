// The Debian package's machine-readable copyright file: the game's own notice, then every font and
// library the executable carries inside it, with their licences. The fonts come from the build's own
// licence notice (/licenses/fonts.txt), so a font added to the game shows up here without an edit.

/** A font licence as the build's notice lists it: its name, the families under it and, where the
 *  notice reproduces it and Debian ships no copy, its full text. */
export interface FontLicence {
  spdx: string;
  families: string[];
  text: string;
}

/** A library compiled or bundled into the executable. */
export interface BundledLibrary {
  name: string;
  copyright: string;
  spdx: string;
}

export interface CopyrightInput {
  origin: string;
  year: number;
  /** The text of /licenses/fonts.txt from the front end's build. */
  fontsNotice: string;
  libraries: readonly BundledLibrary[];
}

// Licence names the notice uses, by the short names the copyright format knows. Debian ships the
// Apache licence and the MIT ("Expat") text is short enough to write out.
const fontLicenceNames: Record<string, string> = {
  'SIL Open Font License, Version 1.1': 'OFL-1.1',
  'Apache License, Version 2.0': 'Apache-2.0',
};
const commonLicences: Record<string, string> = { 'Apache-2.0': '/usr/share/common-licenses/Apache-2.0' };

const expatText = `Permission is hereby granted, free of charge, to any person obtaining a copy of this software
and associated documentation files (the "Software"), to deal in the Software without restriction,
including without limitation the rights to use, copy, modify, merge, publish, distribute,
sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or
substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT
NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES
OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN
CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.`;

const separator = /^-{20,}$/m;

/**
 * Reads the notice's "Under the <licence> (reproduced … below):" lists with their families, and the
 * reproduced texts in the same order after the dashed separators.
 */
export function parseFontsNotice(notice: string): FontLicence[] {
  const [head = '', ...sections] = notice.split(separator).map((part) => part.trim());
  // A licence's heading may stand between two separators of its own; its text is the next part.
  const texts = sections.reduce<string[]>((joined, part) => {
    const last = joined.at(-1);
    if (last !== undefined && !last.includes('\n')) joined[joined.length - 1] = `${last}\n\n${part}`;
    else joined.push(part);
    return joined;
  }, []);
  const listed = [...head.matchAll(/^Under the (.+?) \(reproduced \w+ below\):\n((?:[ \t]+\S.*\n?)+)/gm)];
  if (listed.length === 0) throw new Error('the fonts notice lists no licence');
  if (listed.length !== texts.length) {
    throw new Error(`the fonts notice lists ${listed.length} licences but reproduces ${texts.length}`);
  }
  return listed.map(([, name = '', list = ''], index) => {
    const spdx = fontLicenceNames[name];
    if (!spdx) throw new Error(`the fonts notice names an unknown licence: ${name}`);
    const families = list
      .split(',')
      .map((family) => family.trim())
      .filter(Boolean);
    return { spdx, families, text: texts[index] ?? '' };
  });
}

/** A licence text as a field's continuation lines: each line indented, empty lines as ".". */
function continuation(text: string): string {
  return text
    .split('\n')
    .map((line) => (line.trim() === '' ? ' .' : ` ${line.trimEnd()}`))
    .join('\n');
}

function licenceParagraph(spdx: string, fullText: string): string {
  const shipped = commonLicences[spdx];
  const body = shipped ? `On Debian systems the full text is in ${shipped}.` : fullText;
  return `License: ${spdx}\n${continuation(body)}`;
}

export function debianCopyright(input: CopyrightInput): string {
  const fonts = parseFontsNotice(input.fontsNotice);
  const libraryLicences = [...new Set(input.libraries.map((library) => library.spdx))];
  const unknown = libraryLicences.filter((spdx) => spdx !== 'Expat');
  if (unknown.length > 0) throw new Error(`no licence text for the libraries' ${unknown.join(', ')}`);

  const all = ['LicenseRef-Wendelmoor', ...new Set([...fonts.map((font) => font.spdx), ...libraryLicences])];
  const carried = [
    ...fonts.map((font) => `fonts under ${font.spdx}: ${font.families.join(', ')}`),
    ...input.libraries.map((library) => `${library.name} (${library.spdx}), © ${library.copyright}`),
  ];
  const header = [
    'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/',
    'Upstream-Name: Wendelmoor',
    'Upstream-Contact: The Wendelmoor team',
    `Source: ${input.origin}/`,
  ].join('\n');
  const files = [
    'Files: *',
    `Copyright: ${input.year} The Wendelmoor team`,
    ...input.libraries.map((library) => `           ${library.copyright}`),
    `License: ${all.join(' and ')}`,
    'Comment: The executable carries the game with its fonts and libraries built in:',
    continuation(carried.map((line) => `  ${line}`).join('\n')),
    ' The font files name their own copyright holders.',
  ].join('\n');
  const game = [
    'License: LicenseRef-Wendelmoor',
    continuation(
      'The story, texts, pictures, recordings and films of the game are protected by copyright.\nAll rights reserved.',
    ),
  ].join('\n');
  const licences = [
    ...fonts.map((font) => licenceParagraph(font.spdx, font.text)),
    ...libraryLicences.map((spdx) => licenceParagraph(spdx, expatText)),
  ];
  return `${[header, files, game, ...licences].join('\n\n')}\n`;
}
