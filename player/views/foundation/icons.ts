// The interface's icons: one SVG file each, drawn as a mask in the current text colour.
// `no-inline` keeps each one a file of its own in the build instead of a data address.
const files = import.meta.glob<string>('./icons/*.svg', {
  eager: true,
  query: '?no-inline',
  import: 'default',
});

export const iconNames = [
  'hint',
  'casefile',
  'menu',
  'bag',
  'close',
  'log',
  'back',
  'chevron',
  'check',
  'examine',
  'combine',
  'sparkle',
  'sound',
] as const;
export type IconName = (typeof iconNames)[number];

/** The address of the named icon's picture, or undefined for a name that has none. */
export function iconUrl(name: string): string | undefined {
  return files[`./icons/${name}.svg`];
}
