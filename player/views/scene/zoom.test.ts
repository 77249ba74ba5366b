import { describe, expect, it } from 'vitest';
import { clampZoom, noZoom, panBy, pinchZoom, zoomAbout, zoomedBox, zoomedPoint, type Zoom } from './zoom';

const size = { width: 300, height: 400 };

describe('clampZoom', () => {
  it.each<[string, Zoom, Zoom]>([
    ['keeps a zoom inside its limits', { scale: 2, x: 100, y: -150 }, { scale: 2, x: 100, y: -150 }],
    ['limits the scale to 4', { scale: 6, x: 0, y: 0 }, { scale: 4, x: 0, y: 0 }],
    ['raises the scale to 1 and centres', { scale: 0.5, x: 40, y: -40 }, { scale: 1, x: 0, y: 0 }],
    ['limits the pan to where the edges meet', { scale: 2, x: 500, y: -500 }, { scale: 2, x: 150, y: -200 }],
    [
      'limits the pan after limiting the scale',
      { scale: 5, x: -1000, y: 1000 },
      { scale: 4, x: -450, y: 600 },
    ],
  ])('%s', (_, zoom, expected) => {
    expect(clampZoom(zoom, size)).toEqual(expected);
  });
});

describe('zoomAbout', () => {
  it('keeps the photo point under the given offset in place', () => {
    const offset = { x: 60, y: -80 };
    const zoomed = zoomAbout(noZoom, offset, 2, size);
    expect(zoomed).toEqual({ scale: 2, x: -60, y: 80 });
    // The photo point first at that offset appears at the same place.
    const before = zoomedPoint([(150 + 60) / 300, (200 - 80) / 400], noZoom, size);
    const after = zoomedPoint([(150 + 60) / 300, (200 - 80) / 400], zoomed, size);
    expect(after.x).toBeCloseTo(before.x, 9);
    expect(after.y).toBeCloseTo(before.y, 9);
  });

  it('clamps a zoom about a point near the edge so the photo still covers the box', () => {
    expect(zoomAbout(noZoom, { x: 150, y: 200 }, 2, size)).toEqual({ scale: 2, x: -150, y: -200 });
  });

  it('composes: zooming by 2 twice about the same point gives 4', () => {
    const once = zoomAbout(noZoom, { x: 10, y: 20 }, 2, size);
    expect(zoomAbout(once, { x: 10, y: 20 }, 2, size)).toEqual({ scale: 4, x: -30, y: -60 });
  });
});

describe('panBy', () => {
  it('pans a zoomed photo and stops where its edge meets the box edge', () => {
    const zoom = { scale: 2, x: 0, y: 0 };
    expect(panBy(zoom, 40, -30, size)).toEqual({ scale: 2, x: 40, y: -30 });
    expect(panBy(zoom, 400, -300, size)).toEqual({ scale: 2, x: 150, y: -200 });
  });

  it('cannot move an unzoomed photo', () => {
    expect(panBy(noZoom, 40, 40, size)).toEqual({ scale: 1, x: 0, y: 0 });
  });
});

describe('pinchZoom', () => {
  const start = { zoom: noZoom, mid: { x: 0, y: 0 }, distance: 100 };

  it('scales by the change of spread', () => {
    expect(pinchZoom(start, { x: 0, y: 0 }, 250, size)).toEqual({ scale: 2.5, x: 0, y: 0 });
  });

  it('stops at 4×', () => {
    expect(pinchZoom(start, { x: 0, y: 0 }, 1000, size).scale).toBe(4);
  });

  it('moves the photo with the midpoint', () => {
    expect(pinchZoom(start, { x: 30, y: -20 }, 200, size)).toEqual({ scale: 2, x: 30, y: -20 });
  });

  it('never shrinks below the box', () => {
    expect(pinchZoom({ ...start, zoom: { scale: 2, x: 50, y: 0 } }, { x: 0, y: 0 }, 20, size)).toEqual(
      noZoom,
    );
  });
});

describe('zoomedBox', () => {
  it('is the box scaled about its centre and moved by the pan', () => {
    const box = { left: 100, top: 20, width: 300, height: 400 };
    expect(zoomedBox(box, { scale: 2, x: 30, y: -40 })).toEqual({
      left: 100 - 150 + 30,
      top: 20 - 200 - 40,
      width: 600,
      height: 800,
    });
  });
});
