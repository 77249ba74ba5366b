// Which tabs the case file offers: the journal always, the others only when the game has their content.
import type { GameDefinition } from '../../engine';

export const caseTabs = ['journal', 'evidence', 'people', 'notebook'] as const;
export type CaseTab = (typeof caseTabs)[number];

export function caseTabsOf(game: GameDefinition): CaseTab[] {
  const { notes } = game;
  const present: Record<CaseTab, boolean> = {
    journal: true,
    evidence: (notes.evidence?.length ?? 0) > 0,
    // Offered once anyone is defined, even while nobody is listed yet.
    people: (notes.people?.length ?? 0) > 0,
    notebook: Boolean(notes.notebook),
  };
  return caseTabs.filter((tab) => present[tab]);
}

const step: Record<string, (index: number, count: number) => number> = {
  ArrowRight: (index, count) => (index + 1) % count,
  ArrowLeft: (index, count) => (index - 1 + count) % count,
  Home: () => 0,
  End: (_, count) => count - 1,
};

/** The tab a key moves to in a tab list, wrapping at both ends; undefined for other keys. */
export function tabAfterKey(key: string, index: number, count: number): number | undefined {
  return step[key]?.(index, count);
}
