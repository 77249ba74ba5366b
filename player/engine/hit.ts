// What a point on the photograph hits, and where a hotspot can be pointed at.
import { exitZones, boundsOf, inBounds, pointInPolygon } from './geometry';
import { visibleHotspot, visibleHotspots } from './hotspots';
import { entryOf } from './records';
import type { GameDefinition, GameState, Hit, Point } from './types';

/** Exit zones lie above all hotspots; among hotspots the earliest visible one wins. */
export function hitTest(definition: GameDefinition, state: GameState, point: Point): Hit | undefined {
  const scene = entryOf(definition.scenes, state.scene);
  const exit = scene?.exits?.find((candidate) => {
    const zone = entryOf(exitZones, candidate.dir);
    return zone !== undefined && inBounds(zone, point);
  });
  if (exit) return { kind: 'exit', id: exit.dir };
  const hotspot = visibleHotspots(definition, state).find((candidate) =>
    pointInPolygon(candidate.shape, point),
  );
  return hotspot ? { kind: 'hotspot', id: hotspot.id } : undefined;
}

const anchorGrid = 33;

/**
 * A point of the visible hotspot that is really clickable (not under an exit zone or an
 * earlier hotspot), nearest the middle of its box; nothing if no such point is found.
 */
export function hotspotAnchor(definition: GameDefinition, state: GameState, id: string): Point | undefined {
  const hotspot = visibleHotspot(definition, state, id);
  if (hotspot === undefined) return undefined;
  const box = boundsOf(hotspot.shape);
  const width = box.x1 - box.x0;
  const height = box.y1 - box.y0;
  const centre: Point = [box.x0 + width / 2, box.y0 + height / 2];
  let best: Point | undefined;
  let bestDistance = Infinity;
  for (let column = 0; column < anchorGrid; column++) {
    for (let row = 0; row < anchorGrid; row++) {
      const sample: Point = [
        box.x0 + ((column + 0.5) * width) / anchorGrid,
        box.y0 + ((row + 0.5) * height) / anchorGrid,
      ];
      const hit = hitTest(definition, state, sample);
      if (hit?.kind !== 'hotspot' || hit.id !== id) continue;
      const distance = Math.hypot(sample[0] - centre[0], sample[1] - centre[1]);
      if (distance < bestDistance) {
        best = sample;
        bestDistance = distance;
      }
    }
  }
  return best;
}
