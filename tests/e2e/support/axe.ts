// The accessibility scan the browser tests share: axe-core run in the page, every violation printed,
// the serious and critical ones answered.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';

interface AxeResult {
  violations: { id: string; impact: string | null; help: string; nodes: { target: string[] }[] }[];
  passes: unknown[];
}

let axeSource: Promise<string> | undefined;
const axeScript = () =>
  (axeSource ??= readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8'));

/**
 * Runs axe over the page as it stands (the caller lets it settle first: colours measured mid-fade
 * would report contrast the player never sees); answers "<name>: <rule>" per serious or critical one.
 */
export async function seriousViolations(page: Page, name: string): Promise<string[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(await axeScript());
  const result = await page.evaluate(
    () => (window as unknown as { axe: { run(): Promise<AxeResult> } }).axe.run() as Promise<AxeResult>,
  );
  const lines = result.violations.map(
    (violation) =>
      `  ${violation.impact ?? 'none'} ${violation.id}: ${violation.help} (${violation.nodes
        .map((node) => node.target.join(' '))
        .join(', ')})`,
  );
  console.log(`axe ${name}: ${result.passes.length} rules passed, ${result.violations.length} violations`);
  if (lines.length > 0) console.log(lines.join('\n'));
  return result.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${name}: ${violation.id}`);
}
