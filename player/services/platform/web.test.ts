// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createWebPlatform } from './web';

beforeEach(() => {
  localStorage.clear();
  document.head.innerHTML =
    '<meta name="color-scheme" content="dark"><meta name="theme-color" content="#121214">';
  history.replaceState(null, '', '/game/');
});

afterEach(() => {
  vi.restoreAllMocks();
  document.documentElement.style.removeProperty('--lumo-bg');
});

function meta(name: string): string | null {
  return document.querySelector(`meta[name="${name}"]`)?.getAttribute('content') ?? null;
}

describe('web platform storage', () => {
  it('writes, reads and removes records in local storage', async () => {
    const { storage } = createWebPlatform('../');
    expect(await storage.read('wendel.save')).toBeUndefined();
    expect(await storage.write('wendel.save', '{"version":1}')).toBe(true);
    expect(localStorage.getItem('wendel.save')).toBe('{"version":1}');
    expect(await storage.read('wendel.save')).toBe('{"version":1}');
    await storage.remove('wendel.save');
    expect(await storage.read('wendel.save')).toBeUndefined();
  });

  it('turns refusals of local storage into the fallbacks', async () => {
    const refuse = () => {
      throw new DOMException('quota exceeded', 'QuotaExceededError');
    };
    const localStorage = { getItem: refuse, setItem: refuse, removeItem: refuse };
    const { storage } = createWebPlatform('../', { document, navigator, localStorage } as unknown as Window);
    expect(await storage.read('wendel.save')).toBeUndefined();
    expect(await storage.write('wendel.save', 'x')).toBe(false);
    await expect(storage.remove('wendel.save')).resolves.toBeUndefined();
  });

  it('gives the fallbacks when local storage itself is unreachable', async () => {
    const win = {
      document,
      navigator,
      get localStorage(): Storage {
        throw new DOMException('denied', 'SecurityError');
      },
    } as unknown as Window;
    const { storage } = createWebPlatform('../', win);
    expect(await storage.read('k')).toBeUndefined();
    expect(await storage.write('k', 'v')).toBe(false);
  });
});

describe('web platform takeLocale', () => {
  it('takes the parameter once, removing it from the address and keeping the entry state', () => {
    history.replaceState({ page: 3 }, '', '/game/?x=1&locale=de-DE#top');
    const platform = createWebPlatform('../');
    expect(platform.takeLocale?.()).toBe('de-DE');
    expect(location.pathname + location.search + location.hash).toBe('/game/?x=1#top');
    expect(history.state).toEqual({ page: 3 });
    expect(platform.takeLocale?.()).toBe('');
  });

  it('removes an empty parameter as well', () => {
    history.replaceState(null, '', '/game/?locale=');
    expect(createWebPlatform('../').takeLocale?.()).toBe('');
    expect(location.search).toBe('');
  });

  it('leaves an address without the parameter alone', () => {
    history.replaceState(null, '', '/game/?other=1');
    const replace = vi.spyOn(history, 'replaceState');
    expect(createWebPlatform('../').takeLocale?.()).toBe('');
    expect(replace).not.toHaveBeenCalled();
  });
});

describe('web platform host services', () => {
  it('offers quit only with an exit address, and leaves to it', async () => {
    expect(createWebPlatform('').canQuit).toBe(false);
    const platform = createWebPlatform('../');
    expect(platform.canQuit).toBe(true);
    const assign = vi.spyOn(location, 'assign').mockImplementation(() => {});
    await platform.quit();
    expect(assign).toHaveBeenCalledWith('../');
  });

  it('opens outside addresses without access to this page', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    await createWebPlatform('../').openUrl('https://example.org/privacy');
    expect(open).toHaveBeenCalledWith('https://example.org/privacy', '_blank', 'noopener,noreferrer');
  });

  it('reports the web channel and ignores review, back button and exit', async () => {
    const platform = createWebPlatform('../');
    expect(platform.kind).toBe('web');
    expect(await platform.channel()).toBe('web');
    await expect(platform.requestReview()).resolves.toBeUndefined();
    await expect(platform.onBack(() => {})).resolves.toBeUndefined();
    await expect(platform.exit()).resolves.toBeUndefined();
  });

  it('updates both meta elements from the current background', async () => {
    document.documentElement.style.setProperty('--lumo-bg', ' #efebe3 ');
    await createWebPlatform('../').appearance('light');
    expect(meta('color-scheme')).toBe('light');
    expect(meta('theme-color')).toBe('#efebe3');
  });

  it('keeps the theme colour when the page has no background', async () => {
    await createWebPlatform('../').appearance('light');
    expect(meta('color-scheme')).toBe('light');
    expect(meta('theme-color')).toBe('#121214');
  });

  function fullscreenDocument(enter: () => Promise<void>) {
    return {
      fullscreenEnabled: true,
      fullscreenElement: null as Element | null,
      exitFullscreen: vi.fn(async () => {}),
      documentElement: { requestFullscreen: vi.fn(enter) },
    };
  }

  it('leaves full screen when something is full screen, else enters it on the root', async () => {
    const doc = fullscreenDocument(async () => {});
    const platform = createWebPlatform('../', { document: doc } as unknown as Window);
    expect(platform.canFullscreen).toBe(true);
    await platform.toggleFullscreen();
    expect(doc.documentElement.requestFullscreen).toHaveBeenCalledOnce();
    doc.fullscreenElement = document.body;
    await platform.toggleFullscreen();
    expect(doc.exitFullscreen).toHaveBeenCalledOnce();
    expect(doc.documentElement.requestFullscreen).toHaveBeenCalledOnce();
  });

  it('swallows a refused full-screen request', async () => {
    const doc = fullscreenDocument(() => Promise.reject(new TypeError('denied')));
    const platform = createWebPlatform('../', { document: doc } as unknown as Window);
    await expect(platform.toggleFullscreen()).resolves.toBeUndefined();
    expect(doc.documentElement.requestFullscreen).toHaveBeenCalledOnce();
  });
});
