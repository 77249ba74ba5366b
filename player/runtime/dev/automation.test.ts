// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { fixtureModule } from '../../../tests/fixtures/module';
import { createRuntime } from '../create';
import { installAutomation } from './automation';
import { headlessPlatform } from './headless';

function flagWebdriver(on: boolean) {
  Object.defineProperty(window.navigator, 'webdriver', { value: on, configurable: true });
}

afterEach(() => {
  flagWebdriver(false);
  delete window.lumo;
});

describe('installAutomation', () => {
  it.each([
    ['neither dev nor automation', false, false, false],
    ['dev', true, false, true],
    ['automation', false, true, true],
  ])('with %s publishes lumo: %s', (_, dev, webdriver, published) => {
    flagWebdriver(webdriver);
    installAutomation(createRuntime(fixtureModule(headlessPlatform(), { dev })), () => []);
    expect(window.lumo !== undefined).toBe(published);
  });

  it("reads the runtime's game, state and screen and the root's missing list, opens a dialog, and goes away with the root", () => {
    const runtime = createRuntime(fixtureModule(headlessPlatform(), { dev: true }));
    runtime.screen.value = 'title';
    const remove = installAutomation(runtime, () => ['ui.nothing']);
    expect(window.lumo?.game()).toBe(runtime.game);
    expect(window.lumo?.state()).toBe(runtime.state.value);
    expect(window.lumo?.screen()).toBe('title');
    expect(window.lumo?.missing()).toEqual(['ui.nothing']);
    window.lumo?.open({ type: 'help' });
    expect([runtime.screen.value, runtime.modals.value.map((modal) => modal.type)]).toEqual([
      'title',
      ['help'],
    ]);
    remove();
    expect(window.lumo).toBeUndefined();
  });
});
