// What an item's icon names: a picture address, or a document drawn as the picture.

const documentPrefix = 'doc:';

/** The document id of a `doc:` icon, or undefined for a picture address. */
export function documentOf(icon: string): string | undefined {
  return icon.startsWith(documentPrefix) ? icon.slice(documentPrefix.length) : undefined;
}
