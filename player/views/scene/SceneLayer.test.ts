// @vitest-environment happy-dom
import type { Window as HappyWindow } from 'happy-dom';
import { mount, type VueWrapper } from '@vue/test-utils';
import { defineComponent, h, nextTick } from 'vue';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Overlay } from '../../engine';
import { runtimeProvides, type GameModule, type Runtime } from '../../runtime';
import { makeGame, makeScene } from '../../../tests/fixtures';
import { fixtureRuntime, inPlay } from '../../../tests/fixtures/runtime';
import SceneLayer from './SceneLayer.vue';

const mounted: VueWrapper[] = [];
afterEach(() => {
  mounted.splice(0).forEach((wrapper) => wrapper.unmount());
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const Screen = defineComponent({
  name: 'TestScreen',
  render: () => h('p', { class: 'screen-view' }, 'On air'),
});

function layerOver(
  overlays: Overlay[],
  overrides: Partial<GameModule> = {},
  size = { width: 600, height: 800 },
) {
  const source = makeGame({ scenes: { a: makeScene({ image: '/a.webp', overlays }) } });
  const { runtime } = fixtureRuntime({ source, ...overrides });
  inPlay(runtime);
  return { runtime, wrapper: mountLayer(runtime, 'a', size) };
}

function mountLayer(runtime: Runtime, scene: string, size = { width: 600, height: 800 }) {
  const wrapper = mount(SceneLayer, {
    props: { scene, ...size },
    global: { provide: runtimeProvides(runtime) },
  });
  mounted.push(wrapper);
  return wrapper;
}

describe('SceneLayer', () => {
  it('draws the photo, then the patches whose conditions hold in list order', async () => {
    const { runtime, wrapper } = layerOver([
      { type: 'image', image: '/under.webp', rect: [0.1, 0.5, 0.2, 0.15] },
      { type: 'image', image: '/over.webp', rect: [0.1, 0.5, 0.2, 0.15] },
      { type: 'image', if: ['open'], image: '/open.webp', rect: [0.5, 0.25, 0.5, 0.5] },
    ]);
    const sources = () => wrapper.findAll('img').map((img) => img.attributes('src'));
    expect(sources()).toEqual(['/a.webp', '/under.webp', '/over.webp']);
    expect(wrapper.find('.photo').attributes('src')).toBe('/a.webp');

    runtime.state.value = { ...runtime.state.value, flags: ['open'] };
    await nextTick();
    expect(sources()).toEqual(['/a.webp', '/under.webp', '/over.webp', '/open.webp']);
    const patch = wrapper.findAll('.patch')[2]!.element as HTMLElement;
    expect(patch.style.left).toBe('50%');
    expect(patch.style.top).toBe('25%');
    expect(patch.style.width).toBe('50%');
    expect(patch.style.height).toBe('50%');
  });

  it('fails for a scene the definition lacks', () => {
    const { runtime } = fixtureRuntime();
    expect(() => mountLayer(runtime, 'nowhere')).toThrow('unknown scene nowhere');
  });
});

describe('Surface', () => {
  const quad: [number, number][] = [
    [0.98, 0.31],
    [1.36, 0.27],
    [1.35, 0.55],
    [0.99, 0.5],
  ];
  const surfaces = { tv: { component: Screen, width: 1900, height: 1070 } };
  const views = { puzzles: {}, surfaces };

  it('projects the registered view onto the quad, beyond the photo edge where the quad lies', () => {
    const { wrapper } = layerOver([{ type: 'surface', view: 'tv', quad: quad as never }], { views });
    const projected = wrapper.find('.projected').element as HTMLElement;
    expect(wrapper.find('.screen-view').text()).toBe('On air');
    expect(projected.style.width).toBe('1900px');
    expect(projected.style.height).toBe('1070px');
    const matrix = projected.style.transform
      .match(/^matrix3d\((.*)\)$/)![1]!
      .split(',')
      .map(Number);
    // The box's top-left corner lands on the quad's, in stage pixels (column-major: c, f at 12, 13).
    expect(matrix[12]).toBeCloseTo(0.98 * 600, 6);
    expect(matrix[13]).toBeCloseTo(0.31 * 800, 6);
    expect(projected.style.filter).toBe('');
    expect(wrapper.find('.glare').exists()).toBe(false);
  });

  it('dims by the tint and lays the photo’s reflection over the quad for glare', () => {
    const { wrapper } = layerOver(
      [{ type: 'surface', view: 'tv', quad: quad as never, tint: 0.92, glare: 0.3 }],
      {
        views,
      },
    );
    expect((wrapper.find('.projected').element as HTMLElement).style.filter).toBe('brightness(0.92)');
    const glare = wrapper.find('.glare');
    expect(glare.attributes('src')).toBe('/a.webp');
    const style = (glare.element as HTMLElement).style;
    expect(style.opacity).toBe('0.3');
    expect(style.clipPath).toContain('588px 248px');
  });

  it('waits for the stage to have a size, where the quad would collapse to a point', async () => {
    const { wrapper } = layerOver(
      [{ type: 'surface', view: 'tv', quad: quad as never }],
      { views },
      { width: 0, height: 0 },
    );
    expect(wrapper.find('.projected').exists()).toBe(false);
    await wrapper.setProps({ width: 600, height: 800 });
    expect(wrapper.find('.screen-view').text()).toBe('On air');
  });

  it('fails for a view name without a registry entry', () => {
    expect(() => layerOver([{ type: 'surface', view: 'radio', quad: quad as never }], { views })).toThrow(
      'no view registered for surface radio',
    );
  });
});

describe('Decal', () => {
  const decal = (extra: object = {}): Overlay => ({
    type: 'decal',
    x: 0.5,
    y: 0.25,
    scale: 0.1,
    rot: -4,
    marks: [
      {
        type: 'line',
        points: [
          [0, 0],
          [1, 0.1],
          [1, 1],
        ],
        closed: true,
        stroke: '#123',
        width: 0.02,
      },
      { type: 'ellipse', cx: 0.5, cy: 0.5, rx: 0.2, ry: 0.1, fill: '#456' },
      { type: 'star' } as never,
    ],
    text: { key: 'scene.a.decal.note', text: 'Back at six', x: 0, y: 0.15, size: 0.2, rot: 3, font: 'hand' },
    ...extra,
  });

  it('draws its marks under its transform, sharp without blur, skipping unknown marks', () => {
    const { wrapper } = layerOver([decal()]);
    const group = wrapper.find('svg.decal > g');
    expect(group.attributes('transform')).toBe('translate(300 200) scale(80) rotate(-4)');
    expect(group.attributes('filter')).toBeUndefined();
    expect(wrapper.find('filter').exists()).toBe(false);
    expect(group.find('path').attributes()).toMatchObject({
      d: 'M0 0 L1 0.1 L1 1 Z',
      fill: 'none',
      stroke: '#123',
      'stroke-width': '0.02',
      'stroke-linejoin': 'round',
      'stroke-linecap': 'round',
    });
    expect(group.find('ellipse').attributes()).toMatchObject({
      fill: '#456',
      stroke: 'none',
      'stroke-width': '1',
    });
    expect(group.element.children).toHaveLength(2);
  });

  it('blurs only the marks; the text keeps its own rotation and hangs from its y', () => {
    const { wrapper } = layerOver([decal({ blur: 0.01 })]);
    const group = wrapper.find('svg.decal > g');
    const filter = wrapper.find('filter');
    expect(group.attributes('filter')).toBe(`url(#${filter.attributes('id')})`);
    expect(filter.attributes()).toMatchObject({ x: '-50%', y: '-50%', width: '200%', height: '200%' });
    expect(filter.find('feGaussianBlur').attributes('stdDeviation')).toBe('0.01');
    const text = wrapper.find('svg.decal > text');
    expect(text.text()).toBe('Back at six');
    expect(text.attributes()).toMatchObject({
      transform: 'translate(300 200) scale(80) translate(0 0.15) rotate(3)',
      'dominant-baseline': 'hanging',
      'font-size': '0.2',
    });
    expect(text.attributes('filter')).toBeUndefined();
  });

  it('writes in the game’s font, or a bold cursive one for a name it lacks', () => {
    const withFont = layerOver([decal()], { fonts: { hand: { family: 'Caveat', weight: 500 } } });
    expect(withFont.wrapper.find('text').attributes()).toMatchObject({
      'font-family': 'Caveat',
      'font-weight': '500',
    });
    const without = layerOver([decal()], { fonts: {} });
    expect(without.wrapper.find('text').attributes()).toMatchObject({
      'font-family': 'cursive',
      'font-weight': '700',
    });
  });
});

describe('LoopClip', () => {
  const clip = (extra: object = {}): Overlay => ({
    type: 'video',
    video: '/steam.mp4',
    rect: [0.1, 0.2, 0.3, 0.4],
    every: 10_000,
    ...extra,
  });

  function spyOnPlayback() {
    const play = vi.spyOn(HTMLMediaElement.prototype, 'play').mockResolvedValue(undefined);
    const pause = vi.spyOn(HTMLMediaElement.prototype, 'pause').mockImplementation(() => {});
    return { play, pause };
  }

  it('plays first within its window, then every `every` ms', async () => {
    vi.useFakeTimers();
    vi.spyOn(Math, 'random').mockReturnValue(0.5);
    const { play } = spyOnPlayback();
    const { wrapper } = layerOver([clip({ firstWithin: [1000, 3000] })]);
    const video = wrapper.find('video[data-loop-clip]');
    expect(video.attributes('aria-hidden')).toBe('true');
    expect((video.element as HTMLVideoElement).muted).toBe(true);
    await vi.advanceTimersByTimeAsync(1999);
    expect(play).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(play).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(play).toHaveBeenCalledTimes(2);
  });

  it('without a window first plays within `every` ms', async () => {
    vi.useFakeTimers();
    vi.spyOn(Math, 'random').mockReturnValue(0.999);
    const { play } = spyOnPlayback();
    layerOver([clip()]);
    await vi.advanceTimersByTimeAsync(9989);
    expect(play).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(play).toHaveBeenCalledTimes(1);
  });

  it('rests on its first frame after a play and stops when its overlay goes', async () => {
    vi.useFakeTimers();
    vi.spyOn(Math, 'random').mockReturnValue(0);
    const { play, pause } = spyOnPlayback();
    const { runtime, wrapper } = layerOver([clip({ if: ['!off'] })]);
    const video = wrapper.find('video').element as HTMLVideoElement;
    await vi.advanceTimersByTimeAsync(1);
    expect(play).toHaveBeenCalledTimes(1);
    video.currentTime = 4;
    video.dispatchEvent(new Event('ended'));
    expect(pause).toHaveBeenCalled();
    expect(video.currentTime).toBe(0);
    runtime.state.value = { ...runtime.state.value, flags: ['off'] };
    await nextTick();
    expect(wrapper.find('video').exists()).toBe(false);
    await vi.advanceTimersByTimeAsync(30_000);
    expect(play).toHaveBeenCalledTimes(1);
  });

  it('never plays under reduced motion', async () => {
    vi.useFakeTimers();
    const happy = (window as unknown as HappyWindow).happyDOM;
    happy.settings.device.prefersReducedMotion = 'reduce';
    try {
      const { play } = spyOnPlayback();
      layerOver([clip({ every: 1000 })]);
      await vi.advanceTimersByTimeAsync(5000);
      expect(play).not.toHaveBeenCalled();
    } finally {
      happy.settings.device.prefersReducedMotion = 'no-preference';
    }
  });

  it('feathers its edges unless it has a mask', () => {
    const { wrapper } = layerOver([clip(), clip({ mask: '/mask.png' })]);
    const [feathered, masked] = wrapper.findAll('video');
    expect(feathered!.classes()).not.toContain('masked');
    expect(masked!.classes()).toContain('masked');
    expect((masked!.element as HTMLElement).style.getPropertyValue('--clip-mask')).toBe('url("/mask.png")');
  });
});
