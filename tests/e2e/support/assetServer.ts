// The shell's serve mode: the packed asset table over loopback HTTP, without a window.
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import { shellExecutable } from './desktop';
import { start, waitFor } from './processes';

export interface AssetServer {
  /** e.g. "http://127.0.0.1:40123", without a trailing slash. */
  origin: string;
  stop(): Promise<void>;
}

/**
 * Starts `wendelmoor --serve` on a port of its choice and reads the address it prints. The fixture
 * game's executable unless another is given (releaseExecutable for the shipped game).
 */
export async function serveAssets(executable = shellExecutable): Promise<AssetServer> {
  if (!existsSync(executable)) {
    throw new Error(`${executable} is missing: build it with scripts/build-web and scripts/build-native`);
  }
  const server = start(executable, ['--serve']);
  const exited = once(server.child, 'exit').then(() => {
    throw new Error(`wendelmoor --serve exited: ${server.output()}`);
  });
  try {
    const printed = waitFor(
      'the address printed by --serve',
      async () => /http:\/\/127\.0\.0\.1:\d+/.exec(server.output())?.[0],
    );
    const origin = await Promise.race([printed, exited]);
    return { origin, stop: server.stop };
  } catch (error) {
    await server.stop();
    throw error;
  }
}
