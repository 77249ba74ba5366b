// The scene graph: neighbours for preloading and routes as the player could move now.
import { firstBranch, hotspotKind, visibleHotspots } from './hotspots';
import { entryOf, gotoTargets } from './records';
import type { GameDefinition, GameState, RouteStep } from './types';

/** Exit targets, then every `goto` of every click branch, whatever their conditions; may repeat. */
export function neighbourScenes(definition: GameDefinition, sceneId: string): string[] {
  const scene = entryOf(definition.scenes, sceneId);
  if (scene === undefined) return [];
  const exits = (scene.exits ?? []).flatMap((exit) => (exit.to === undefined ? [] : [exit.to]));
  const gotos = scene.hotspots.flatMap((hotspot) =>
    (hotspot.click ?? []).flatMap((branch) => gotoTargets(branch.do)),
  );
  return [...exits, ...gotos];
}

/** The moves out of a scene under the current state: exits with a target, then non-`look` hotspots that go somewhere. */
function movesFrom(definition: GameDefinition, state: GameState, sceneId: string): RouteStep[] {
  const scene = entryOf(definition.scenes, sceneId);
  if (scene === undefined) return [];
  const exits = (scene.exits ?? []).flatMap((exit): RouteStep[] =>
    exit.to === undefined ? [] : [{ kind: 'exit', id: exit.dir, to: exit.to }],
  );
  const hotspots = visibleHotspots(definition, state, sceneId).flatMap((hotspot): RouteStep[] => {
    if (hotspotKind(hotspot) === 'look') return [];
    const [target] = gotoTargets(firstBranch(state, hotspot.click)?.do ?? []);
    return target === undefined ? [] : [{ kind: 'hotspot', id: hotspot.id, to: target }];
  });
  return [...exits, ...hotspots];
}

/**
 * Breadth-first search from the state's scene. Conditions are read from the current state
 * throughout. Nothing when the target is unreachable.
 */
export function findRoute(
  definition: GameDefinition,
  state: GameState,
  target: string,
): RouteStep[] | undefined {
  const routes = new Map<string, RouteStep[]>([[state.scene, []]]);
  const queue = [state.scene];
  for (let next = 0; next < queue.length; next++) {
    const sceneId = queue[next] as string;
    const route = routes.get(sceneId) as RouteStep[];
    if (sceneId === target) return route;
    // Two moves of one expansion to the same new scene both pass; the later route is kept.
    const fresh = movesFrom(definition, state, sceneId).filter((step) => !routes.has(step.to));
    for (const step of fresh) {
      routes.set(step.to, [...route, step]);
      queue.push(step.to);
    }
  }
  return undefined;
}
