// Replaces every text of a definition by its text key and collects the English texts by key.
// The keys are a public format: translations and voice recordings are named by them.
import { actionKind, entryOf } from './records';
import type {
  Action,
  ActionFields,
  Branch,
  Document,
  GameDefinition,
  Item,
  LocalisedDefinition,
  Puzzle,
  PuzzleKinds,
  Scene,
  Story,
} from './types';

type Register = (key: string, text: string | undefined) => string;

/** Text table that refuses one key with two different texts. */
class TextTable {
  private readonly texts = new Map<string, string>();

  /** Records the text and returns its key; a missing text is not recorded, so lookups yield the key. */
  readonly register: Register = (key, text) => {
    if (typeof text !== 'string') return key;
    const known = this.texts.get(key);
    if (known !== undefined && known !== text) {
      throw new Error(`text key ${key} is produced twice with different text`);
    }
    this.texts.set(key, text);
    return key;
  };

  strings(): Record<string, string> {
    return Object.fromEntries(this.texts);
  }
}

export function localiseDefinition(
  definition: GameDefinition,
  kinds: PuzzleKinds,
  defaults: Record<string, string>,
): LocalisedDefinition {
  const game = JSON.parse(JSON.stringify(definition)) as GameDefinition;
  const table = new TextTable();
  const register = table.register;

  for (const [key, text] of Object.entries({ ...defaults, ...game.ui })) register(key, text);
  game.ui = {};

  game.title = register('game.title', game.title);
  game.subtitle = register('game.subtitle', game.subtitle);
  if (game.intro) localiseStory(register, 'story.intro', game.intro);
  const start = game.start;
  if (start.opening !== undefined) start.opening = register('story.opening', start.opening);
  if (start.journal !== undefined) start.journal = register('story.first_journal', start.journal);

  const notes = game.notes;
  notes.title = register('case.title', notes.title);
  if (notes.notebook !== undefined) notes.notebook = register('case.notebook', notes.notebook);
  for (const person of notes.people ?? []) {
    const prefix = `people.${person.id}`;
    person.name = register(`${prefix}.name`, person.name);
    person.role = register(`${prefix}.role`, person.role);
    person.text = register(`${prefix}.text`, person.text);
    if (person.extra) person.extra.text = register(`${prefix}.extra`, person.extra.text);
  }
  for (const entry of notes.evidence ?? []) {
    entry.name = register(`evidence.${entry.flag}.name`, entry.name);
    entry.text = register(`evidence.${entry.flag}.text`, entry.text);
  }

  for (const [id, item] of Object.entries(game.items)) localiseItem(register, id, item);
  for (const [id, scene] of Object.entries(game.scenes)) localiseScene(register, id, scene);
  for (const combo of game.combos) localiseActions(register, `combo.${combo.a}.${combo.b}`, combo.do);
  game.generic.use = game.generic.use.map((line, i) => register(`generic.use.${i + 1}`, line));
  game.generic.combine = game.generic.combine.map((line, i) => register(`generic.combine.${i + 1}`, line));
  for (const [id, puzzle] of Object.entries(game.puzzles)) localisePuzzle(register, kinds, id, puzzle);
  if (game.epilogue) localiseStory(register, 'story.epilogue', game.epilogue);
  for (const rank of game.ranks) {
    const prefix = `rank.${rankSlug(rank.title)}`;
    rank.title = register(`${prefix}.title`, rank.title);
    rank.text = register(`${prefix}.text`, rank.text);
  }
  game.objectives.forEach((objective, i) => {
    objective.text = register(`objective.${i + 1}`, objective.text);
  });
  game.hints.forEach((hint, i) => {
    hint.text = register(`hint.${i + 1}`, hint.text);
  });
  for (const [id, document] of Object.entries(game.documents)) localiseDocument(register, id, document);

  return { game, strings: table.strings() };
}

/** The rank's English title in lower case with spaces as underscores; other punctuation stays. */
export function rankSlug(title: string): string {
  return title.toLowerCase().replaceAll(' ', '_');
}

function localiseStory(register: Register, prefix: string, story: Story): void {
  story.heading = register(`${prefix}.heading`, story.heading);
  story.pages = story.pages.map((page, i) => register(`${prefix}.${i + 1}`, page));
  story.finish = register(`${prefix}.finish`, story.finish);
}

function localiseItem(register: Register, id: string, item: Item): void {
  const prefix = `item.${id}`;
  item.name = register(`${prefix}.name`, item.name);
  item.desc = register(`${prefix}.desc`, item.desc);
  const described = (item.variants ?? []).filter((variant) => variant.desc !== undefined);
  described.forEach((variant, i) => {
    const key = described.length === 1 ? `${prefix}.desc_alt` : `${prefix}.desc_alt${i + 1}`;
    variant.desc = register(key, variant.desc);
  });
}

