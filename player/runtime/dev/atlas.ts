// The scenes of the developer menu, grouped by the definition's atlas.
import type { Chapter, GameDefinition } from '../../engine';

/** The default chapter's name; fixed English like the rest of the developer menu. */
export const defaultChapter = 'Scenes';

/** The definition's atlas, or one chapter holding every scene in definition order. */
export function atlasOf(game: GameDefinition): Chapter[] {
  return (
    game.atlas ?? [{ name: defaultChapter, locations: [{ name: '', scenes: Object.keys(game.scenes) }] }]
  );
}
