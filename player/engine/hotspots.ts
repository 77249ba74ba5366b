// Which hotspots exist under the current state, and what clicking them does.
import { conditionsHold } from './conditions';
import { entryOf, gotoTargets } from './records';
import type { Action, Branch, GameDefinition, GameState, Hotspot, HotspotKind } from './types';

export function visibleHotspots(
  definition: GameDefinition,
  state: GameState,
  sceneId = state.scene,
): Hotspot[] {
  const scene = entryOf(definition.scenes, sceneId);
  return (scene?.hotspots ?? []).filter((hotspot) => conditionsHold(state, hotspot.if));
}

export function visibleHotspot(
  definition: GameDefinition,
  state: GameState,
  id: string,
): Hotspot | undefined {
  return visibleHotspots(definition, state).find((hotspot) => hotspot.id === id);
}

/** The first branch whose conditions hold, or nothing. */
export function firstBranch(state: GameState, branches: Branch[] | undefined): Branch | undefined {
  return branches?.find((branch) => conditionsHold(state, branch.if));
}

/** The actions a click on the visible hotspot would run; empty if none. */
export function clickActions(definition: GameDefinition, state: GameState, id: string): Action[] {
  const hotspot = visibleHotspot(definition, state, id);
  return firstBranch(state, hotspot?.click)?.do ?? [];
}

export function hotspotKind(hotspot: Hotspot): HotspotKind {
  return hotspot.kind ?? 'look';
}

/** True when some `zoom` hotspot has a click branch going to this scene. */
export function isCloseUp(definition: GameDefinition, sceneId: string): boolean {
  return Object.values(definition.scenes).some((scene) =>
    scene.hotspots.some(
      (hotspot) =>
        hotspotKind(hotspot) === 'zoom' &&
        (hotspot.click ?? []).some((branch) => gotoTargets(branch.do).includes(sceneId)),
    ),
  );
}
