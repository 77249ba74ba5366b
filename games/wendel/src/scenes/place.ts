// Shorthands for writing one scene: every hotspot takes its outline from the traced renders.
import { always, exitHotspotOf, hotspotOf, say, zoomHotspotOf } from 'lumo/engine';
import type { Branch, ConditionList, Hotspot } from 'lumo/engine';
import type { Art } from '../art';

export interface Place {
  /** The scene's photo. */
  image: string;
  /** A thing with one line to say about it. */
  look(id: string, name: string, line: string): Hotspot;
  spot(
    id: string,
    name: string,
    click: Branch[],
    use?: Record<string, Branch[]>,
    conditions?: ConditionList,
  ): Hotspot;
  zoom(id: string, name: string, scene: string): Hotspot;
  door(id: string, name: string, scene: string): Hotspot;
}

export function placeOf(art: Art, scene: string): Place {
  const shape = (id: string) => art.shape(scene, id);
  return {
    image: art.file('scenes', scene, 'webp'),
    look: (id, name, line) => hotspotOf(id, name, shape(id), [always([say(line)])]),
    spot: (id, name, click, use, conditions) => hotspotOf(id, name, shape(id), click, use, conditions),
    zoom: (id, name, to) => zoomHotspotOf(id, name, shape(id), to),
    door: (id, name, to) => exitHotspotOf(id, name, shape(id), to),
  };
}
