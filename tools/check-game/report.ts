// The checker's report: a heading per group that has problems, then one line per problem.
import { problemGroups } from './types';
import type { Problem } from './types';

export function formatReport(problems: Problem[]): string {
  const lines: string[] = [];
  for (const group of problemGroups) {
    const messages = problems.filter((problem) => problem.group === group).map((problem) => problem.message);
    if (messages.length === 0) continue;
    lines.push(`${group} (${messages.length})`, ...messages.map((message) => `  ${message}`));
  }
  lines.push(
    problems.length === 0 ? 'no problems' : `${problems.length} problem${problems.length === 1 ? '' : 's'}`,
  );
  return lines.join('\n');
}
