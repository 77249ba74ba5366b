import { describe, expect, it } from 'vitest';
import { exitOf, hotspotOf, rectPct } from '../../engine';
import type { Exit, Hotspot } from '../../engine';
import { makeGame, makeScene, makeState } from '../../../tests/fixtures';
import { sceneHit, type SceneHitInput } from './sceneHit';
import { zoomedBox, type Zoom } from './zoom';

const frame = { x: 10, y: 20 };
const box = { left: 100, top: 0, width: 300, height: 400 };

// A 60 × 80 px hotspot in the middle of the box: x 120–180, y 160–240.
const middle = hotspotOf('middle', 'Middle', rectPct(40, 40, 60, 60), []);
// Reaches under the left exit's zone and arrow.
const wall = hotspotOf('wall', 'Wall', rectPct(0, 30, 30, 70), []);
const hidden = hotspotOf('hidden', 'Hidden', rectPct(70, 40, 80, 60), [], undefined, ['never']);

function hitAt(
  boxX: number,
  boxY: number,
  {
    hotspots = [middle],
    exits = [],
    tolerant = false,
    zoom = { scale: 1, x: 0, y: 0 },
  }: { hotspots?: Hotspot[]; exits?: Exit[]; tolerant?: boolean; zoom?: Zoom } = {},
) {
  const game = makeGame({ scenes: { a: makeScene({ hotspots, exits }) } });
  const screen = zoomedBox({ ...box, left: frame.x + box.left, top: frame.y + box.top }, zoom);
  const input: SceneHitInput = {
    game,
    state: makeState({ scene: 'a' }),
    scene: 'a',
    point: { x: frame.x + box.left + boxX, y: frame.y + box.top + boxY },
    frame,
    box,
    screen,
    tolerant,
  };
  return sceneHit(input);
}

describe('sceneHit', () => {
  it('hits a hotspot containing the point, and nothing outside it with a mouse', () => {
    expect(hitAt(150, 200)).toEqual({ kind: 'hotspot', id: 'middle' });
    expect(hitAt(200, 200)).toBeUndefined();
  });

  it.each([
    ['20 px right of the edge', 200, 200, { kind: 'hotspot', id: 'middle' }],
    ['20 px below a corner, diagonally within reach', 194, 254, { kind: 'hotspot', id: 'middle' }],
    ['exactly 24 px away', 204, 200, { kind: 'hotspot', id: 'middle' }],
    ['25 px right of the edge', 205, 200, undefined],
    ['25 px above the top edge', 150, 135, undefined],
  ])('forgives a touch %s', (_, x, y, expected) => {
    expect(hitAt(x, y, { tolerant: true })).toEqual(expected);
    expect(hitAt(x, y, { tolerant: false })).toBeUndefined();
  });

  it('gives the exit a click landing in its zone and in a hotspot', () => {
    const exits = [exitOf('left', 'b', 'Out')];
    expect(hitAt(10, 200, { hotspots: [wall], exits })).toEqual({ kind: 'exit', id: 'left' });
    expect(hitAt(10, 200, { hotspots: [wall] })).toEqual({ kind: 'hotspot', id: 'wall' });
  });

  it('answers an exit within 10.5 px of its arrow, beyond its zone', () => {
    // The left arrow spans x 18–32 around its anchor (25, 200); the zone ends at 22.5.
    const exits = [exitOf('left', 'b', 'Out')];
    expect(hitAt(42.5, 214 + 10.5, { hotspots: [wall], exits })).toEqual({ kind: 'exit', id: 'left' });
    expect(hitAt(43, 200, { hotspots: [wall], exits })).toEqual({ kind: 'hotspot', id: 'wall' });
  });

  it('keeps exits at their screen place and hotspots on the photo under the zoom', () => {
    const zoom = { scale: 2, x: 0, y: 0 };
    const exits = [exitOf('back', 'b', 'Back')];
    // The back arrow sits at (150, 371.5) whatever the zoom.
    expect(hitAt(150, 371.5, { exits, zoom })).toEqual({ kind: 'exit', id: 'back' });
    // The middle hotspot now covers x 90–210 on screen.
    expect(hitAt(95, 130, { zoom })).toEqual({ kind: 'hotspot', id: 'middle' });
    expect(hitAt(95, 130)).toBeUndefined();
  });

  it('lets the earlier of two overlapping hotspots win', () => {
    const over = hotspotOf('over', 'Over', rectPct(50, 50, 70, 70), []);
    expect(hitAt(170, 230, { hotspots: [middle, over] })).toEqual({ kind: 'hotspot', id: 'middle' });
    expect(hitAt(170, 230, { hotspots: [over, middle] })).toEqual({ kind: 'hotspot', id: 'over' });
  });

  it('gives a tolerant touch the nearest hotspot, the earlier on a tie', () => {
    const right = hotspotOf('right', 'Right', rectPct(70, 40, 80, 60), []);
    // Between x 180 and 210: 10 px from the middle one, 20 px from the right one.
    expect(hitAt(190, 200, { hotspots: [right, middle], tolerant: true })).toEqual({
      kind: 'hotspot',
      id: 'middle',
    });
    expect(hitAt(195, 200, { hotspots: [right, middle], tolerant: true })).toEqual({
      kind: 'hotspot',
      id: 'right',
    });
  });

  it('ignores a hidden hotspot, even for the touch tolerance', () => {
    expect(hitAt(225, 200, { hotspots: [hidden] })).toBeUndefined();
    expect(hitAt(205, 200, { hotspots: [hidden], tolerant: true })).toBeUndefined();
  });
});
