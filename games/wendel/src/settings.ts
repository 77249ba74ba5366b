// Where the game points outside itself: the site's legal pages and the store listings. They match the
// native build's settings of the same names, which the shell's allow-list is made from.
const env = import.meta.env;

const siteOrigin = (env.VITE_WENDELMOOR_SITE_ORIGIN ?? 'https://wendelmoor.example').replace(/\/$/, '');

export const links = { privacy: `${siteOrigin}/privacy/`, terms: `${siteOrigin}/legal/` };

export const stores = {
  play: env.VITE_WENDELMOOR_PLAY_STORE_ID ?? 'example.wendelmoor.game',
  appStore: env.VITE_WENDELMOOR_APP_STORE_ID ?? '1000000000',
  microsoft: env.VITE_WENDELMOOR_MICROSOFT_STORE_ID ?? '9NBLGGH4R32N',
};
