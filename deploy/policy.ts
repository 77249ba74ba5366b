// The security policy a static host sends: the shell's own directives, with each page's inline
// scripts and styles allowed by their hashes where the shell gives them fresh nonces.
import { createHash } from 'node:crypto';

export interface Directive {
  name: string;
  sources: string;
}

/** The directives of the shell's policy, read from its configuration header so the two never part. */
export function shellDirectives(configHeader: string): Directive[] {
  const block = /content_security_policy\{\{([\s\S]*?)\}\};/.exec(configHeader)?.[1];
  if (block === undefined) throw new Error('the shell configuration has no content_security_policy');
  const directives = [...block.matchAll(/\{"([a-z-]+)",\s*"([^"]*)"\}/g)].map(
    ([, name = '', sources = '']) => ({
      name,
      sources,
    }),
  );
  if (directives.length === 0) throw new Error('the shell configuration lists no policy directive');
  return directives;
}

const hashOf = (text: string) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

/** The hashes of a page's inline scripts (those without a src) and inline style elements. */
export function inlineHashes(html: string): { scripts: string[]; styles: string[] } {
  const inline = (pattern: RegExp) => [...html.matchAll(pattern)].map(([, text = '']) => hashOf(text));
  return {
    scripts: inline(/<script\b(?![^>]*\bsrc=)[^>]*>([\s\S]*?)<\/script>/gi),
    styles: inline(/<style\b[^>]*>([\s\S]*?)<\/style>/gi),
  };
}

/** One page's Content-Security-Policy header value. */
export function pagePolicy(directives: readonly Directive[], html: string): string {
  const { scripts, styles } = inlineHashes(html);
  const added: Record<string, string[]> = { 'script-src': scripts, 'style-src': styles };
  return directives.map(({ name, sources }) => [name, sources, ...(added[name] ?? [])].join(' ')).join('; ');
}
