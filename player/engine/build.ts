// Authoring constructors: coordinates in percent, empty fields omitted, hotspots `look` by default.
import type {
  Action,
  Branch,
  ConditionList,
  CountAction,
  DocAction,
  EndAction,
  Exit,
  ExitDir,
  GiveAction,
  GotoAction,
  HintAction,
  Hotspot,
  HotspotKind,
  JournalAction,
  PageRef,
  Point,
  Polygon,
  PuzzleAction,
  RemoveAction,
  SayAction,
  SetAction,
  UnsetAction,
} from './types';

export function rectPct(x0: number, y0: number, x1: number, y1: number): Polygon {
  return polyPct([
    [x0, y0],
    [x1, y0],
    [x1, y1],
    [x0, y1],
  ]);
}

export function polyPct(points: Point[]): Polygon {
  return points.map(([x, y]) => [x / 100, y / 100]);
}

export function docRef(id: string): PageRef {
  return `doc:${id}`;
}

export function hotspotOf(
  id: string,
  name: string,
  shape: Polygon,
  click?: Branch[],
  use?: Record<string, Branch[]>,
  conditions?: ConditionList,
  kind: HotspotKind = 'look',
): Hotspot {
  const hotspot: Hotspot = { id, name, shape, kind };
  if (conditions !== undefined && conditions.length > 0) hotspot.if = conditions;
  if (click !== undefined) hotspot.click = click;
  if (use !== undefined && Object.keys(use).length > 0) hotspot.use = use;
  return hotspot;
}

export function exitHotspotOf(
  id: string,
  name: string,
  shape: Polygon,
  scene: string,
  conditions?: ConditionList,
): Hotspot {
  return hotspotOf(id, name, shape, [always([goto(scene)])], undefined, conditions, 'exit');
}

export function zoomHotspotOf(id: string, name: string, shape: Polygon, scene: string): Hotspot {
  return hotspotOf(id, name, shape, [always([goto(scene)])], undefined, undefined, 'zoom');
}

export function exitOf(dir: ExitDir, to: string, label: string): Exit {
  return { dir, to, label };
}

export function always(actions: Action[]): Branch {
  return { if: [], do: actions };
}

export function when(conditions: ConditionList, actions: Action[]): Branch {
  return { if: conditions, do: actions };
}

export function say(text: string): SayAction {
  return { say: text };
}

export function journal(text: string): JournalAction {
  return { journal: text };
}

export function set(...flags: string[]): SetAction {
  return { set: flags };
}

export function unset(...flags: string[]): UnsetAction {
  return { unset: flags };
}

export function give(item: string): GiveAction {
  return { give: item };
}

export function remove(item: string): RemoveAction {
  return { remove: item };
}

export function goto(scene: string): GotoAction {
  return { goto: scene };
}

export function doc(title: string, pages: PageRef[], caption?: string): DocAction {
  return { doc: caption ? { title, pages, caption } : { title, pages } };
}

export function puzzle(id: string): PuzzleAction {
  return { puzzle: id };
}

export function hint(): HintAction {
  return { hint: true };
}

export function count(counter: string): CountAction {
  return { count: counter };
}

export function end(id: string): EndAction {
  return { end: id };
}
