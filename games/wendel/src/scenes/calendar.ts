// The red birthday mark on Lena's calendar, drawn into both the desk photo and its close-up so that
// it sits on the same day in each. Marks are measured in desk-photo pixels around the anchor.
import { mulberry32 } from 'lumo/engine/paper';
import type { DecalOverlay, LineMark, Point } from 'lumo/engine';

const anchor: Point = [0.27, 0.2682];
const deskPhotoHeight = 4800;
const red = '#d61c46';

/** The part of the desk photo that the close-up shows: x0, y0, x1, y1. */
export const closeUpFrame: [number, number, number, number] = [0.11, 0.015, 0.47, 0.33];
export const wholePhoto: [number, number, number, number] = [0, 0, 1, 1];

const radians = (degrees: number) => (degrees * Math.PI) / 180;

function birthdayMarks(): LineMark[] {
  const random = mulberry32(4);
  const ring: Point[] = Array.from({ length: 50 }, (_, k) => {
    const angle = radians(8 * k - 30);
    const rx = 30 + random.uniform(-1.5, 1.5);
    const ry = 21 + random.uniform(-1.5, 1.5);
    return [rx * Math.cos(angle) + 0.012 * 8 * k, ry * Math.sin(angle) - 1];
  });
  const heart: Point[] = Array.from({ length: 60 }, (_, k) => {
    const t = radians(6 * k);
    return [
      36 + 0.75 * 16 * Math.sin(t) ** 3,
      -30 - 0.75 * (13 * Math.cos(t) - 5 * Math.cos(2 * t) - 2 * Math.cos(3 * t) - Math.cos(4 * t)),
    ];
  });
  return [
    { type: 'line', points: ring, stroke: `${red}d7`, width: 5 },
    { type: 'line', points: heart, closed: true, fill: `${red}be` },
  ];
}

/** The decal placed for a frame of the desk photo: the whole photo, or the close-up's part of it. */
export function birthdayDecal([x0, y0, x1, y1]: [number, number, number, number]): DecalOverlay {
  return {
    type: 'decal',
    if: [],
    x: (anchor[0] - x0) / (x1 - x0),
    y: (anchor[1] - y0) / (y1 - y0),
    scale: 1 / (deskPhotoHeight * (y1 - y0)),
    rot: 8,
    blur: 0.8,
    marks: birthdayMarks(),
    text: {
      key: 'scene.calendar.bday',
      text: 'My birthday!!',
      x: -46.45,
      y: 28.74,
      size: 30,
      rot: -8,
      font: 'hand_bold',
      color: `${red}d7`,
    },
  };
}