function localiseScene(register: Register, id: string, scene: Scene): void {
  const prefix = `scene.${id}`;
  scene.name = register(`${prefix}.name`, scene.name);
  localiseActions(register, `${prefix}.on_first_enter`, scene.onFirstEnter);
  localiseActions(register, `${prefix}.on_leave`, scene.onLeave);
  for (const exit of scene.exits ?? []) {
    const key = `${prefix}.exit.${exit.dir}`;
    exit.label = register(key, exit.label);
    localiseActions(register, key, exit.do);
  }
  for (const overlay of scene.overlays ?? []) {
    if (overlay.type === 'decal' && overlay.text) {
      overlay.text.text = register(overlay.text.key, overlay.text.text);
    }
  }
  for (const hotspot of scene.hotspots) {
    const hotspotPrefix = `${prefix}.${hotspot.id}`;
    hotspot.name = register(`${hotspotPrefix}.name`, hotspot.name);
    localiseBranches(register, `${hotspotPrefix}.click`, hotspot.click);
    for (const [item, branches] of Object.entries(hotspot.use ?? {})) {
      localiseBranches(register, `${hotspotPrefix}.use.${item}`, branches);
    }
  }
}

function localisePuzzle(register: Register, kinds: PuzzleKinds, id: string, puzzle: Puzzle): void {
  const kind = entryOf(kinds, puzzle.type);
  if (kind === undefined) throw new Error(`puzzle ${id} has unknown type ${puzzle.type}`);
  for (const path of kind.textFields) {
    localiseAlong(register, puzzle.params, path.split('.'), `puzzle.${id}`);
  }
  for (const [outcome, branches] of Object.entries(puzzle.on ?? {})) {
    localiseBranches(register, `puzzle.${id}.on.${outcome}`, branches);
  }
}

/** Walks one text-field path; `*` enters every array element, numbered from 1. Returns the new value. */
function localiseAlong(register: Register, value: unknown, steps: string[], key: string): unknown {
  const [step, ...rest] = steps;
  if (step === undefined) return typeof value === 'string' ? register(key, value) : value;
  if (step === '*') {
    if (Array.isArray(value)) {
      value.forEach((element, i) => {
        value[i] = localiseAlong(register, element, rest, `${key}.${i + 1}`);
      });
    }
  } else if (isRecord(value) && Object.hasOwn(value, step)) {
    value[step] = localiseAlong(register, value[step], rest, `${key}.${step}`);
  }
  return value;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function localiseDocument(register: Register, id: string, document: Document): void {
  for (const block of document.blocks) {
    if (typeof block.text !== 'string') continue;
    block.key = register(block.key ?? `doc.${document.ns ?? id}.${block.name}`, block.text);
    delete block.text;
  }
}

function localiseBranches(register: Register, prefix: string, branches: Branch[] | undefined): void {
  if (branches === undefined) return;
  branches.forEach((branch, i) => {
    localiseActions(register, branches.length > 1 ? `${prefix}.b${i}` : prefix, branch.do);
  });
}

type TextActionKind = 'say' | 'journal' | 'doc';

/** Texts of one action list; a kind that occurs more than once is numbered from 1. */
function localiseActions(register: Register, prefix: string, actions: Action[] | undefined): void {
  if (actions === undefined) return;
  const textKinds = actions.map(textActionKind);
  const totals = new Map<TextActionKind, number>();
  for (const kind of textKinds) if (kind) totals.set(kind, (totals.get(kind) ?? 0) + 1);
  const seen = new Map<TextActionKind, number>();
  actions.forEach((action, i) => {
    const kind = textKinds[i];
    if (!kind) return;
    const nth = (seen.get(kind) ?? 0) + 1;
    seen.set(kind, nth);
    const key = `${prefix}.${kind}${totals.get(kind) === 1 ? '' : nth}`;
    const fields = action as ActionFields;
    if (kind !== 'doc') {
      fields[kind] = register(key, fields[kind]);
    } else if (fields.doc) {
      fields.doc.title = register(`${key}.title`, fields.doc.title);
      if (fields.doc.caption) fields.doc.caption = register(`${key}.caption`, fields.doc.caption);
    }
  });
}

function textActionKind(action: Action): TextActionKind | undefined {
  const kind = actionKind(action);
  return kind === 'say' || kind === 'journal' || kind === 'doc' ? kind : undefined;
}
