// The birthday mark sits on the same day in the desk photo and in the calendar close-up.
import { describe, expect, it } from 'vitest';
import { birthdayDecal, closeUpFrame, wholePhoto } from './calendar';

describe('the birthday decal', () => {
  it.each([
    ['the desk photo', wholePhoto],
    ['the close-up', closeUpFrame],
  ])('in %s points at the anchor and measures marks in desk-photo pixels', (_, frame) => {
    const [x0, y0, x1, y1] = frame;
    const decal = birthdayDecal(frame);
    expect(x0 + decal.x * (x1 - x0)).toBeCloseTo(0.27, 12);
    expect(y0 + decal.y * (y1 - y0)).toBeCloseTo(0.2682, 12);
    expect(decal.scale * 4800 * (y1 - y0)).toBeCloseTo(1, 12);
    expect([decal.rot, decal.blur, decal.if]).toEqual([8, 0.8, []]);
  });

  it('draws the same ring and heart in both frames', () => {
    const [ring, heart] = birthdayDecal(wholePhoto).marks;
    expect(birthdayDecal(closeUpFrame).marks).toEqual([ring, heart]);
    expect(ring).toMatchObject({ type: 'line', stroke: '#d61c46d7', width: 5 });
    expect(ring?.type === 'line' && ring.points).toHaveLength(50);
    expect(heart).toMatchObject({ type: 'line', closed: true, fill: '#d61c46be' });
    expect(heart?.type === 'line' && heart.points).toHaveLength(60);
  });
});
