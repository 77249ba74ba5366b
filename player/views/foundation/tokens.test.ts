import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { lightThemeClass, themeBackgrounds } from '../../shared';
import {
  controlSizes,
  durationMs,
  durations,
  layers,
  mediaSizes,
  radii,
  sizes,
  space,
  textSizes,
  widths,
  type DurationName,
} from './tokens';

type Declarations = Map<string, string>;

function parseDeclarations(body: string): Declarations {
  const found: Declarations = new Map();
  for (const [, name, value] of body.matchAll(/(--lumo-[\w-]+)\s*:\s*([^;]+);/g))
    found.set(name!, value!.trim());
  return found;
}

// Reads the token sheet into its blocks: the plain root, the light theme and each media block.
function readTokenSheet(): { dark: Declarations; light: Declarations; media: Map<string, Declarations> } {
  const css = readFileSync(new URL('./tokens.css', import.meta.url), 'utf8').replace(/\/\*[\s\S]*?\*\//g, '');
  const media = new Map<string, Declarations>();
  for (const [, query, body] of css.matchAll(/@media\s*([^{]+?)\s*\{\s*:root\s*\{([^}]*)\}/g)) {
    media.set(query!, parseDeclarations(body!));
  }
  const block = (selector: string) => {
    const match = new RegExp(`(?:^|\\n)${selector.replace('.', '\\.')}\\s*\\{([^}]*)\\}`).exec(css);
    if (!match) throw new Error(`no block ${selector}`);
    return parseDeclarations(match[1]!);
  };
  return { dark: block(':root'), light: block(`:root.${lightThemeClass}`), media };
}

const sheet = readTokenSheet();
const kebab = (name: string) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
const colourTokens = [...sheet.dark].filter(([, value]) => /^#[0-9a-f]+$/i.test(value)).map(([name]) => name);
const darkOnly = [
  '--lumo-arrow',
  '--lumo-arrow-hover',
  '--lumo-wheel',
  '--lumo-paper-shadow',
  '--lumo-outro-bg',
  '--lumo-outro-text',
];

describe('style tokens', () => {
  it.each([
    ['--lumo-space-', space, 'px'],
    ['--lumo-text-', textSizes, 'px'],
    ['--lumo-radius-', radii, 'px'],
    ['--lumo-control-', controlSizes, 'px'],
    ['--lumo-media-', mediaSizes, 'px'],
    ['--lumo-width-', widths, 'px'],
    ['--lumo-layer-', layers, ''],
    ['--lumo-', sizes, 'px'],
  ] as const)('%s constants match the style sheet', (prefix, group, unit) => {
    for (const [name, value] of Object.entries(group)) {
      expect(sheet.dark.get(`${prefix}${kebab(name)}`), name).toBe(`${value}${unit}`);
    }
  });

  it('durations match the style sheet in milliseconds', () => {
    const declared = [...sheet.dark].filter(([name]) => name.startsWith('--lumo-duration-'));
    expect(declared.map(([name]) => name.slice('--lumo-duration-'.length)).sort()).toEqual(
      Object.keys(durations).sort(),
    );
    for (const [name, value] of declared) {
      const key = name.slice('--lumo-duration-'.length) as DurationName;
      expect(Math.round(parseFloat(value) * 1000), name).toBe(durations[key]);
    }
  });

  it('reduced motion sets every duration token to 0', () => {
    const reduced = sheet.media.get('(prefers-reduced-motion: reduce)');
    const declared = [...sheet.dark.keys()].filter((name) => name.startsWith('--lumo-duration-'));
    expect(declared.length).toBeGreaterThan(0);
    for (const name of declared) expect(reduced?.get(name), name).toBe('0s');
  });

  it('reduced motion zeroes every named duration for timers too', () => {
    for (const name of Object.keys(durations) as DurationName[]) {
      expect(durationMs(name, true)).toBe(0);
      expect(durationMs(name, false)).toBe(durations[name]);
    }
  });

  it('the light theme gives every colour a light value except the dark-only ones', () => {
    for (const name of colourTokens) {
      if (darkOnly.includes(name)) expect(sheet.light.has(name), name).toBe(false);
      else expect(sheet.light.get(name), name).not.toBe(sheet.dark.get(name));
    }
    expect(colourTokens).toHaveLength(25);
    expect([...sheet.light.keys()].every((name) => colourTokens.includes(name))).toBe(true);
  });

  it('the page backgrounds are the window backgrounds of the two themes', () => {
    expect(sheet.dark.get('--lumo-bg')).toBe(themeBackgrounds.dark);
    expect(sheet.light.get('--lumo-bg')).toBe(themeBackgrounds.light);
  });

  it.each([
    [
      '(max-height: 600px)',
      {
        '--lumo-portrait': '64px',
        '--lumo-gutter': '8px',
        '--lumo-panel-padding': '8px',
        '--lumo-panel-gap': '8px',
        '--lumo-detail-name': '16px',
        '--lumo-detail-text': '14px',
        '--lumo-case-text': '16px',
      },
    ],
    ['(max-width: 600px)', { '--lumo-portrait': '48px', '--lumo-case-text': '16px' }],
  ])('windows matching %s adjust their sizes', (query, expected) => {
    expect(Object.fromEntries(sheet.media.get(query) ?? [])).toEqual(expected);
  });
});
