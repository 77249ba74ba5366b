// Where the game points outside itself: the site's legal pages and the store listings. They match the
// native build's settings of the same names, which the shell's allow-list is made from.
import { homepage } from '../../../package.json';

const env = import.meta.env;

// The build passes on the origin it made the site for; package.json's homepage is where it ships.
const siteOrigin = ((env.WENDELMOOR_SITE_ORIGIN as string | undefined) ?? homepage).replace(/\/$/, '');

export const links = { privacy: `${siteOrigin}/privacy/`, terms: `${siteOrigin}/legal/` };

export const stores = {
  play: env.VITE_WENDELMOOR_PLAY_STORE_ID ?? 'example.wendelmoor.game',
  appStore: env.VITE_WENDELMOOR_APP_STORE_ID ?? '1000000000',
  microsoft: env.VITE_WENDELMOOR_MICROSOFT_STORE_ID ?? '9NBLGGH4R32N',
};
