// The flat's views as the engine sees them: each scene with its exits and its computed hotspot shapes,
// so tools and tests can ask the engine's own hit test where a hotspot can really be clicked.
import { newState } from '../../../../player/engine/state';
import type { ExitDir, GameDefinition, GameState, Polygon } from '../../../../player/engine/types';
import viewsJson from './views.json';

export interface View {
  room: string;
  size: [number, number];
  exits: ExitDir[];
  /** Hotspot id to the model group (or groups) that it names, in the scene's hotspot order. */
  hotspots: Record<string, string | string[]>;
}

export const views = viewsJson.scenes as unknown as Record<string, View>;

export type Shapes = Record<string, Record<string, Polygon>>;

/** A definition holding just the scenes, their exits and the shapes, and a state standing in one scene. */
export function probe(shapes: Shapes, scene: string): { definition: GameDefinition; state: GameState } {
  const scenes = Object.fromEntries(
    Object.entries(views).map(([id, view]) => [
      id,
      {
        name: id,
        image: '',
        exits: view.exits.map((dir) => ({ dir, label: dir })),
        hotspots: Object.keys(view.hotspots).map((hotspot) => ({
          id: hotspot,
          name: hotspot,
          shape: shapes[id]?.[hotspot] ?? [],
        })),
      },
    ]),
  );
  const definition = { scenes } as unknown as GameDefinition;
  return { definition, state: { ...newState(), scene } };
}
