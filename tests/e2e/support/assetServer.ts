// The shell's serve mode: the packed asset table over loopback HTTP, without a window.
import { existsSync } from 'node:fs';
import { shellExecutable } from './desktop';
import { start, waitFor } from './processes';

export interface AssetServer {
  /** e.g. "http://127.0.0.1:40123", without a trailing slash. */
  origin: string;
  stop(): Promise<void>;
}

/** Starts `wendelmoor --serve --port 0` and reads the address it prints. */
export async function serveAssets(): Promise<AssetServer> {
  if (!existsSync(shellExecutable)) {
    throw new Error(
      `${shellExecutable} is missing: build it with scripts/build-web and scripts/build-native`,
    );
  }
  const server = start(shellExecutable, ['--serve', '--port', '0']);
  try {
    const origin = await waitFor('the address printed by --serve', async () => {
      if (server.child.exitCode !== null) throw new Error(`--serve exited: ${server.output()}`);
      return /http:\/\/127\.0\.0\.1:\d+/.exec(server.output())?.[0];
    });
    return { origin, stop: server.stop };
  } catch (error) {
    await server.stop();
    throw error;
  }
}
