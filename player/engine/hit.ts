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
 * How many samples an anchor keeps from the hotspot's edge and from whatever covers it, where the
 * visible part is wide enough: a point right beside a covering hotspot may land on it after rounding.
 */
const anchorMargin = 3;

/** Samples from (column, row) to the nearest sample off the hotspot or off the grid, up to one past the margin. */
function clearance(mine: readonly boolean[], column: number, row: number): number {
  for (let ring = 1; ring <= anchorMargin; ring++) {
    for (let dc = -ring; dc <= ring; dc++) {
      for (let dr = -ring; dr <= ring; dr++) {
        if (Math.max(Math.abs(dc), Math.abs(dr)) !== ring) continue;
        const c = column + dc;
        const r = row + dr;
        const inside = c >= 0 && c < anchorGrid && r >= 0 && r < anchorGrid;
        if (!inside || !mine[c * anchorGrid + r]) return ring;
      }
    }
  }
  return anchorMargin + 1;
}

/**
 * A point of the visible hotspot that is really clickable (not under an exit zone or an earlier
 * hotspot), kept clear of its edges as far as it can be, and nearest the middle of its box among
 * those; nothing if no such point is found.
 */
export function hotspotAnchor(definition: GameDefinition, state: GameState, id: string): Point | undefined {
  const hotspot = visibleHotspot(definition, state, id);
  if (hotspot === undefined) return undefined;
  const box = boundsOf(hotspot.shape);
  const width = box.x1 - box.x0;
  const height = box.y1 - box.y0;
  const centre: Point = [box.x0 + width / 2, box.y0 + height / 2];
  const sampleAt = (column: number, row: number): Point => [
    box.x0 + ((column + 0.5) * width) / anchorGrid,
    box.y0 + ((row + 0.5) * height) / anchorGrid,
  ];
  const mine: boolean[] = [];
  for (let column = 0; column < anchorGrid; column++) {
    for (let row = 0; row < anchorGrid; row++) {
      const hit = hitTest(definition, state, sampleAt(column, row));
      mine.push(hit?.kind === 'hotspot' && hit.id === id);
    }
  }
  const clear = mine.map((isMine, index) =>
    isMine ? clearance(mine, Math.floor(index / anchorGrid), index % anchorGrid) : 0,
  );
  const needed = Math.min(anchorMargin, Math.max(...clear));
  if (needed === 0) return undefined;
  let best: Point | undefined;
  let bestDistance = Infinity;
  clear.forEach((samples, index) => {
    if (samples < needed) return;
    const sample = sampleAt(Math.floor(index / anchorGrid), index % anchorGrid);
    const distance = Math.hypot(sample[0] - centre[0], sample[1] - centre[1]);
    if (distance < bestDistance) {
      best = sample;
      bestDistance = distance;
    }
  });
  return best;
}
