// Sprite cursors: which one a hover shows, and the sheets that draw them.
import { actionKind, clickActions, isCloseUp, visibleHotspots } from '../../engine';
import type { Action, ActionFields, GameDefinition, GameState, Hit } from '../../engine';
import type { CursorSprite } from '../../runtime';

export const cursorKinds = [
  'default',
  'look',
  'pickup',
  'closeup',
  'back',
  'walk',
  'read',
  'unlock',
  'operate',
  'talk',
  'use',
] as const;
export type CursorKind = (typeof cursorKinds)[number];

// `no-inline` keeps each sheet a file of its own in the build.
const sheets = import.meta.glob<string>('./cursors/*.svg', {
  eager: true,
  query: '?no-inline',
  import: 'default',
});

/** Every cursor's tip is its arrow's point, near the top-left corner. */
const hotspot: [number, number] = [0.035, 0.035];

function sprite(kind: CursorKind, frames = 1, fps = 1): CursorSprite {
  const sheet = sheets[`./cursors/${kind}.svg`];
  if (sheet === undefined) throw new Error(`no sheet for cursor ${kind}`);
  return { sheet, frames, fps, hotspot };
}

export const cursorTable: Readonly<Record<CursorKind, CursorSprite>> = Object.fromEntries(
  cursorKinds.map((kind) => [kind, kind === 'pickup' ? sprite(kind, 2, 2.5) : sprite(kind)]),
) as Record<CursorKind, CursorSprite>;

/** The game module's cursor for the kind when it brings one, else the built-in one. */
export function cursorSprite(kind: CursorKind, overrides: Record<string, CursorSprite> = {}): CursorSprite {
  return Object.hasOwn(overrides, kind) ? overrides[kind]! : cursorTable[kind];
}

export interface CursorChoice {
  game: GameDefinition;
  state: GameState;
  hit: Hit | undefined;
  /** The item in hand, or the empty string. */
  held: string;
}

/** What a click would do at the hovered spot, as a cursor kind. */
export function cursorKind({ game, state, hit, held }: CursorChoice): CursorKind {
  if (hit === undefined) return 'default';
  if (hit.kind === 'exit') return hit.id === 'back' && isCloseUp(game, state.scene) ? 'back' : 'walk';
  const hotspot = visibleHotspots(game, state).find(({ id }) => id === hit.id);
  if (hotspot?.kind === 'exit') return 'walk';
  if (hotspot?.kind === 'zoom') return 'closeup';
  if (held !== '') return 'use';
  return actionCursor(game, state, clickActions(game, state, hit.id));
}

function actionCursor(game: GameDefinition, state: GameState, actions: Action[]): CursorKind {
  const fields = actions.map((action) => ({ kind: actionKind(action), ...(action as ActionFields) }));
  if (fields.some(({ kind, give }) => kind === 'give' && !state.inventory.includes(give!))) return 'pickup';
  const opened = fields.find(({ kind }) => kind === 'puzzle');
  if (opened !== undefined) return puzzleCursor(game, opened.puzzle!);
  if (fields.some(({ kind }) => kind === 'doc')) return 'read';
  return 'look';
}

function puzzleCursor(game: GameDefinition, id: string): CursorKind {
  const type = Object.hasOwn(game.puzzles, id) ? game.puzzles[id]!.type : '';
  if (type === 'combination' || type === 'keypad') return 'unlock';
  if (type === 'dialogue' || type === 'conversation') return 'talk';
  return 'operate';
}

/** Fetches every sheet ahead, so a cursor never shows blank while the system cursor is hidden. */
export function preloadCursors(overrides: Record<string, CursorSprite> = {}): void {
  for (const kind of cursorKinds) new Image().src = cursorSprite(kind, overrides).sheet;
}
