// Wendelmoor as a game module: the definition over the committed renders, the puzzle kinds and the
// game's own views, voices and faces.
import './wendel.css';
import type { GameModule } from 'lumo/runtime';
import { choosePlatform, type Platform } from 'lumo/services';
import { version } from '../../../package.json';
import { locales } from '../locales';
import { voices } from '../voices';
import { artOf, assetKey, type ShapeTable } from './art';
import { wendelDefinition } from './definition';
import { fonts } from './fonts';
import shapes from './generated/hotspot-shapes.json';
import { wendelKinds } from './kinds';
import { links, stores } from './settings';
import PhoneView from './views/PhoneView.vue';
import TvScreen from './views/TvScreen.vue';

const media = import.meta.glob<string>(
  '../assets/{scenes,backdrops,overlays,items,docs,video}/*.{webp,mp4}',
  {
    eager: true,
    import: 'default',
  },
);

export function wendelModule(platform: Platform, overrides: Partial<GameModule> = {}): GameModule {
  const files = Object.fromEntries(Object.entries(media).map(([path, address]) => [assetKey(path), address]));
  const art = artOf(files, shapes as unknown as ShapeTable);
  return {
    source: wendelDefinition(art),
    puzzles: wendelKinds,
    views: {
      puzzles: { 'wendel.phone': PhoneView },
      surfaces: { tv: { component: TvScreen, width: 1900, height: 1070 } },
    },
    locales,
    voices,
    fonts,
    platform,
    version,
    themes: true,
    tips: true,
    links,
    stores,
    // The developer menu exists only in a development build; no address can switch it on in a release.
    dev: import.meta.env.DEV,
    ...overrides,
  };
}

/** The page's loader: the host's platform object (quitting the web player leads to the site), then the module. */
export async function loadWendelmoor(): Promise<GameModule> {
  return wendelModule(await choosePlatform('../'));
}
