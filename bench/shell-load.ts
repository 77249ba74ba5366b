// The loopback server under load: 200 clients requesting as fast as they can and 50 that send a
// request a byte at a time, all on 127.0.0.1, for a few seconds. Meanwhile a probe asks for one small
// file every 100 ms; the run reports the probe's slowest answer, the server's peak resident memory and
// how long SIGTERM takes to end it. Targets: probe within 100 ms, SIGTERM within 1 s.
import { execFile, spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { performance } from 'node:perf_hooks';

const executable = process.env.LUMO_EXECUTABLE ?? 'build/native/shell/wendelmoor';
const busyClients = 200;
const slowClients = 50;
const durationMs = 5_000;

function residentKiB(pid: number): number {
  const match = /^VmRSS:\s+(\d+) kB$/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'));
  return match ? Number(match[1]) : 0;
}

function get(agent: http.Agent, origin: URL, path: string): Promise<void> {
  return new Promise((resolve) => {
    const request = http.get({ host: '127.0.0.1', port: origin.port, path, agent }, (response) => {
      response.resume();
      response.on('end', resolve);
      response.on('error', () => resolve());
    });
    request.on('error', () => resolve());
    request.setTimeout(5_000, () => request.destroy());
  });
}

const server = spawn(executable, ['--serve'], { stdio: ['ignore', 'pipe', 'ignore'] });
const origin = await new Promise<URL>((resolve, reject) => {
  server.stdout.once('data', (chunk: Buffer) => resolve(new URL(chunk.toString().trim())));
  server.once('exit', () => reject(new Error('the server ended before it listened')));
});
const pid = server.pid!;
const baselineKiB = residentKiB(pid);
let peakKiB = baselineKiB;
let served = 0;
let running = true;

const agent = new http.Agent({ keepAlive: true, maxSockets: busyClients });
const busy = Array.from({ length: busyClients }, async () => {
  while (running) {
    await get(agent, origin, '/');
    served += 1;
  }
});

const slow = Array.from({ length: slowClients }, () => {
  const socket = net.connect(Number(origin.port), '127.0.0.1');
  socket.on('error', () => {});
  const text = `GET / HTTP/1.1\r\nHost: ${origin.host}\r\nX-Slow: ${'s'.repeat(200)}\r\n\r\n`;
  let at = 0;
  const timer = setInterval(() => {
    if (at < text.length) socket.write(text.charAt(at++));
  }, 200);
  return () => {
    clearInterval(timer);
    socket.destroy();
  };
});

// The probe is a process of its own (curl's own timing), so the load generator's busy event loop does
// not count against the server.
function probe(): Promise<number> {
  return new Promise((resolve) => {
    execFile(
      'curl',
      ['-s', '-o', '/dev/null', '-w', '%{time_total}', `${origin.origin}/robots.txt`],
      (_, out) => resolve(Number(out) * 1000),
    );
  });
}
const probes: number[] = [];
const deadline = performance.now() + durationMs;
while (performance.now() < deadline) {
  probes.push(await probe());
  peakKiB = Math.max(peakKiB, residentKiB(pid));
  await new Promise((resolve) => setTimeout(resolve, 100));
}
running = false;
await Promise.all(busy);
agent.destroy();

const stopStart = performance.now();
const exited = new Promise<number | null>((resolve) => server.once('exit', (code) => resolve(code)));
server.kill('SIGTERM');
const code = await exited;
const stopMs = performance.now() - stopStart;
slow.forEach((close) => close());

probes.sort((a, b) => a - b);
const rows: [string, string, string][] = [
  ['requests served by the busy clients', String(served), ''],
  [
    'probe answers (median / slowest)',
    `${probes[probes.length >> 1]!.toFixed(1)} / ${probes.at(-1)!.toFixed(1)} ms`,
    '≤ 100 ms',
  ],
  [
    'resident memory (start / peak)',
    `${(baselineKiB / 1024).toFixed(1)} / ${(peakKiB / 1024).toFixed(1)} MiB`,
    'bounded',
  ],
  [`SIGTERM to exit (status ${code})`, `${stopMs.toFixed(1)} ms`, '≤ 1000 ms'],
];
for (const [what, value, target] of rows) console.log(`${what.padEnd(40)} ${value.padStart(22)}   ${target}`);
const ok = probes.at(-1)! <= 100 && stopMs <= 1000 && code === 0;
console.log(ok ? 'shell-load: within targets' : 'shell-load: OUTSIDE the targets');
process.exitCode = ok ? 0 : 1;
