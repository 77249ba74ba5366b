// Everything in a definition that refers to something else, each with the place it sits.
// Places are written like text keys (`scene.hall.coat.click.b0`) so authors find them.
import { actionKind } from 'lumo/engine';
import type { Action, ActionFields, Branch, ConditionList, GameDefinition, PuzzleKinds } from 'lumo/engine';

/** Where an action list runs: inside a scene, inside a puzzle dialog, or anywhere (combinations). */
export type Owner = { scene: string } | { puzzle: string } | 'anywhere';

export interface PlacedActions {
  at: string;
  owner: Owner;
  actions: Action[];
}

export interface PlacedConditions {
  at: string;
  conditions: ConditionList;
}

export interface PlacedRef {
  at: string;
  ref: string;
}

export interface DefinitionIndex {
  actionLists: PlacedActions[];
  conditionLists: PlacedConditions[];
  /** Page references: image URLs or `doc:` references. */
  pages: PlacedRef[];
  /** Places that take only a file address: photographs, films, masks, portraits. */
  media: PlacedRef[];
}

const documentPrefix = 'doc:';
/** Inside puzzle params, which are the kind's own, strings with these endings are taken as asset URLs. */
const mediaSuffix = /\.(webp|png|jpe?g|gif|svg|mp3|mp4|webm|ogg|woff2?)([?#].*)?$/i;

export function isDocumentRef(ref: string): boolean {
  return ref.startsWith(documentPrefix);
}

export function documentOf(ref: string): string {
  return ref.slice(documentPrefix.length);
}

export function indexDefinition(definition: GameDefinition, kinds: PuzzleKinds): DefinitionIndex {
  const index: DefinitionIndex = { actionLists: [], conditionLists: [], pages: [], media: [] };
  const page = (at: string, ref: string | undefined) => {
    if (ref !== undefined) index.pages.push({ at, ref });
  };
  const media = (at: string, url: string | undefined) => {
    if (url !== undefined) index.media.push({ at, ref: url });
  };
  const actions = (at: string, owner: Owner, list: Action[] | undefined) => {
    if (list === undefined) return;
    index.actionLists.push({ at, owner, actions: list });
    for (const ref of docPages(list)) page(`${at}.doc`, ref);
  };
  const conditions = (at: string, list: ConditionList | undefined) => {
    if (list !== undefined && list.length > 0) index.conditionLists.push({ at, conditions: list });
  };
  const branches = (at: string, owner: Owner, list: Branch[] | undefined) =>
    list?.forEach((branch, i) => {
      conditions(`${at}.b${i}`, branch.if);
      actions(`${at}.b${i}`, owner, branch.do);
    });

  media('start.video', definition.start.video);
  for (const [name, story] of [
    ['intro', definition.intro],
    ['epilogue', definition.epilogue],
  ] as const) {
    media(`story.${name}.background`, story?.background);
    media(`story.${name}.video`, story?.video);
  }

  for (const [id, scene] of Object.entries(definition.scenes)) {
    const at = `scene.${id}`;
    const owner = { scene: id };
    media(`${at}.image`, scene.image);
    media(`${at}.image_full`, scene.imageFull);
    actions(`${at}.on_first_enter`, owner, scene.onFirstEnter);
    actions(`${at}.on_leave`, owner, scene.onLeave);
    for (const exit of scene.exits ?? []) actions(`${at}.exit.${exit.dir}`, owner, exit.do);
    scene.overlays?.forEach((overlay, i) => {
      const overlayAt = `${at}.overlay${i + 1}`;
      conditions(overlayAt, overlay.if);
      if (overlay.type === 'image') media(overlayAt, overlay.image);
      if (overlay.type === 'video') {
        media(overlayAt, overlay.video);
        media(`${overlayAt}.mask`, overlay.mask);
      }
    });
    for (const hotspot of scene.hotspots) {
      const hotspotAt = `${at}.${hotspot.id}`;
      conditions(hotspotAt, hotspot.if);
      branches(`${hotspotAt}.click`, owner, hotspot.click);
      for (const [item, list] of Object.entries(hotspot.use ?? {})) {
        branches(`${hotspotAt}.use.${item}`, owner, list);
      }
    }
  }
  definition.transitions?.forEach((transition, i) => media(`transition${i + 1}`, transition.video));

  for (const [id, item] of Object.entries(definition.items)) {
    const at = `item.${id}`;
    page(`${at}.icon`, item.icon);
    item.pages?.forEach((ref) => page(`${at}.pages`, ref));
    item.variants?.forEach((variant, i) => {
      const variantAt = `${at}.variant${i + 1}`;
      conditions(variantAt, variant.if);
      page(`${variantAt}.icon`, variant.icon);
      variant.pages?.forEach((ref) => page(`${variantAt}.pages`, ref));
    });
  }
  for (const combo of definition.combos) actions(`combo.${combo.a}.${combo.b}`, 'anywhere', combo.do);

  for (const [id, puzzle] of Object.entries(definition.puzzles)) {
    const at = `puzzle.${id}`;
    for (const [outcome, list] of Object.entries(puzzle.on ?? {})) {
      branches(`${at}.on.${outcome}`, { puzzle: id }, list);
    }
    // The params belong to the kind; only what the kind declares, and page-like strings, are read.
    const kind = Object.hasOwn(kinds, puzzle.type) ? kinds[puzzle.type] : undefined;
    conditions(at, kind?.conditions?.(puzzle.params));
    for (const [path, text] of strings(puzzle.params, `${at}.params`)) {
      if (isDocumentRef(text)) page(path, text);
      else if (mediaSuffix.test(text)) media(path, text);
    }
  }

  for (const [id, document] of Object.entries(definition.documents)) {
    media(`doc.${id}.photo`, document.photo);
    if (document.crop) page(`doc.${id}.crop`, `${documentPrefix}${document.crop.of}`);
  }

  definition.objectives.forEach((objective, i) => {
    conditions(`objective.${i + 1}`, objective.if);
    conditions(`objective.${i + 1}.done`, objective.done);
  });
  definition.hints.forEach((hint, i) => conditions(`hint.${i + 1}`, hint.if));
  for (const person of definition.notes.people ?? []) {
    conditions(`people.${person.id}`, person.if);
    conditions(`people.${person.id}.extra`, person.extra?.if);
  }
  for (const [id, member] of Object.entries(definition.party?.members ?? {})) {
    conditions(`party.${id}`, member.if);
    media(`party.${id}.portrait`, member.portrait);
  }
  return index;
}

/** Every string inside a params record, with its dotted path (array elements counted from 1). */
function strings(value: unknown, at: string): [string, string][] {
  if (typeof value === 'string') return [[at, value]];
  if (Array.isArray(value)) return value.flatMap((element, i) => strings(element, `${at}.${i + 1}`));
  if (typeof value === 'object' && value !== null) {
    return Object.entries(value).flatMap(([key, inner]) => strings(inner, `${at}.${key}`));
  }
  return [];
}

/** The values of the actions of one kind in a list. */
export function actionValues(actions: Action[], kind: 'give' | 'remove' | 'goto' | 'puzzle'): string[] {
  return actions.flatMap((action) => {
    const value = actionKind(action) === kind ? (action as ActionFields)[kind] : undefined;
    return typeof value === 'string' ? [value] : [];
  });
}

export function flagsSet(actions: Action[]): string[] {
  return actions.flatMap((action) =>
    actionKind(action) === 'set' ? ((action as ActionFields).set ?? []) : [],
  );
}

function docPages(actions: Action[]): string[] {
  return actions.flatMap((action) =>
    actionKind(action) === 'doc' ? ((action as ActionFields).doc?.pages ?? []) : [],
  );
}
