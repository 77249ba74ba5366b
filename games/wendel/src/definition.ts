// The whole case, assembled from its parts.
import type { GameDefinition, Scene, Transition } from 'lumo/engine';
import type { Art } from './art';
import { documents } from './documents/sheets';
import { hints, objectives } from './guidance';
import { combos, items } from './items';
import { notes } from './notes';
import { puzzles } from './puzzles';
import { bedroom } from './scenes/bedroom';
import { hall } from './scenes/hall';
import { kitchen } from './scenes/kitchen';
import { livingRoom } from './scenes/living';
import * as story from './story';

/** The walks that have a film, each filmed in both directions. */
const filmedWalks: [string, string][] = [
  ['living', 'kitchen_sink'],
  ['kitchen_sink', 'kitchen_stove'],
  ['kitchen_stove', 'kitchen_fridge'],
  ['kitchen_fridge', 'kitchen_pantry'],
  ['kitchen_pantry', 'kitchen_dining'],
  ['hall_coats', 'hall_corridor'],
  ['living', 'hall_coats'],
  ['hall_corridor', 'bedroom'],
];

function transitions(art: Art): Transition[] {
  return filmedWalks.flatMap(([a, b]) =>
    [
      [a, b],
      [b, a],
    ].map(([from, to]) => ({
      from: from as string,
      to: to as string,
      video: art.file('video', `${from}-${to}`, 'mp4'),
    })),
  );
}

/** Each scene rendered larger than its first picture gets the larger one for zooming in. */
function withFullPictures(art: Art, scenes: Record<string, Scene>): Record<string, Scene> {
  return Object.fromEntries(
    Object.entries(scenes).map(([id, scene]) => {
      const imageFull = art.fullPicture(id);
      return [id, imageFull === undefined ? scene : { ...scene, imageFull }];
    }),
  );
}

export function wendelDefinition(art: Art): GameDefinition {
  return {
    id: 'wendel',
    title: story.title,
    subtitle: story.subtitle,
    start: {
      scene: 'living',
      video: art.file('video', 'wake_up', 'mp4'),
      journal: story.firstJournal,
      opening: story.opening,
    },
    // Dimmed behind text, a room needs no more than a quarter of its full width.
    intro: story.intro(art.file('backdrops', 'living', 'webp')),
    epilogue: story.epilogue(
      art.file('backdrops', 'hall_sideboard', 'webp'),
      art.file('video', 'ending', 'mp4'),
    ),
    scenes: withFullPictures(art, { ...livingRoom(art), ...kitchen(art), ...hall(art), ...bedroom(art) }),
    transitions: transitions(art),
    items: items(art),
    combos,
    generic: story.generic,
    documents: documents(art),
    puzzles,
    objectives,
    hints,
    ranks: story.ranks,
    notes,
    rules: story.rules,
    save: { version: 1 },
    ui: story.ui,
  };
}
