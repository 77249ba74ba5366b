// The game's English table for tests of its translations and recordings. The definition is found by
// path, so these tests run wherever the definition sits beside them and wait for it elsewhere.
import { localiseDefinition, type GameDefinition, type PuzzleKinds } from 'lumo/engine';
import { interfaceTexts } from 'lumo/services/locale';

interface Sources {
  definition: { wendelDefinition(art: unknown): GameDefinition };
  kinds: { wendelKinds: PuzzleKinds };
  art: { headlessArt: unknown };
}

const found = import.meta.glob(['../src/definition.ts', '../src/kinds.ts', '../src/testing/headlessArt.ts']);

export const hasDefinition = Object.keys(found).length === 3;

/** The English texts by key, as the player builds them from the definition. */
export async function englishTexts(): Promise<Record<string, string>> {
  const load = async <K extends keyof Sources>(path: string): Promise<Sources[K]> => {
    const module = found[path];
    if (module === undefined) throw new Error(`no ${path}`);
    return (await module()) as Sources[K];
  };
  const { wendelDefinition } = await load<'definition'>('../src/definition.ts');
  const { wendelKinds } = await load<'kinds'>('../src/kinds.ts');
  const { headlessArt } = await load<'art'>('../src/testing/headlessArt.ts');
  return localiseDefinition(wendelDefinition(headlessArt), wendelKinds, interfaceTexts).strings;
}
