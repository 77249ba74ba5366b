import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, test } from 'vitest';
import { inlineHashes, pagePolicy, shellDirectives } from './policy';

const shellConfig = readFileSync(resolve(import.meta.dirname, '../shell/include/lumo/config.hpp'), 'utf8');
const sha = (text: string) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

describe("the shell's policy read from its configuration", () => {
  test('keeps every directive in order, the workers among them', () => {
    const directives = shellDirectives(shellConfig);
    expect(directives[0]).toEqual({ name: 'default-src', sources: "'self'" });
    expect(directives).toContainEqual({ name: 'worker-src', sources: "'self'" });
    expect(directives.at(-1)).toEqual({ name: 'form-action', sources: "'none'" });
  });

  test('a configuration without the policy is an error, not an empty policy', () => {
    expect(() => shellDirectives('inline constexpr int nothing = 0;')).toThrow(/content_security_policy/);
  });
});

describe("a page's inline code", () => {
  test.each([
    ['<script>a()</script>', [sha('a()')], []],
    ['<script nonce="__LUMO_SCRIPT_NONCE__">\n  b();\n</script>', [sha('\n  b();\n')], []],
    ['<script type="module" src="/assets/x.js"></script>', [], []],
    ['<style nonce="n">p{}</style><style>q{}</style>', [], [sha('p{}'), sha('q{}')]],
    ['<p>no code</p>', [], []],
  ])('%s', (html, scripts, styles) => {
    expect(inlineHashes(html)).toEqual({ scripts, styles });
  });
});

test('a page policy adds its hashes to the script and style sources only', () => {
  const directives = [
    { name: 'default-src', sources: "'self'" },
    { name: 'style-src', sources: "'self' 'unsafe-inline'" },
    { name: 'script-src', sources: "'self'" },
  ];
  expect(pagePolicy(directives, '<style>s</style><script>c</script>')).toBe(
    `default-src 'self'; style-src 'self' 'unsafe-inline' ${sha('s')}; script-src 'self' ${sha('c')}`,
  );
});
