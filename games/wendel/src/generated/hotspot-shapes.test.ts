import { describe, expect, it } from 'vitest';
import { hotspotAnchor } from '../../../../player/engine/hit';
import { exitShare, exitShareLimit } from '../../art/flat/exitShare';
import { isSimple, area, type Pixel } from '../../art/flat/trace';
import { probe, views, type Shapes } from '../../art/flat/views';
import shapesJson from './hotspot-shapes.json';

const shapes = shapesJson as unknown as Shapes;

const hotspots = Object.entries(views).flatMap(([scene, view]) =>
  Object.keys(view.hotspots).map((id) => [`${scene}.${id}`, scene, id] as const),
);

describe('computed hotspot shapes', () => {
  it('cover the 174 hotspots of the 20 views, and no others', () => {
    expect(hotspots).toHaveLength(174);
    const traced = Object.entries(shapes).flatMap(([scene, byId]) =>
      Object.keys(byId).map((id) => `${scene}.${id}`),
    );
    expect(traced.sort()).toEqual(hotspots.map(([key]) => key).sort());
  });

  it.each(hotspots)('%s is a simple polygon inside the photo, big enough to click', (_, scene, id) => {
    const polygon = shapes[scene]?.[id] as Pixel[] | undefined;
    expect(polygon).toBeDefined();
    const [w, h] = views[scene]?.size ?? [1, 1];
    const points = polygon ?? [];
    expect(points.length).toBeGreaterThanOrEqual(3);
    expect(points.every(([x, y]) => x >= 0 && x <= 1 && y >= 0 && y <= 1)).toBe(true);
    expect(isSimple(points)).toBe(true);
    // at the game's stage height (about 700 px) the shape covers at least some 80 square pixels
    const stage = 700 / h;
    expect(area(points.map(([x, y]) => [x * w * stage, y * h * stage]))).toBeGreaterThan(80);
  });

  it.each(hotspots)(
    '%s has a clickable anchor, not under an exit zone or an earlier hotspot',
    (_, scene, id) => {
      const { definition, state } = probe(shapes, scene);
      expect(hotspotAnchor(definition, state, id)).toBeDefined();
    },
  );

  it.each(hotspots)('%s has little of its area under its view’s exit zones', (_, scene, id) => {
    const share = exitShare(shapes[scene]?.[id] ?? [], views[scene]?.exits ?? []);
    expect(share).toBeLessThanOrEqual(exitShareLimit);
  });
});
