// What a point on screen hits in the shown scene: exits by their arrows and zones, then hotspots.
import { exitZones, hotspotDistance, inBounds, pointInPolygon, visibleHotspots } from '../../engine';
import type { GameDefinition, GameState, Hit, Point } from '../../engine';
import { touchTolerance } from './constants';
import { arrowHitBounds } from './exitArrows';
import type { Box, PixelPoint } from './geometry';

export interface SceneHitInput {
  game: GameDefinition;
  state: GameState;
  /** The scene on screen. */
  scene: string;
  /** The point, in window coordinates. */
  point: PixelPoint;
  /** The frame's top-left corner, in window coordinates. */
  frame: PixelPoint;
  /** The unzoomed stage box, in frame coordinates. */
  box: Box;
  /** The stage as it appears on screen, zoom included, in window coordinates. */
  screen: Box;
  /** Forgive points near a hotspot (touch and pen). */
  tolerant: boolean;
}

/**
 * Exits answer first and keep their screen place under the zoom; then the first visible
 * hotspot containing the point; then, when tolerant, the nearest hotspot within reach.
 */
export function sceneHit(input: SceneHitInput): Hit | undefined {
  return exitHit(input) ?? hotspotHit(input) ?? (input.tolerant ? nearbyHotspot(input) : undefined);
}

function exitHit({ game, scene, point, frame, box }: SceneHitInput): Hit | undefined {
  const exits = Object.hasOwn(game.scenes, scene) ? (game.scenes[scene]!.exits ?? []) : [];
  const local: Point = [point.x - frame.x - box.left, point.y - frame.y - box.top];
  const fraction: Point = [local[0] / box.width, local[1] / box.height];
  const exit = exits.find(
    ({ dir }) => inBounds(arrowHitBounds(dir, box), local) || inBounds(exitZones[dir], fraction),
  );
  return exit && { kind: 'exit', id: exit.dir };
}

function hotspotHit({ game, state, scene, point, screen }: SceneHitInput): Hit | undefined {
  const at: Point = [(point.x - screen.left) / screen.width, (point.y - screen.top) / screen.height];
  const hotspot = visibleHotspots(game, state, scene).find(({ shape }) => pointInPolygon(shape, at));
  return hotspot && { kind: 'hotspot', id: hotspot.id };
}

function nearbyHotspot({ game, state, scene, point, screen }: SceneHitInput): Hit | undefined {
  const at: Point = [point.x - screen.left, point.y - screen.top];
  let nearest: { id: string; distance: number } | undefined;
  for (const hotspot of visibleHotspots(game, state, scene)) {
    const shape = hotspot.shape.map(([u, v]): Point => [u * screen.width, v * screen.height]);
    const distance = hotspotDistance(shape, at);
    if (distance <= touchTolerance && (nearest === undefined || distance < nearest.distance)) {
      nearest = { id: hotspot.id, distance };
    }
  }
  return nearest && { kind: 'hotspot', id: nearest.id };
}
