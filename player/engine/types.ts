// The game definition, the game state and the engine's event records.
// Everything here is plain JSON-compatible data. In a localised definition every
// text field holds a text key instead of the English text; the shapes are the same.
import type { Mark, Outline, PaperSurface } from './paper/types';

/** A point on a scene photograph, in fractions of its width and height. */
export type Point = [number, number];
/** A closed polygon; a point is inside by the even-odd rule. */
export type Polygon = Point[];
/** [x, y, width, height] in fractions of the photograph. */
export type RectFractions = [number, number, number, number];
/** An axis-aligned box, bounds inclusive. */
export interface Bounds {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** `flag`, `!flag`, `has:item` or `!has:item`. */
export type Condition = string;
/** Holds when every condition holds; an absent or empty list holds. */
export type ConditionList = Condition[];

/** An image URL or `doc:` followed by a document id. */
export type PageRef = string;

// ---------------------------------------------------------------------------
// Actions

export interface SayAction {
  say: string;
}
export interface SetAction {
  set: string[];
}
export interface UnsetAction {
  unset: string[];
}
export interface GiveAction {
  give: string;
}
export interface RemoveAction {
  remove: string;
}
export interface GotoAction {
  goto: string;
}
export interface JournalAction {
  journal: string;
}
export interface DocAction {
  doc: { title: string; pages: PageRef[]; caption?: string };
}
export interface PuzzleAction {
  puzzle: string;
}
export interface HintAction {
  hint: true;
}
export interface CountAction {
  count: string;
}
export interface EndAction {
  end: string;
}

/** One action record. A record carrying several keys counts as the first of `actionKinds`. */
export type Action =
  | SayAction
  | SetAction
  | UnsetAction
  | GiveAction
  | RemoveAction
  | GotoAction
  | JournalAction
  | DocAction
  | PuzzleAction
  | HintAction
  | CountAction
  | EndAction;

/** Action keys in the order that decides which one a record counts as. */
export const actionKinds = [
  'say',
  'set',
  'unset',
  'give',
  'remove',
  'goto',
  'journal',
  'doc',
  'puzzle',
  'hint',
  'count',
  'end',
] as const;
export type ActionKind = (typeof actionKinds)[number];

/** Every field an action record may carry, for reading records of unknown kind. */
export type ActionFields = Partial<
  SayAction &
    SetAction &
    UnsetAction &
    GiveAction &
    RemoveAction &
    GotoAction &
    JournalAction &
    DocAction &
    PuzzleAction &
    HintAction &
    CountAction &
    EndAction
>;

export interface Branch {
  if?: ConditionList;
  do: Action[];
}

// ---------------------------------------------------------------------------
// Scenes

export type HotspotKind = 'look' | 'exit' | 'zoom';

export interface Hotspot {
  id: string;
  name: string;
  shape: Polygon;
  /** Absent means `look`. */
  kind?: HotspotKind;
  if?: ConditionList;
  click?: Branch[];
  /** Item id to the branches run when that item is used on the hotspot. */
  use?: Record<string, Branch[]>;
}

export type ExitDir = 'left' | 'right' | 'back';

export interface Exit {
  dir: ExitDir;
  label: string;
  to?: string;
  /** Run instead of moving when `to` is absent. */
  do?: Action[];
}

export interface LineMark {
  type: 'line';
  points: Point[];
  closed?: boolean;
  fill?: string;
  stroke?: string;
  width?: number;
}

export interface EllipseMark {
  type: 'ellipse';
  cx: number;
  cy: number;
  rx: number;
  ry: number;
  fill?: string;
  stroke?: string;
  width?: number;
}

export interface ImageOverlay {
  type: 'image';
  if?: ConditionList;
  image: string;
  rect: RectFractions;
}

export interface SurfaceOverlay {
  type: 'surface';
  if?: ConditionList;
  /** Name of a surface view registered in the game module. */
  view: string;
  /** Top left, top right, bottom right, bottom left. */
  quad: [Point, Point, Point, Point];
  glare?: number;
  tint?: number;
}

export interface VideoOverlay {
  type: 'video';
  if?: ConditionList;
  video: string;
  rect: RectFractions;
  /** Milliseconds between plays. */
  every: number;
  /** [lowest, highest] milliseconds before the first play. */
  firstWithin?: [number, number];
  mask?: string;
}

export interface DecalText {
  /** The text key this text is registered under. */
  key: string;
  text: string;
  x: number;
  y: number;
  size: number;
  rot?: number;
  font?: string;
  color?: string;
}

export interface DecalOverlay {
  type: 'decal';
  if?: ConditionList;
  x: number;
  y: number;
  /** Multiple of the photograph's height. */
  scale: number;
  /** Degrees. */
  rot: number;
  blur?: number;
  marks: (LineMark | EllipseMark)[];
  text?: DecalText;
}

export type Overlay = ImageOverlay | SurfaceOverlay | VideoOverlay | DecalOverlay;

export interface Scene {
  name: string;
  image: string;
  /** The same photo at a larger size, fetched only once zooming in would enlarge `image` on screen. */
  imageFull?: string;
  /** Stacking order: where shapes overlap, the earlier hotspot wins. */
  hotspots: Hotspot[];
  exits?: Exit[];
  overlays?: Overlay[];
  onFirstEnter?: Action[];
  /** Only `set` and `unset` take effect. */
  onLeave?: Action[];
}

export interface Transition {
  from: string;
  to: string;
  video: string;
}

// ---------------------------------------------------------------------------
// Items, puzzles, documents

export interface ItemVariant {
  if: ConditionList;
  desc?: string;
  icon?: PageRef;
  pages?: PageRef[];
}

export interface Item {
  name: string;
  desc: string;
  icon: PageRef;
  pages?: PageRef[];
  variants?: ItemVariant[];
}

/** An unordered pair of items and what combining them does. */
export interface Combo {
  a: string;
  b: string;
  do: Action[];
}

export interface Generic {
  use: string[];
  combine: string[];
}

export type PuzzleParams = object;

export interface Puzzle<P extends PuzzleParams = PuzzleParams> {
  /** Name of a puzzle kind registered in the game module. */
  type: string;
  params: P;
  /** Outcome name to the branches run when the kind reports it. */
  on?: Record<string, Branch[]>;
}

export interface DocumentBlock {
  name: string;
  /** Authoring text; replaced by `key` when the definition is localised. */
  text?: string;
  key?: string;
  /** Shown as it is, never translated. */
  literal?: string;
  x?: number;
  y?: number;
  w?: number;
  h?: number;
  font?: string;
  size?: number;
  lineHeight?: number;
  color?: string;
  align?: string;
  rot?: number;
  blur?: boolean;
}

/** A sheet of paper drawn from its description, or a photo with text laid over it. */
export interface Document {
  blocks: DocumentBlock[];
  /** Namespace of the block text keys, shared by versions of one sheet. */
  ns?: string;
  /** The sheet's box in document units. */
  size?: [number, number];
  /** Degrees, positive clockwise. */
  rot?: number;
  /** Without it the sheet is flat paper colour. */
  surface?: PaperSurface;
  /** Without it the full rectangle. */
  outline?: Outline;
  marks?: Mark[];
  /** Drawn only when the document is shown whole, never through a crop of it. */
  overlay?: Mark[];
  /** Shown in place of a drawn sheet. */
  photo?: string;
  /** A piece cut out of another document, the polygon in that document's units. */
  crop?: { of: string; outline: Polygon };
}

// ---------------------------------------------------------------------------
// Progress, case file, rules

export interface Objective {
  text: string;
  if?: ConditionList;
  /** Absent or empty counts as done. */
  done?: ConditionList;
}

export interface HintPlace {
  scene: string;
  hotspot: string;
}

export interface Hint {
  if?: ConditionList;
  text: string;
  at?: HintPlace[];
}

export interface Rank {
  min: number;
  title: string;
  text: string;
}

export interface Evidence {
  flag: string;
  name: string;
  text: string;
}

export interface Person {
  id: string;
  name: string;
  role: string;
  text: string;
  if?: ConditionList;
  extra?: { if?: ConditionList; text: string };
}

export interface Notes {
  title: string;
  notebook?: string;
  evidence?: Evidence[];
  people?: Person[];
}

export interface ClockRule {
  /** Minutes after midnight shown at tick 0. */
  start: number;
  ticksPerMinute: number;
  /** The clock stops at this many minutes. */
  cap: number;
  /** ISO calendar date, year-month-day. */
  date?: string;
}

export interface ScoreRule {
  base: number;
  bonus: number;
  optional?: { flags: string[]; weight: number };
  penalty?: { counter: string; each: number; max: number };
}

export interface Rules {
  clock?: ClockRule;
  score?: ScoreRule;
}

export interface PartyMember {
  portrait: string;
  if?: ConditionList;
}

export interface Party {
  /** The player character. */
  lead: string;
  members: Record<string, PartyMember>;
  /** Flavour name to member id. */
  flavours?: Record<string, string>;
}

/** The part of a conversation topic that decides who asks it. */
export interface PartyTopic {
  by?: string;
  flavour?: string;
}

/** The part of conversation params that the party queries read. */
export interface PartyParams {
  present?: string[];
  topics?: PartyTopic[];
}

export interface ChapterLocation {
  name: string;
  scenes: string[];
}

export interface Chapter {
  name: string;
  locations: ChapterLocation[];
}

// ---------------------------------------------------------------------------
// The definition

export interface Start {
  scene: string;
  video?: string;
  journal?: string;
  opening?: string;
}

export interface Story {
  heading: string;
  background: string;
  pages: string[];
  finish: string;
  /** Epilogue only: the outro film. */
  video?: string;
}

export interface GameDefinition {
  id: string;
  title: string;
  subtitle: string;
  start: Start;
  intro?: Story;
  epilogue?: Story;
  scenes: Record<string, Scene>;
  transitions?: Transition[];
  items: Record<string, Item>;
  combos: Combo[];
  generic: Generic;
  documents: Record<string, Document>;
  puzzles: Record<string, Puzzle>;
  objectives: Objective[];
  hints: Hint[];
  /** Highest `min` first; the last is the fallback. */
  ranks: Rank[];
  notes: Notes;
  rules: Rules;
  save?: { version: number };
  /** Extra or overriding interface texts, text key to text. */
  ui?: Record<string, string>;
  party?: Party;
  atlas?: Chapter[];
}

/** The definition with every text replaced by its key, and the English texts by key. */
export interface LocalisedDefinition {
  game: GameDefinition;
  strings: Record<string, string>;
}

// ---------------------------------------------------------------------------
// Game state

export interface JournalEntry {
  ticks: number;
  key: string;
}

export interface GameState {
  /** Empty before the game starts. */
  scene: string;
  /** Scene ids in the order they were first entered. */
  visited: string[];
  /** In the order they were set, without duplicates. */
  flags: string[];
  /** Item ids in the order they were received, without duplicates. */
  inventory: string[];
  journal: JournalEntry[];
  /** Text keys of the lines said, oldest first, at most the last 60. */
  log: string[];
  ticks: number;
  /** Picks the next generic line. */
  rotation: number;
  counters: Record<string, number>;
  /** Puzzle id to the state its kind defines. */
  puzzles: Record<string, unknown>;
  /** Empty while playing; the end id once the game has ended. */
  ended: string;
}

// ---------------------------------------------------------------------------
// Events

export interface StartInput {
  type: 'start';
}
export interface ClickInput {
  type: 'click';
  hotspot: string;
}
export interface UseInput {
  type: 'use';
  item: string;
  hotspot: string;
}
export interface CombineInput {
  type: 'combine';
  a: string;
  b: string;
}
export interface ExitInput {
  type: 'exit';
  dir: ExitDir;
}
export interface GotoInput {
  type: 'goto';
  scene: string;
}
export interface PuzzleInput {
  type: 'puzzle';
  id: string;
  /** Its form is the puzzle kind's. */
  input: unknown;
}

export type InputEvent =
  StartInput | ClickInput | UseInput | CombineInput | ExitInput | GotoInput | PuzzleInput;

/** A puzzle outcome name; the built-in kinds report these, others may report their own. */
export type Outcome = 'solved' | 'open' | 'failed' | 'right' | 'wrong' | 'done' | (string & {});

export interface SayEvent {
  type: 'say';
  key: string;
}
export interface JournalEvent {
  type: 'journal';
  key: string;
}
export interface GiveEvent {
  type: 'give';
  item: string;
  /** False when the item was already held. */
  added: boolean;
}
export interface RemoveEvent {
  type: 'remove';
  item: string;
}
export interface SceneEvent {
  type: 'scene';
  id: string;
}
export interface DocEvent {
  type: 'doc';
  title: string;
  pages: PageRef[];
  /** The empty string when there is none. */
  caption: string;
}
export interface PuzzleEvent {
  type: 'puzzle';
  id: string;
}
export interface OutcomeEvent {
  type: 'outcome';
  id: string;
  outcome: Outcome;
}
export interface HintEvent {
  type: 'hint';
}
export interface EndEvent {
  type: 'end';
  id: string;
}

export type OutputEvent =
  | SayEvent
  | JournalEvent
  | GiveEvent
  | RemoveEvent
  | SceneEvent
  | DocEvent
  | PuzzleEvent
  | OutcomeEvent
  | HintEvent
  | EndEvent;

export interface Reduction {
  state: GameState;
  events: OutputEvent[];
  /** Whether the input had an effect. */
  ok: boolean;
}

// ---------------------------------------------------------------------------
// Puzzle kinds

export interface PuzzleStep<S> {
  state: S;
  /** Whether the input costs one tick of the game clock. */
  tick?: boolean;
  /** Set when the input decided something. */
  outcome?: Outcome;
}

/**
 * A named puzzle behaviour. Kinds hold no state of their own; `input` never
 * changes the state it is given. P: params, S: puzzle state, I: input.
 */
export interface PuzzleKind<P extends PuzzleParams = PuzzleParams, S = unknown, I = unknown> {
  /** Dotted paths into `params` that hold texts; `*` stands for every array element. */
  textFields: string[];
  init(params: P): S;
  /** Whether a stored value is a well-formed state of this kind. */
  validate(value: unknown): boolean;
  input(params: P, state: S, input: I, game: GameState): PuzzleStep<S>;
  /** Inputs that, sent in order to a fresh state, solve the puzzle. */
  solution(params: P, game: GameState): I[];
  /** Inputs each of which must not solve the puzzle. */
  wrong(params: P): I[];
  /** Every condition string the params use. */
  conditions?(params: P): Condition[];
  /** Problems in the params. */
  issues?(params: P): string[];
}

/** Kind name to kind: the game module's registry. Methods are declared as methods so specific kinds fit. */
export type PuzzleKinds = Record<string, PuzzleKind>;

// ---------------------------------------------------------------------------
// Query results

export interface ItemView {
  id: string;
  name: string;
  desc: string;
  icon: PageRef;
  pages: PageRef[];
}

export interface ObjectiveView {
  text: string;
  done: boolean;
}

export interface EvidenceView extends Evidence {
  found: boolean;
}

export interface PersonView {
  id: string;
  name: string;
  role: string;
  text: string;
  /** The empty string when there is no extra or its condition fails. */
  extra: string;
}

export type MoveKind = 'exit' | 'hotspot';

export interface RouteStep {
  kind: MoveKind;
  /** Exit direction or hotspot id. */
  id: string;
  to: string;
}

export interface Spot {
  scene: string;
  kind: MoveKind;
  id: string;
}

export interface Hit {
  kind: MoveKind;
  id: string;
}
