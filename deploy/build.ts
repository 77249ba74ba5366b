// npx tsx deploy/build.ts [--from dist] [--out build/deploy] [--listen 80] [--root <site folder on the host>]
// Prepares the web build for a static host: the site with its precompressed copies in <out>/site,
// and the nginx configuration for it in <out>/nginx/wendelmoor.conf.
import { cpSync, readdirSync, readFileSync, rmSync, mkdirSync, writeFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { compressible, writeCompressed } from './compress';
import { pagePolicy, shellDirectives } from './policy';

const repository = resolve(import.meta.dirname, '..');

export interface DeployOptions {
  from: string;
  out: string;
  listen: string;
  /** Where the site folder will be on the host; <out>/site when not given. */
  root?: string;
}

const files = (folder: string): string[] =>
  readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => join(entry.parentPath, entry.name));

// A policy is a double-quoted nginx string: it holds single quotes only.
const quoted = (text: string) => {
  if (/["\\$]/.test(text)) throw new Error(`cannot quote ${text} for nginx`);
  return `"${text}"`;
};

/** The nginx configuration for a site folder whose pages are given by address and text. */
export function nginxConfig(
  template: string,
  configHeader: string,
  pages: ReadonlyMap<string, string>,
  listen: string,
  root: string,
): string {
  if (!/^[\w.:[\]]+$/.test(listen))
    throw new Error(`cannot listen on ${listen}: give a port or address:port`);
  const directives = shellDirectives(configHeader);
  const entries = [...pages].map(
    ([address, html]) => `    ${address} ${quoted(pagePolicy(directives, html))};`,
  );
  const values: Record<string, string> = {
    '@DEFAULT_POLICY@': pagePolicy(directives, ''),
    '@PAGE_POLICIES@': entries.join('\n'),
    '@LISTEN@': listen,
    '@ROOT@': quoted(root),
  };
  return template.replace(/@[A-Z_]+@/g, (name) => {
    const value = values[name];
    if (value === undefined) throw new Error(`the nginx template names an unknown value ${name}`);
    return value;
  });
}

export function deploy(options: DeployOptions): void {
  const site = join(options.out, 'site');
  rmSync(options.out, { recursive: true, force: true });
  cpSync(options.from, site, { recursive: true });
  const pages = new Map<string, string>();
  for (const file of files(site)) {
    if (compressible.test(file)) writeCompressed(file);
    if (file.endsWith('.html')) pages.set(`/${relative(site, file)}`, readFileSync(file, 'utf8'));
  }
  const config = nginxConfig(
    readFileSync(join(repository, 'deploy/wendelmoor.conf'), 'utf8'),
    readFileSync(join(repository, 'shell/include/lumo/config.hpp'), 'utf8'),
    pages,
    options.listen,
    resolve(options.root ?? site),
  );
  mkdirSync(join(options.out, 'nginx'), { recursive: true });
  writeFileSync(join(options.out, 'nginx/wendelmoor.conf'), config);
}

if (process.argv[1] === import.meta.filename) {
  const { values } = parseArgs({
    options: {
      from: { type: 'string', default: 'dist' },
      out: { type: 'string', default: 'build/deploy' },
      listen: { type: 'string', default: '80' },
      root: { type: 'string' },
    },
  });
  deploy({ from: values.from, out: values.out, listen: values.listen, root: values.root });
  console.log(`site and nginx configuration in ${values.out}`);
}
