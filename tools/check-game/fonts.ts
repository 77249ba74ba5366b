// The game's fonts against the faces its style sheets declare: every font's first family has a face at
// its weight, and its family stack covers the Russian alphabet (the browser picks a face per letter).

export interface DeclaredFace {
  family: string;
  /** Lowest and highest weight the face serves. */
  weights: [number, number];
  /** Code point ranges; a face without `unicode-range` serves every character. */
  ranges: [number, number][] | 'all';
}

const genericFamilies = new Set([
  'serif',
  'sans-serif',
  'monospace',
  'cursive',
  'fantasy',
  'system-ui',
  'math',
]);
/** А to я, Ё and ё. */
const russianLetters = [0x401, 0x451, ...Array.from({ length: 0x44f - 0x410 + 1 }, (_, i) => 0x410 + i)];

export function parseFontFaces(css: string): DeclaredFace[] {
  const plain = css.replace(/\/\*[\s\S]*?\*\//g, '');
  return [...plain.matchAll(/@font-face\s*\{([^}]*)\}/g)].flatMap(([, body = '']) => {
    const declared = (property: string) =>
      new RegExp(`(?:^|;)\\s*${property}\\s*:\\s*([^;]+)`, 'i').exec(body)?.[1];
    const family = declared('font-family');
    if (family === undefined) return [];
    const range = declared('unicode-range');
    return [
      {
        family: unquote(family),
        weights: weightsOf(declared('font-weight')),
        ranges: range === undefined ? 'all' : range.split(',').map(codePoints),
      },
    ];
  });
}

/** The family names of a `font-family` value, generic families left out. */
export function familyStack(value: string): string[] {
  return value
    .split(',')
    .map(unquote)
    .filter((family) => family !== '' && !genericFamilies.has(family.toLowerCase()));
}

export function checkFontScripts(
  fonts: Readonly<Record<string, { family: string; weight: number }>>,
  faces: DeclaredFace[],
): string[] {
  // A module that declares no face of its own draws with the system's fonts, which no style sheet
  // describes; one that serves faces must serve every face it names.
  if (faces.length === 0) return [];
  return Object.entries(fonts).flatMap(([id, { family, weight }]) => {
    const stack = familyStack(family);
    const [first] = stack;
    if (first === undefined) return [`font ${id}: names no family of its own`];
    if (familyFaces(faces, first).length === 0) return [`font ${id}: ${first} has no face`];
    const used = stack.flatMap((name) => nearestWeight(familyFaces(faces, name), weight));
    const uncovered = russianLetters.filter((letter) => !used.some((face) => covers(face, letter)));
    return uncovered.length === 0
      ? []
      : [`font ${id}: no face of ${stack.join(', ')} at weight ${weight} has Cyrillic letters`];
  });
}

function familyFaces(faces: DeclaredFace[], family: string): DeclaredFace[] {
  return faces.filter((face) => face.family.toLowerCase() === family.toLowerCase());
}

/**
 * The faces a browser takes for a weight the family lacks: the nearest heavier ones for bold
 * weights, the nearest lighter ones otherwise, else the nearest on the other side (a PT Mono
 * with only 400 still draws the bold monospace text's Cyrillic letters, boldened).
 */
function nearestWeight(faces: DeclaredFace[], weight: number): DeclaredFace[] {
  const serving = faces.filter(({ weights: [low, high] }) => low <= weight && weight <= high);
  if (serving.length > 0 || faces.length === 0) return serving;
  const heavier = faces.filter(({ weights: [low] }) => low > weight);
  const lighter = faces.filter(({ weights: [, high] }) => high < weight);
  const closest = (side: DeclaredFace[], pick: (face: DeclaredFace) => number) => {
    const best = Math.min(...side.map((face) => Math.abs(pick(face) - weight)));
    return side.filter((face) => Math.abs(pick(face) - weight) === best);
  };
  const up = () => closest(heavier, (face) => face.weights[0]);
  const down = () => closest(lighter, (face) => face.weights[1]);
  const first = weight > 500 ? up() : down();
  return first.length > 0 ? first : weight > 500 ? down() : up();
}

function covers(face: DeclaredFace, letter: number): boolean {
  return face.ranges === 'all' || face.ranges.some(([low, high]) => low <= letter && letter <= high);
}

function unquote(value: string): string {
  return value.trim().replace(/^(['"])(.*)\1$/, '$2');
}

const weightNames: Record<string, number> = { normal: 400, bold: 700 };

function weightsOf(value: string | undefined): [number, number] {
  const parts = (value ?? 'normal')
    .trim()
    .split(/\s+/)
    .map((part) => weightNames[part] ?? Number(part));
  const [low = 400, high = low] = parts;
  return [low, high];
}

/** `U+0400-045F`, `U+0401` or `U+04??`. */
function codePoints(range: string): [number, number] {
  const [low = '', high] = range.trim().replace(/^U\+/i, '').split('-');
  if (high !== undefined) return [parseInt(low, 16), parseInt(high.replace(/^U\+/i, ''), 16)];
  return [parseInt(low.replace(/\?/g, '0'), 16), parseInt(low.replace(/\?/g, 'f'), 16)];
}
