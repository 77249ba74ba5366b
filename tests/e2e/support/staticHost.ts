// The web build on nginx as a static host would serve it: deployed with deploy/build.ts and run as
// an ordinary process with its own prefix, pid and temporary folders under build/.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { deploy } from '../../../deploy/build';
import { freePort, start, waitFor } from './processes';

export const nginxPath = '/usr/sbin/nginx';
const brotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
const repository = resolve(import.meta.dirname, '../../..');

export interface StaticHost {
  /** e.g. "http://127.0.0.1:40123", without a trailing slash. */
  origin: string;
  /** Deploys another build in place of the served one, as a site owner would. */
  redeploy(from: string): void;
  stop(): Promise<void>;
}

/** Deploys the build folder `from` (dist/ unless given) into build/test-deploy/<name> and serves it. */
export async function hostStatically(name: string, from = join(repository, 'dist')): Promise<StaticHost> {
  const out = join(repository, 'build/test-deploy', name);
  const server = join(repository, 'build/test-nginx', name);
  const port = await freePort();
  const listen = `127.0.0.1:${port}`;
  deploy({ from, out, listen });
  for (const temp of ['body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'])
    mkdirSync(join(server, 'temp', temp), { recursive: true });
  const conf = join(server, 'nginx.conf');
  writeFileSync(
    conf,
    [
      `load_module ${brotliModule};`,
      // One process in the foreground, under the test's own user.
      'daemon off;',
      'master_process off;',
      `pid ${join(server, 'nginx.pid')};`,
      `error_log ${join(server, 'error.log')} warn;`,
      'events { worker_connections 64; }',
      'http {',
      `  access_log off;`,
      ...['body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(
        (temp) => `  ${temp === 'body' ? 'client_body' : temp}_temp_path ${join(server, 'temp', temp)};`,
      ),
      `  include ${join(out, 'nginx/wendelmoor.conf')};`,
      '}',
      '',
    ].join('\n'),
  );
  const nginx = start(nginxPath, ['-p', server, '-e', join(server, 'error.log'), '-c', conf]);
  const origin = `http://${listen}`;
  try {
    await waitFor(
      'nginx to answer',
      async () => ((await fetch(`${origin}/robots.txt`)).ok ? true : undefined),
      15_000,
    );
  } catch (error) {
    await nginx.stop();
    throw new Error(`${String(error)}\n${nginx.output()}`);
  }
  return { origin, redeploy: (next) => deploy({ from: next, out, listen }), stop: nginx.stop };
}
