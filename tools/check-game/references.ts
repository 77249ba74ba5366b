// Ids that the definition uses but does not define: scenes, items, hotspots, documents, puzzles, kinds.
import type { GameDefinition, PuzzleKinds } from 'lumo/engine';
import { actionValues, documentOf, isDocumentRef } from './walk';
import type { DefinitionIndex } from './walk';

/** What a reference may name, with the map that defines it. */
type Named = 'scene' | 'item' | 'document' | 'puzzle' | 'puzzle type';

export function checkReferences(
  definition: GameDefinition,
  kinds: PuzzleKinds,
  index: DefinitionIndex,
): string[] {
  const problems: string[] = [];
  const known: Record<Named, object> = {
    scene: definition.scenes,
    item: definition.items,
    document: definition.documents,
    puzzle: definition.puzzles,
    'puzzle type': kinds,
  };
  const refer = (at: string, kind: Named, id: string) => {
    if (!Object.hasOwn(known[kind], id)) problems.push(`${at}: unknown ${kind} ${id}`);
  };

  refer('start.scene', 'scene', definition.start.scene);
  for (const [id, scene] of Object.entries(definition.scenes)) {
    for (const exit of scene.exits ?? []) {
      if (exit.to !== undefined) refer(`scene.${id}.exit.${exit.dir}`, 'scene', exit.to);
    }
    for (const hotspot of scene.hotspots) {
      for (const item of Object.keys(hotspot.use ?? {})) refer(`scene.${id}.${hotspot.id}.use`, 'item', item);
    }
  }
  for (const { at, actions } of index.actionLists) {
    for (const scene of actionValues(actions, 'goto')) refer(at, 'scene', scene);
    for (const item of [...actionValues(actions, 'give'), ...actionValues(actions, 'remove')])
      refer(at, 'item', item);
    for (const puzzle of actionValues(actions, 'puzzle')) refer(at, 'puzzle', puzzle);
  }
  for (const { at, conditions } of index.conditionLists) {
    for (const condition of conditions) {
      const body = condition.startsWith('!') ? condition.slice(1) : condition;
      if (body.startsWith('has:')) refer(at, 'item', body.slice(4));
    }
  }
  for (const combo of definition.combos) {
    refer(`combo.${combo.a}.${combo.b}`, 'item', combo.a);
    refer(`combo.${combo.a}.${combo.b}`, 'item', combo.b);
  }
  for (const { at, ref } of index.pages) if (isDocumentRef(ref)) refer(at, 'document', documentOf(ref));
  for (const [id, puzzle] of Object.entries(definition.puzzles))
    refer(`puzzle.${id}`, 'puzzle type', puzzle.type);
  definition.transitions?.forEach((transition, i) => {
    refer(`transition${i + 1}`, 'scene', transition.from);
    refer(`transition${i + 1}`, 'scene', transition.to);
  });
  definition.hints.forEach((hint, i) => {
    for (const place of hint.at ?? []) {
      const scene = Object.hasOwn(definition.scenes, place.scene)
        ? definition.scenes[place.scene]
        : undefined;
      if (scene === undefined) refer(`hint.${i + 1}`, 'scene', place.scene);
      else if (!scene.hotspots.some((hotspot) => hotspot.id === place.hotspot)) {
        problems.push(`hint.${i + 1}: unknown hotspot ${place.hotspot} in ${place.scene}`);
      }
    }
  });
  for (const chapter of definition.atlas ?? []) {
    for (const location of chapter.locations) {
      for (const scene of location.scenes) refer(`atlas ${chapter.name}`, 'scene', scene);
    }
  }
  return problems;
}
