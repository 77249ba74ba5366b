// Where the definition finds its pictures, films and hotspot outlines. The shipped game reads the
// committed renders; headless tools may hand in another source, since the rules never look at art.
import type { Polygon } from 'lumo/engine';

export interface Art {
  /** Address of an authoring file, e.g. ('scenes', 'living', 'webp'). */
  file(folder: string, name: string, extension: string): string;
  /** Address of a scene's full-size picture, for zooming in, when it has one. */
  fullPicture(scene: string): string | undefined;
  /** The traced outline of a hotspot, in fractions of its scene's photo. */
  shape(scene: string, hotspot: string): Polygon;
}

/** Scene id to hotspot id to outline, as the renderer traces them. */
export type ShapeTable = Record<string, Record<string, Polygon>>;

/** Art over a table of file addresses keyed by `folder/name.extension` and a shape table. */
export function artOf(files: Record<string, string>, shapes: ShapeTable): Art {
  return {
    file(folder, name, extension) {
      const path = `${folder}/${name}.${extension}`;
      const address = files[path];
      if (address === undefined) throw new Error(`missing asset ${path}`);
      return address;
    },
    fullPicture: (scene) => files[`scenes/${scene}-full.webp`],
    shape(scene, hotspot) {
      const outline = shapes[scene]?.[hotspot];
      if (outline === undefined) throw new Error(`missing shape ${scene}.${hotspot}`);
      return outline;
    },
  };
}

/** The `folder/name.extension` part of an asset's path below the assets folder. */
export function assetKey(path: string): string {
  return path.slice(path.indexOf('/assets/') + '/assets/'.length);
}
