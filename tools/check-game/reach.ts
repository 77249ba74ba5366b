// Scenes that no way leads to from the start. Conditions are ignored: the walkthrough tests those.
import type { GameDefinition } from 'lumo/engine';
import { actionValues } from './walk';
import type { DefinitionIndex, Owner } from './walk';

/** Graph nodes: `scene:<id>` and `puzzle:<id>`, since a puzzle's outcomes may lead on. */
function nodeOf(owner: Exclude<Owner, 'anywhere'>): string {
  return 'scene' in owner ? `scene:${owner.scene}` : `puzzle:${owner.puzzle}`;
}

export function checkReachability(definition: GameDefinition, index: DefinitionIndex): string[] {
  const edges = new Map<string, string[]>();
  // Combinations can happen anywhere, so whatever they lead to counts as reached.
  const roots = [`scene:${definition.start.scene}`];
  const link = (owner: Owner, targets: string[]) => {
    if (owner === 'anywhere') roots.push(...targets);
    else edges.set(nodeOf(owner), [...(edges.get(nodeOf(owner)) ?? []), ...targets]);
  };
  for (const [id, scene] of Object.entries(definition.scenes)) {
    link(
      { scene: id },
      (scene.exits ?? []).flatMap((exit) => (exit.to === undefined ? [] : [`scene:${exit.to}`])),
    );
  }
  for (const { owner, actions } of index.actionLists) {
    link(owner, [
      ...actionValues(actions, 'goto').map((scene) => `scene:${scene}`),
      ...actionValues(actions, 'puzzle').map((puzzle) => `puzzle:${puzzle}`),
    ]);
  }

  const reached = new Set(roots);
  const queue = [...roots];
  for (let next = 0; next < queue.length; next++) {
    for (const target of edges.get(queue[next] as string) ?? []) {
      if (!reached.has(target)) {
        reached.add(target);
        queue.push(target);
      }
    }
  }
  return Object.keys(definition.scenes)
    .filter((id) => !reached.has(`scene:${id}`))
    .map((id) => `scene ${id} cannot be reached from the start`);
}
