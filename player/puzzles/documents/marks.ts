// Marks on a sheet, in document units on a context already scaled to the drawing scale.
import {
  mulberry32,
  type EllipseMark,
  type LineMark,
  type Mark,
  type PatchMark,
  type RectMark,
} from '../../engine';
import { newSurface, radians, type Context2D } from './canvas';
import { paperTexture } from './texture';

/** Fill, then stroke, each only when given. */
function paint(context: Context2D, mark: { fill?: string; stroke?: string; width?: number }): void {
  if (mark.fill !== undefined) {
    context.fillStyle = mark.fill;
    context.fill();
  }
  if (mark.stroke !== undefined) {
    context.strokeStyle = mark.stroke;
    context.lineWidth = mark.width ?? 1;
    context.stroke();
  }
}

function drawLine(context: Context2D, mark: LineMark): void {
  context.beginPath();
  mark.points.forEach(([x, y], i) => (i === 0 ? context.moveTo(x, y) : context.lineTo(x, y)));
  if (mark.closed) context.closePath();
  context.lineJoin = 'round';
  context.lineCap = 'round';
  paint(context, mark);
}

function drawEllipse(context: Context2D, mark: EllipseMark): void {
  context.beginPath();
  context.ellipse(mark.cx, mark.cy, mark.rx, mark.ry, 0, 0, 2 * Math.PI);
  paint(context, mark);
}

/** The rectangle about its own centre, at the origin of the context. */
function drawCentredRect(context: Context2D, mark: RectMark): void {
  context.rotate(radians(mark.rot ?? 0));
  context.beginPath();
  context.roundRect(-mark.w / 2, -mark.h / 2, mark.w, mark.h, mark.radius ?? 0);
  paint(context, mark);
}

function drawRect(context: Context2D, mark: RectMark, scale: number): void {
  const cx = mark.x + mark.w / 2;
  const cy = mark.y + mark.h / 2;
  if (mark.rough === undefined) {
    context.save();
    context.translate(cx, cy);
    drawCentredRect(context, mark);
    context.restore();
    return;
  }
  // A rubber stamp: drawn alone, then every pixel keeps a random share of its alpha.
  const side = Math.max(1, Math.ceil((Math.hypot(mark.w, mark.h) + 2 * (mark.width ?? 1)) * scale));
  const scratch = newSurface(side, side);
  scratch.context.translate(side / 2, side / 2);
  scratch.context.scale(scale, scale);
  drawCentredRect(scratch.context, mark);
  const pixels = scratch.context.getImageData(0, 0, side, side);
  const random = mulberry32(mark.seed ?? 1);
  const keep = mark.rough;
  for (let alpha = 3; alpha < pixels.data.length; alpha += 4) {
    pixels.data[alpha] = pixels.data[alpha]! * (keep + (1 - keep) * random.next());
  }
  scratch.context.putImageData(pixels, 0, 0);
  const size = side / scale;
  context.drawImage(scratch.canvas, cx - size / 2, cy - size / 2, size, size);
}

function drawPatch(context: Context2D, mark: PatchMark, scale: number): void {
  context.drawImage(paperTexture(mark.surface, mark.w, mark.h, scale), mark.x, mark.y, mark.w, mark.h);
  context.save();
  context.translate(mark.x, mark.y);
  drawMarks(context, mark.marks ?? [], scale);
  context.restore();
}

export function drawMarks(context: Context2D, marks: Mark[], scale: number): void {
  for (const mark of marks) {
    switch (mark.type) {
      case 'line':
        drawLine(context, mark);
        break;
      case 'ellipse':
        drawEllipse(context, mark);
        break;
      case 'rect':
        drawRect(context, mark, scale);
        break;
      case 'patch':
        drawPatch(context, mark, scale);
        break;
    }
  }
}
