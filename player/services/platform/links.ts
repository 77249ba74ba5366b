// Addresses built for the settings dialog: legal pages in the player's language, store review pages.
import { localeParameter, storeIdPlaceholder } from '../../shared/constants';

/** The address with its `locale` parameter set; other parameters and a fragment are kept. Empty stays empty. */
export function localisedLink(address: string, locale: string): string {
  if (address === '') return '';
  const hashAt = address.indexOf('#');
  const hash = hashAt < 0 ? '' : address.slice(hashAt);
  const beforeHash = hashAt < 0 ? address : address.slice(0, hashAt);
  const queryAt = beforeHash.indexOf('?');
  const path = queryAt < 0 ? beforeHash : beforeHash.slice(0, queryAt);
  const params = new URLSearchParams(queryAt < 0 ? '' : beforeHash.slice(queryAt + 1));
  params.set(localeParameter, locale);
  return `${path}?${params.toString()}${hash}`;
}

/** Host names of the two web stores; build settings. */
export interface StoreHosts {
  play: string;
  appStore: string;
}

export const storeHosts: StoreHosts = {
  play: import.meta.env.VITE_PLAY_STORE_HOST || 'play.google.com',
  appStore: import.meta.env.VITE_APP_STORE_HOST || 'apps.apple.com',
};

interface ReviewPage {
  /** The name under which the game module's `stores` holds the listing id. */
  idName: string;
  template: string;
}

function reviewPages(hosts: StoreHosts): Readonly<Record<string, ReviewPage>> {
  return {
    play: { idName: 'play', template: `https://${hosts.play}/store/apps/details?id={id}` },
    'app-store': { idName: 'appStore', template: `https://${hosts.appStore}/app/id{id}?action=write-review` },
    'mac-app-store': {
      idName: 'appStore',
      template: `macappstore://${hosts.appStore}/app/id{id}?action=write-review`,
    },
    'microsoft-store': { idName: 'microsoft', template: 'ms-windows-store://review/?ProductId={id}' },
  };
}

/** The store's review page for the channel, or empty when the channel has none or the game no id for it. */
export function storeReviewAddress(
  channel: string,
  stores: Readonly<Record<string, string>> | undefined,
  hosts: StoreHosts = storeHosts,
): string {
  const pages = reviewPages(hosts);
  const page = Object.hasOwn(pages, channel) ? pages[channel] : undefined;
  if (page === undefined || stores === undefined || !Object.hasOwn(stores, page.idName)) return '';
  const id = stores[page.idName];
  if (typeof id !== 'string' || id === '') return '';
  return page.template.replace(storeIdPlaceholder, encodeURIComponent(id));
}
