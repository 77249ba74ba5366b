// Text lookup with fallback and `{name}` placeholders.

/** Text key to text. Values that are not text count as absent (tables may come from JSON). */
export type TextTable = Readonly<Record<string, unknown>>;
export type TextValues = Readonly<Record<string, string | number>>;

export interface Lookup {
  /** The text for the key with its placeholders filled in. */
  t(key: string, values?: TextValues): string;
  /** The keys absent from the table, each once, in the order first missed. */
  missing(): string[];
}

const placeholder = /\{([a-z_]+)\}/g;

/** The text under the key, ignoring inherited keys and values of other types. */
export function textIn(table: TextTable, key: string): string | undefined {
  const text = Object.hasOwn(table, key) ? table[key] : undefined;
  return typeof text === 'string' ? text : undefined;
}

/** Fills the placeholders that have a value; the others stay as written, braces included. */
export function fillPlaceholders(text: string, values: TextValues): string {
  return text.replace(placeholder, (whole, name: string) =>
    Object.hasOwn(values, name) ? String(values[name]) : whole,
  );
}

/** A lookup over a table, falling back to a second table and then to the key itself. */
export function makeLookup(table: TextTable, fallback: TextTable): Lookup {
  const missing = new Set<string>();
  return {
    t(key, values = {}) {
      let text = textIn(table, key);
      if (text === undefined) {
        missing.add(key);
        text = textIn(fallback, key) ?? key;
      }
      return fillPlaceholders(text, values);
    },
    missing: () => [...missing],
  };
}
