// Pointer gestures on the stage: taps activate, drags pan a zoomed photo, two fingers pinch,
// a double tap on empty photo zooms, and the right button puts the held item away.
import { doubleTapMs, doubleTapZoom, dragThreshold } from './constants';
import type { PixelPoint, Size } from './geometry';
import { isZoomed, noZoom, panBy, pinchZoom, zoomAbout, type PinchStart, type Zoom } from './zoom';

/** The parts of a pointer event the gestures read. */
export interface PointerSample {
  pointerId: number;
  isPrimary: boolean;
  clientX: number;
  clientY: number;
  button: number;
  pointerType: string;
}

export interface GestureHost {
  zoom(): Zoom;
  setZoom(zoom: Zoom): void;
  /** The unzoomed stage box: its centre in window coordinates and its size. */
  stage(): { centre: PixelPoint; size: Size };
  /** Whether the strict hit test finds anything at the window point. */
  hits(point: PixelPoint): boolean;
  activate(point: PixelPoint, pointerType: string): void;
  putAway(): void;
  now(): number;
}

export interface Gestures {
  down(event: PointerSample): void;
  move(event: PointerSample): void;
  up(event: PointerSample): void;
  cancel(event: PointerSample): void;
  lostCapture(event: PointerSample): void;
}

interface Gesture {
  start: PixelPoint;
  moved: boolean;
  pinch?: PinchStart;
}

const positionOf = (event: PointerSample): PixelPoint => ({ x: event.clientX, y: event.clientY });
const distance = (a: PixelPoint, b: PixelPoint) => Math.hypot(a.x - b.x, a.y - b.y);
const midpoint = (a: PixelPoint, b: PixelPoint): PixelPoint => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });

export function createGestures(host: GestureHost): Gestures {
  const pointers = new Map<number, PixelPoint>();
  let gesture: Gesture | undefined;
  let lastTap = -Infinity;

  /** A window point as an offset from the stage box centre. */
  function fromCentre(point: PixelPoint): PixelPoint {
    const { centre } = host.stage();
    return { x: point.x - centre.x, y: point.y - centre.y };
  }

  function twoPointers(): [PixelPoint, PixelPoint] | undefined {
    const [a, b] = [...pointers.values()];
    return a && b && pointers.size === 2 ? [a, b] : undefined;
  }

  function down(event: PointerSample) {
    if (event.isPrimary) pointers.clear();
    const point = positionOf(event);
    pointers.set(event.pointerId, point);
    const pair = twoPointers();
    if (pair) {
      gesture = {
        start: gesture?.start ?? point,
        moved: true,
        pinch: { zoom: host.zoom(), mid: fromCentre(midpoint(...pair)), distance: distance(...pair) },
      };
    } else {
      gesture = { start: point, moved: false };
    }
  }

  function move(event: PointerSample) {
    const previous = pointers.get(event.pointerId);
    if (previous === undefined || gesture === undefined) return;
    const point = positionOf(event);
    pointers.set(event.pointerId, point);
    const { size } = host.stage();
    const pair = twoPointers();
    if (gesture.pinch && pair) {
      host.setZoom(pinchZoom(gesture.pinch, fromCentre(midpoint(...pair)), distance(...pair), size));
      return;
    }
    if (distance(point, gesture.start) > dragThreshold) gesture.moved = true;
    const zoom = host.zoom();
    if (gesture.moved && isZoomed(zoom))
      host.setZoom(panBy(zoom, point.x - previous.x, point.y - previous.y, size));
  }

  function up(event: PointerSample) {
    pointers.delete(event.pointerId);
    if (pointers.size > 0) return;
    const ended = gesture;
    gesture = undefined;
    if (ended === undefined || ended.moved) return;
    if (event.button === 2) {
      host.putAway();
      return;
    }
    const point = positionOf(event);
    if (event.pointerType !== 'mouse') {
      const now = host.now();
      if (now - lastTap < doubleTapMs && !host.hits(point)) {
        lastTap = -Infinity;
        const zoom = host.zoom();
        host.setZoom(
          isZoomed(zoom) ? noZoom : zoomAbout(zoom, fromCentre(point), doubleTapZoom, host.stage().size),
        );
        return;
      }
      lastTap = now;
    }
    host.activate(point, event.pointerType);
  }

  function cancel(event: PointerSample) {
    pointers.delete(event.pointerId);
    gesture = undefined;
  }

  function lostCapture(event: PointerSample) {
    pointers.delete(event.pointerId);
  }

  return { down, move, up, cancel, lostCapture };
}
