// Pinch zoom and pan of the stage: a translation by (x, y) of the photo scaled about the box centre.
import type { Point } from '../../engine';
import { zoomLimits } from './constants';
import type { Box, PixelPoint, Size } from './geometry';

export interface Zoom {
  scale: number;
  /** Pan in pixels. */
  x: number;
  y: number;
}

export const noZoom: Zoom = Object.freeze({ scale: 1, x: 0, y: 0 });

export function isZoomed(zoom: Zoom): boolean {
  return zoom.scale > 1;
}

/** Limits the scale, then the pan so that the zoomed photo still covers the whole box. */
export function clampZoom(zoom: Zoom, size: Size): Zoom {
  const scale = Math.min(zoomLimits.max, Math.max(zoomLimits.min, zoom.scale));
  const limitX = ((scale - 1) * size.width) / 2;
  const limitY = ((scale - 1) * size.height) / 2;
  return {
    scale,
    // `|| 0` turns a clamped -0 into 0.
    x: Math.min(limitX, Math.max(-limitX, zoom.x)) || 0,
    y: Math.min(limitY, Math.max(-limitY, zoom.y)) || 0,
  };
}

/** Scales by `factor` keeping the photo point under `offset` (from the box centre) in place; unclamped. */
function scaleAbout(zoom: Zoom, offset: PixelPoint, factor: number): Zoom {
  const scale = zoom.scale * factor;
  const ratio = scale / zoom.scale;
  return { scale, x: offset.x - (offset.x - zoom.x) * ratio, y: offset.y - (offset.y - zoom.y) * ratio };
}

export function zoomAbout(zoom: Zoom, offset: PixelPoint, factor: number, size: Size): Zoom {
  return clampZoom(scaleAbout(zoom, offset, factor), size);
}

export function panBy(zoom: Zoom, dx: number, dy: number, size: Size): Zoom {
  return clampZoom({ scale: zoom.scale, x: zoom.x + dx, y: zoom.y + dy }, size);
}

/** What a pinch records when its second finger comes down. */
export interface PinchStart {
  zoom: Zoom;
  /** Midpoint of the two fingers, as an offset from the box centre. */
  mid: PixelPoint;
  distance: number;
}

/** The start zoom scaled about the start midpoint by the spread, moved with the midpoint, clamped. */
export function pinchZoom(start: PinchStart, mid: PixelPoint, distance: number, size: Size): Zoom {
  const scaled = scaleAbout(start.zoom, start.mid, distance / start.distance);
  return clampZoom({ ...scaled, x: scaled.x + mid.x - start.mid.x, y: scaled.y + mid.y - start.mid.y }, size);
}

/** Where a point given in photo fractions appears in the (unzoomed) box's pixels. */
export function zoomedPoint([u, v]: Point, zoom: Zoom, size: Size): PixelPoint {
  return {
    x: size.width / 2 + zoom.x + (u * size.width - size.width / 2) * zoom.scale,
    y: size.height / 2 + zoom.y + (v * size.height - size.height / 2) * zoom.scale,
  };
}

/** The box as it appears on screen under the zoom, in the same coordinates as the box. */
export function zoomedBox(box: Box, zoom: Zoom): Box {
  const width = box.width * zoom.scale;
  const height = box.height * zoom.scale;
  return {
    left: box.left + box.width / 2 + zoom.x - width / 2,
    top: box.top + box.height / 2 + zoom.y - height / 2,
    width,
    height,
  };
}

/** CSS transform of the stage; its origin is the box centre. */
export function zoomTransform(zoom: Zoom): string {
  return `translate(${zoom.x}px, ${zoom.y}px) scale(${zoom.scale})`;
}
