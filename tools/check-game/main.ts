// npm run check:game -- [module file [--export <name>]] [--assets <folder>]... [--same-as-english <json file>]
// Checks a game module and prints its problems; exits 1 when there are any, 2 when it cannot load.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { checkGame } from './check';
import { errorText } from './errors';
import { fixtureGame, loadGame, repositoryRoot } from './load';
import { formatReport } from './report';

const usage =
  'usage: npm run check:game -- [module file [--export <name>]] [--assets <folder>]... [--same-as-english <json file>]';

async function main(): Promise<number> {
  let args;
  try {
    args = parseArgs({
      allowPositionals: true,
      options: {
        export: { type: 'string' },
        assets: { type: 'string', multiple: true },
        'same-as-english': { type: 'string' },
      },
    });
  } catch (error) {
    console.error(`${errorText(error)}\n${usage}`);
    return 2;
  }
  const [named, ...extra] = args.positionals;
  if (extra.length > 0 || (named === undefined && args.values.export !== undefined)) {
    console.error(usage);
    return 2;
  }
  const file = named === undefined ? fixtureGame.file : resolve(named);
  let game;
  try {
    game = await loadGame(file, named === undefined ? fixtureGame.name : args.values.export);
  } catch (error) {
    console.error(`cannot load ${file}: ${errorText(error)}`);
    return 2;
  }
  // Imported files get URLs under the repository root; --assets adds folders for literal URLs.
  const assetRoots = [repositoryRoot, ...(args.values.assets ?? []).map((folder) => resolve(folder))];
  let sameAsEnglish: string[] = [];
  const sameFile = args.values['same-as-english'];
  try {
    if (sameFile !== undefined) sameAsEnglish = textList(JSON.parse(readFileSync(sameFile, 'utf8')));
  } catch (error) {
    console.error(`cannot read ${sameFile}: ${errorText(error)}`);
    return 2;
  }
  const problems = checkGame(game, { assetRoots, sameAsEnglish });
  console.log(formatReport(problems));
  return problems.length === 0 ? 0 : 1;
}

/** The allow-list file holds a JSON array of English texts. */
function textList(value: unknown): string[] {
  if (!Array.isArray(value) || !value.every((entry) => typeof entry === 'string'))
    throw new Error('not a JSON array of texts');
  return value;
}

process.exitCode = await main();
