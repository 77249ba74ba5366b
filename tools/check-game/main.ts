// npm run check:game -- [module file] [--assets <folder>]...
// Checks a game module and prints its problems; exits 1 when there are any, 2 when it cannot load.
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { checkGame } from './check';
import { errorText } from './errors';
import { loadGame, repositoryRoot } from './load';
import { formatReport } from './report';

const usage = 'usage: npm run check:game -- [module file] [--assets <folder>]...';

async function main(): Promise<number> {
  let args;
  try {
    args = parseArgs({ allowPositionals: true, options: { assets: { type: 'string', multiple: true } } });
  } catch (error) {
    console.error(`${errorText(error)}\n${usage}`);
    return 2;
  }
  if (args.positionals.length > 1) {
    console.error(usage);
    return 2;
  }
  const [file] = args.positionals;
  let game;
  try {
    game = await loadGame(file === undefined ? undefined : resolve(file));
  } catch (error) {
    console.error(`cannot load ${file ?? 'the fixture game'}: ${errorText(error)}`);
    return 2;
  }
  // Imported files get URLs under the repository root; --assets adds folders for literal URLs.
  const assetRoots = [repositoryRoot, ...(args.values.assets ?? []).map((folder) => resolve(folder))];
  const problems = checkGame(game, { assetRoots });
  console.log(formatReport(problems));
  return problems.length === 0 ? 0 : 1;
}

process.exitCode = await main();
