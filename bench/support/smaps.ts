// Where a process's memory lies: its mappings from /proc/<pid>/smaps summed by kind, so a figure
// says whether the heap, the graphics buffers, the libraries or the executable's own data grew.
import { readFileSync, readlinkSync } from 'node:fs';

export type MappingKind = 'heap and anonymous' | 'shared memory' | 'executable' | 'libraries' | 'other files';

export type Breakdown = Record<MappingKind, { rssKiB: number; pssKiB: number }>;

function kindOf(path: string, executable: string): MappingKind {
  if (path === '' || path.startsWith('[')) return 'heap and anonymous';
  if (path.startsWith('/memfd:') || path.startsWith('/dev/shm') || path.startsWith('/SYSV'))
    return 'shared memory';
  if (path === executable) return 'executable';
  if (/\.so(\.|$)/.test(path)) return 'libraries';
  return 'other files';
}

export function memoryBreakdown(pid: number): Breakdown {
  const executable = readlinkSync(`/proc/${pid}/exe`);
  const breakdown = Object.fromEntries(
    (['heap and anonymous', 'shared memory', 'executable', 'libraries', 'other files'] as const).map(
      (kind) => [kind, { rssKiB: 0, pssKiB: 0 }],
    ),
  ) as Breakdown;
  let current: MappingKind = 'heap and anonymous';
  for (const line of readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
    const header = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (header) {
      current = kindOf(header[1]!.replace(/ \(deleted\)$/, ''), executable);
      continue;
    }
    const field = /^(Rss|Pss):\s+(\d+) kB/.exec(line);
    if (field) breakdown[current][field[1] === 'Rss' ? 'rssKiB' : 'pssKiB'] += Number(field[2]);
  }
  return breakdown;
}

/** One line per kind with any memory, in MiB. */
export function describeBreakdown(breakdown: Breakdown): string[] {
  return Object.entries(breakdown)
    .filter(([, { rssKiB }]) => rssKiB > 0)
    .map(
      ([kind, { rssKiB, pssKiB }]) =>
        `${kind.padEnd(20)} RSS ${(rssKiB / 1024).toFixed(1).padStart(6)} MiB, PSS ${(pssKiB / 1024).toFixed(1).padStart(6)} MiB`,
    );
}
