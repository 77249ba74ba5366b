import { createHash } from 'node:crypto';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { join } from 'node:path';

/** One file the download section offers: its address and, when the build found it, its size and sum. */
export interface DownloadFile {
  name: string;
  url: string;
  facts?: { bytes: number; sha256: string };
}

async function sha256(path: string): Promise<string> {
  const hash = createHash('sha256');
  for await (const chunk of createReadStream(path)) hash.update(chunk as Buffer);
  return hash.digest('hex');
}

/**
 * The downloads in the order the page offers them, each measured from the built file in `folder`
 * (scripts/package writes them to build/package). A file that is not there gets no figures, and
 * `missing` names it, so the build can say so rather than show made-up ones.
 */
export async function readDownloads(
  folder: string,
  names: readonly string[],
  downloadBase: string,
): Promise<{ files: DownloadFile[]; missing: string[] }> {
  const missing: string[] = [];
  const files = await Promise.all(
    names.map(async (name): Promise<DownloadFile> => {
      const url = `${downloadBase}/${encodeURIComponent(name)}`;
      const path = join(folder, name);
      if (!existsSync(path)) {
        missing.push(path);
        return { name, url };
      }
      return { name, url, facts: { bytes: statSync(path).size, sha256: await sha256(path) } };
    }),
  );
  return { files, missing };
}

/** "48.3" for 48 300 000 bytes: megabytes with one decimal, the unit is a text of its own. */
export function megabytes(bytes: number): string {
  return (bytes / 1_000_000).toFixed(1);
}
