import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { start, waitFor, type Running } from './processes';

export interface VirtualDisplay {
  /** The DISPLAY value, e.g. ":99". */
  display: string;
  /** The screen's pixels as Xvfb keeps them, an XWD file (see screenPicture). */
  screenFile: string;
  stop: () => Promise<void>;
}

/** Starts Xvfb on a display number it picks itself, large enough for a maximised 1600 × 900 window. */
export async function startVirtualDisplay(): Promise<VirtualDisplay> {
  const screens = await mkdtemp(join(tmpdir(), 'wendelmoor-xvfb-'));
  const xvfb: Running = start(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-fbdir', screens, '-nolisten', 'tcp'],
    {
      stdio: ['ignore', 'pipe', 'pipe', 'pipe'],
    },
  );
  let announced = '';
  xvfb.child.stdio[3]?.on('data', (chunk: Buffer) => (announced += chunk.toString()));
  const number = await waitFor(
    'Xvfb to announce its display',
    async () => {
      if (xvfb.child.exitCode !== null) throw new Error(`Xvfb exited: ${xvfb.output()}`);
      const line = announced.trim();
      return /^\d+$/.test(line) ? line : undefined;
    },
    15_000,
  );
  const stop = async () => {
    await xvfb.stop();
    await rm(screens, { recursive: true, force: true });
  };
  return { display: `:${number}`, screenFile: join(screens, 'Xvfb_screen0'), stop };
}
