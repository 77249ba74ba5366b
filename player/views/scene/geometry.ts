// Pixel geometry of the scene view: the stage box inside the frame and points on screen.

export interface PixelPoint {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

/** A rectangle in pixels; `left` and `top` relative to whatever holds it. */
export interface Box extends Size {
  left: number;
  top: number;
}

/** The largest box of the given aspect (width ÷ height) that fits the frame, centred in it. */
export function fitStage(frame: Size, aspect: number): Box {
  const width = Math.min(frame.width, frame.height * aspect);
  const height = width / aspect;
  return { left: (frame.width - width) / 2, top: (frame.height - height) / 2, width, height };
}

export function boxContains(box: Box, point: PixelPoint): boolean {
  return (
    point.x >= box.left &&
    point.x <= box.left + box.width &&
    point.y >= box.top &&
    point.y <= box.top + box.height
  );
}
