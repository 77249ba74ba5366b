import { beforeEach, describe, expect, it } from 'vitest';
import type { PixelPoint } from './geometry';
import { createGestures, type Gestures, type PointerSample } from './gestures';
import { noZoom, type Zoom } from './zoom';

// A 300 × 400 stage box centred at (200, 220) on screen; a hotspot covers x < 150.
let zoom: Zoom;
let now: number;
let activated: [PixelPoint, string][];
let putAways: number;
let gestures: Gestures;

beforeEach(() => {
  zoom = noZoom;
  now = 1000;
  activated = [];
  putAways = 0;
  gestures = createGestures({
    zoom: () => zoom,
    setZoom: (next) => (zoom = next),
    stage: () => ({ centre: { x: 200, y: 220 }, size: { width: 300, height: 400 } }),
    hits: (point) => point.x < 150,
    activate: (point, type) => activated.push([point, type]),
    putAway: () => putAways++,
    now: () => now,
  });
});

function sample(x: number, y: number, overrides: Partial<PointerSample> = {}): PointerSample {
  return {
    pointerId: 1,
    isPrimary: true,
    clientX: x,
    clientY: y,
    button: 0,
    pointerType: 'touch',
    ...overrides,
  };
}

function tap(x: number, y: number, overrides: Partial<PointerSample> = {}) {
  gestures.down(sample(x, y, overrides));
  gestures.up(sample(x, y, overrides));
}

function drag(from: PixelPoint, to: PixelPoint, overrides: Partial<PointerSample> = {}) {
  gestures.down(sample(from.x, from.y, overrides));
  gestures.move(sample(to.x, to.y, overrides));
  gestures.up(sample(to.x, to.y, overrides));
}

describe('taps and drags', () => {
  it.each([
    ['mouse', 8, 0, 1],
    ['mouse', 9, 0, 0],
    ['touch', 0, 8, 1],
    ['touch', 6, 7, 0],
  ])('a %s moving by (%i, %i) px activates %i times', (pointerType, dx, dy, times) => {
    drag({ x: 200, y: 200 }, { x: 200 + dx, y: 200 + dy }, { pointerType });
    expect(activated).toHaveLength(times);
  });

  it('counts a drag that came back to its start as a drag', () => {
    gestures.down(sample(200, 200));
    gestures.move(sample(220, 200));
    gestures.move(sample(200, 200));
    gestures.up(sample(200, 200));
    expect(activated).toEqual([]);
  });

  it('activates at the release point with the pointer type', () => {
    tap(120, 130, { pointerType: 'pen' });
    expect(activated).toEqual([[{ x: 120, y: 130 }, 'pen']]);
  });

  it('pans a zoomed photo by the movement, stopping at its edge', () => {
    zoom = { scale: 2, x: 0, y: 0 };
    gestures.down(sample(200, 200));
    gestures.move(sample(230, 190));
    expect(zoom).toEqual({ scale: 2, x: 30, y: -10 });
    gestures.move(sample(600, 190));
    expect(zoom).toEqual({ scale: 2, x: 150, y: -10 });
    gestures.up(sample(600, 190));
    expect(activated).toEqual([]);
  });
});

describe('right button', () => {
  it('puts the held item away and activates nothing', () => {
    tap(120, 130, { pointerType: 'mouse', button: 2 });
    expect(putAways).toBe(1);
    expect(activated).toEqual([]);
  });
});

describe('double tap', () => {
  it('zooms to 2× about an empty spot, and a second double tap resets', () => {
    tap(260, 220);
    now += 200;
    tap(260, 220);
    expect(zoom).toEqual({ scale: 2, x: -60, y: 0 });
    expect(activated).toHaveLength(1);
    now += 1000;
    tap(260, 220);
    now += 200;
    tap(260, 220);
    expect(zoom).toEqual(noZoom);
    expect(activated).toHaveLength(2);
  });

  it('activates a hotspot twice instead of zooming', () => {
    tap(100, 220);
    now += 100;
    tap(100, 220);
    expect(zoom).toEqual(noZoom);
    expect(activated).toHaveLength(2);
  });

  it('needs the taps less than 300 ms apart', () => {
    tap(260, 220);
    now += 300;
    tap(260, 220);
    expect(zoom).toEqual(noZoom);
    expect(activated).toHaveLength(2);
  });

  it('never zooms on a mouse double-click', () => {
    tap(260, 220, { pointerType: 'mouse' });
    now += 100;
    tap(260, 220, { pointerType: 'mouse' });
    expect(zoom).toEqual(noZoom);
    expect(activated).toHaveLength(2);
  });

  it('starts afresh after a double tap: a third quick tap activates', () => {
    tap(260, 220);
    now += 100;
    tap(260, 220);
    now += 100;
    tap(260, 220);
    expect(zoom.scale).toBe(2);
    expect(activated).toHaveLength(2);
  });
});

describe('pinch', () => {
  const finger = (id: number, x: number, y: number) => sample(x, y, { pointerId: id, isPrimary: id === 1 });

  it('zooms by the spread about the midpoint, stops at 4×, and never activates', () => {
    gestures.down(finger(1, 180, 220));
    gestures.down(finger(2, 220, 220));
    gestures.move(finger(2, 260, 220));
    // Spread 40 → 80: 2×, and the midpoint moved 20 px right.
    expect(zoom.scale).toBeCloseTo(2, 9);
    gestures.move(finger(2, 500, 220));
    expect(zoom.scale).toBe(4);
    gestures.up(finger(2, 500, 220));
    gestures.up(finger(1, 180, 220));
    expect(activated).toEqual([]);
    expect(zoom.scale).toBe(4);
  });

  it('pans with the finger left on the glass', () => {
    gestures.down(finger(1, 180, 220));
    gestures.down(finger(2, 220, 220));
    gestures.move(finger(2, 260, 220));
    gestures.up(finger(2, 260, 220));
    const before = zoom;
    gestures.move(finger(1, 170, 220));
    expect(zoom.x).toBeCloseTo(before.x - 10, 9);
  });

  it('forgets a stale pointer when a new primary one goes down', () => {
    gestures.down(finger(7, 100, 100));
    gestures.cancel(finger(3, 0, 0));
    tap(260, 220);
    expect(activated).toHaveLength(1);
  });
});

describe('cancel', () => {
  it('ends the gesture without activating', () => {
    gestures.down(sample(200, 200));
    gestures.cancel(sample(200, 200));
    gestures.up(sample(200, 200));
    expect(activated).toEqual([]);
  });
});
