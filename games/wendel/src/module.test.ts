// The shipped module's developer switch: a build setting, never something a page address can turn on.
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Platform } from 'lumo/services';
import { wendelModule } from './module';

// The module only hands the platform on; nothing here calls it.
const platform = {} as Platform;

afterEach(() => {
  vi.unstubAllEnvs();
  vi.unstubAllGlobals();
});

describe('the Wendelmoor module', () => {
  it.each([
    { build: 'a release build', development: false },
    { build: 'a development build', development: true },
  ])('has the developer menu only in a development build: $build', ({ development }) => {
    vi.stubEnv('DEV', development);
    vi.stubGlobal('location', new URL('https://wendelmoor.example/game/?dev&dev=1'));
    expect(wendelModule(platform).dev).toBe(development);
  });
});
