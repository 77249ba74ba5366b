// The engine's public API: definition model, localisation, conditions and queries, reducer.
export type * from './types';
export { actionKinds } from './types';
export {
  always,
  count,
  doc,
  docRef,
  end,
  exitHotspotOf,
  exitOf,
  give,
  goto,
  hint,
  hotspotOf,
  journal,
  polyPct,
  puzzle,
  rectPct,
  remove,
  say,
  set,
  unset,
  when,
  zoomHotspotOf,
} from './build';
export { localiseDefinition, rankSlug } from './localise';
export { actionKind } from './records';
export { conditionHolds, conditionsHold } from './conditions';
export { clickActions, hotspotKind, isCloseUp, visibleHotspot, visibleHotspots } from './hotspots';
export { clockMinutes, clockText, objectivesOf, optionalFound, rankOf, scoreOf } from './progress';
export { currentHint, hintOf, hintTarget } from './hints';
export { itemView } from './items';
export { evidenceOf, peopleOf } from './casefile';
export { boundsOf, exitZones, hotspotDistance, inBounds, pointInPolygon } from './geometry';
export { hitTest, hotspotAnchor } from './hit';
export { findRoute, neighbourScenes } from './route';
export { askerOf, askersOf, availableMembers } from './party';
export { newState } from './state';
export { logLimit } from './effects';
export { reduce, startGame } from './reduce';
export * from './paper';
