// Turns one hotspot's pixels of a rendered hotspot map into a simple polygon of a few dozen points.
export type Pixel = [number, number];

/** A yes/no grid of width × height, row-major. */
export interface Region {
  width: number;
  height: number;
  on: Uint8Array;
}

const neighbours: Pixel[] = [
  [1, 0],
  [-1, 0],
  [0, 1],
  [0, -1],
];

/** Grows the region by `radius` pixels (square), so thin or tiny objects stay clickable. */
export function grow(region: Region, radius: number): Region {
  const { width, height } = region;
  // a square dilation is a row dilation followed by a column dilation, each a sliding window count
  const along = (source: Uint8Array, count: number, lines: number, step: number, next: number) => {
    const out = new Uint8Array(source.length);
    for (let line = 0; line < lines; line++) {
      const base = line * next;
      let inside = 0;
      for (let i = 0; i < Math.min(radius, count); i++) inside += source[base + i * step] as number;
      for (let i = 0; i < count; i++) {
        if (i + radius < count) inside += source[base + (i + radius) * step] as number;
        if (i - radius - 1 >= 0) inside -= source[base + (i - radius - 1) * step] as number;
        out[base + i * step] = inside > 0 ? 1 : 0;
      }
    }
    return out;
  };
  const rows = along(region.on, width, height, 1, width);
  return { width, height, on: along(rows, height, width, width, 1) };
}

/**
 * A hotspot seen in pieces (four drawings on a wall, a chair split by a table leg) becomes one region
 * when growing it by at most `maxRadius` pixels joins the pieces; otherwise it is left as it is and
 * its largest piece will be used.
 */
export function joinParts(region: Region, maxRadius: number): Region {
  if (partCount(region) <= 1) return region;
  for (let radius = 1; radius <= maxRadius; radius *= 2) {
    const grown = grow(region, radius);
    if (partCount(grown) === 1) return grown;
  }
  return region;
}

function partCount(region: Region): number {
  const largest = largestPart(region).on.reduce((sum, v) => sum + v, 0);
  const all = region.on.reduce((sum, v) => sum + v, 0);
  return largest === all ? 1 : 2;
}

/** Labels of 4-connected parts; returns the pixels of the largest one as a region. */
export function largestPart(region: Region): Region {
  const { width, height, on } = region;
  const label = new Int32Array(on.length).fill(-1);
  let best: number[] = [];
  for (let start = 0; start < on.length; start++) {
    if (!on[start] || label[start] !== -1) continue;
    const part = [start];
    label[start] = start;
    for (let i = 0; i < part.length; i++) {
      const at = part[i] as number;
      const x = at % width;
      const y = (at - x) / width;
      for (const [dx, dy] of neighbours) {
        const nx = x + dx;
        const ny = y + dy;
        const next = ny * width + nx;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height || !on[next] || label[next] !== -1) continue;
        label[next] = start;
        part.push(next);
      }
    }
    if (part.length > best.length) best = part;
  }
  const out = new Uint8Array(on.length);
  for (const at of best) out[at] = 1;
  return { width, height, on: out };
}

/** Fills every hole (background not reachable from the border) so only the outline remains. */
function fillHoles(region: Region): Region {
  const { width, height, on } = region;
  const outside = new Uint8Array(on.length);
  const queue: number[] = [];
  const visit = (x: number, y: number) => {
    const at = y * width + x;
    if (!on[at] && !outside[at]) {
      outside[at] = 1;
      queue.push(at);
    }
  };
  for (let x = 0; x < width; x++) {
    visit(x, 0);
    visit(x, height - 1);
  }
  for (let y = 0; y < height; y++) {
    visit(0, y);
    visit(width - 1, y);
  }
  for (let i = 0; i < queue.length; i++) {
    const at = queue[i] as number;
    const x = at % width;
    const y = (at - x) / width;
    for (const [dx, dy] of neighbours) {
      const nx = x + dx;
      const ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < width && ny < height) visit(nx, ny);
    }
  }
  const out = new Uint8Array(on.length);
  for (let i = 0; i < on.length; i++) out[i] = outside[i] ? 0 : 1;
  return { width, height, on: out };
}

/** Closes diagonal pinches (two pixels touching only at a corner), which would make the outline touch itself. */
function closePinches(region: Region): boolean {
  const { width, height, on } = region;
  let changed = false;
  for (let y = 0; y + 1 < height; y++) {
    for (let x = 0; x + 1 < width; x++) {
      const a = on[y * width + x];
      const b = on[y * width + x + 1];
      const c = on[(y + 1) * width + x];
      const d = on[(y + 1) * width + x + 1];
      if (a && d && !b && !c) {
        on[y * width + x + 1] = 1;
        changed = true;
      } else if (b && c && !a && !d) {
        on[y * width + x] = 1;
        changed = true;
      }
    }
  }
  return changed;
}

/** Outline of a region's largest part, along pixel edges, as corner points (x, y) in pixels. */
export function outline(region: Region): Pixel[] {
  let solid = fillHoles(largestPart(region));
  while (closePinches(solid)) solid = fillHoles(solid);
  const { width, height, on } = solid;
  const inside = (x: number, y: number) =>
    x >= 0 && y >= 0 && x < width && y < height && on[y * width + x] === 1;
  const first = on.indexOf(1);
  if (first < 0) return [];
  // walk with the region on the right, starting at the top-left corner of the first pixel going right
  const startX = first % width;
  const startY = (first - startX) / width;
  const points: Pixel[] = [];
  let x = startX;
  let y = startY;
  let dir = 0; // 0 right, 1 down, 2 left, 3 up
  const step: Pixel[] = [
    [1, 0],
    [0, 1],
    [-1, 0],
    [0, -1],
  ];
  // pixel to the right-hand side and ahead of an edge leaving corner (x, y) in direction d
  const ahead = (cx: number, cy: number, d: number): [boolean, boolean] => {
    switch (d) {
      case 0:
        return [inside(cx, cy), inside(cx, cy - 1)];
      case 1:
        return [inside(cx - 1, cy), inside(cx, cy)];
      case 2:
        return [inside(cx - 1, cy - 1), inside(cx - 1, cy)];
      default:
        return [inside(cx, cy - 1), inside(cx - 1, cy - 1)];
    }
  };
  do {
    points.push([x, y]);
    const [dx, dy] = step[dir] as Pixel;
    x += dx;
    y += dy;
    // choose the next direction: turn left if possible, else straight, else right
    for (const turn of [3, 0, 1]) {
      const d = (dir + turn) % 4;
      const [right, left] = ahead(x, y, d);
      if (right && !left) {
        dir = d;
        break;
      }
    }
  } while (x !== startX || y !== startY);
  return dropStraight(points);
}

function dropStraight(points: Pixel[]): Pixel[] {
  return points.filter((p, i) => {
    const a = points[(i + points.length - 1) % points.length] as Pixel;
    const b = points[(i + 1) % points.length] as Pixel;
    return (p[0] - a[0]) * (b[1] - p[1]) !== (p[1] - a[1]) * (b[0] - p[0]);
  });
}

function distanceToSegment([px, py]: Pixel, [ax, ay]: Pixel, [bx, by]: Pixel): number {
  const dx = bx - ax;
  const dy = by - ay;
  const length = dx * dx + dy * dy;
  const t = length === 0 ? 0 : Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / length));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

function douglasPeucker(points: Pixel[], tolerance: number): Pixel[] {
  if (points.length < 3) return points;
  let worst = 0;
  let at = 0;
  const last = points.length - 1;
  for (let i = 1; i < last; i++) {
    const d = distanceToSegment(points[i] as Pixel, points[0] as Pixel, points[last] as Pixel);
    if (d > worst) {
      worst = d;
      at = i;
    }
  }
  if (worst <= tolerance) return [points[0] as Pixel, points[last] as Pixel];
  const left = douglasPeucker(points.slice(0, at + 1), tolerance);
  return [...left.slice(0, -1), ...douglasPeucker(points.slice(at), tolerance)];
}

/** Simplifies a closed outline, splitting it at its two farthest-apart points. */
export function simplify(ring: Pixel[], tolerance: number): Pixel[] {
  if (ring.length <= 4) return ring;
  let far = 0;
  let farthest = 0;
  const [x0, y0] = ring[0] as Pixel;
  ring.forEach(([x, y], i) => {
    const d = Math.hypot(x - x0, y - y0);
    if (d > farthest) {
      farthest = d;
      far = i;
    }
  });
  const first = douglasPeucker(ring.slice(0, far + 1), tolerance);
  const second = douglasPeucker([...ring.slice(far), ring[0] as Pixel], tolerance);
  return [...first.slice(0, -1), ...second.slice(0, -1)];
}

function crosses(a: Pixel, b: Pixel, c: Pixel, d: Pixel): boolean {
  const side = (p: Pixel, q: Pixel, r: Pixel) =>
    Math.sign((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]));
  const d1 = side(c, d, a);
  const d2 = side(c, d, b);
  const d3 = side(a, b, c);
  const d4 = side(a, b, d);
  if (d1 !== d2 && d3 !== d4 && d1 !== 0 && d2 !== 0 && d3 !== 0 && d4 !== 0) return true;
  const onSegment = (p: Pixel, q: Pixel, r: Pixel) =>
    Math.min(p[0], q[0]) <= r[0] &&
    r[0] <= Math.max(p[0], q[0]) &&
    Math.min(p[1], q[1]) <= r[1] &&
    r[1] <= Math.max(p[1], q[1]);
  return (
    (d1 === 0 && onSegment(c, d, a)) ||
    (d2 === 0 && onSegment(c, d, b)) ||
    (d3 === 0 && onSegment(a, b, c)) ||
    (d4 === 0 && onSegment(a, b, d))
  );
}

/** True when no two edges of the closed polygon meet except neighbours at their shared corner. */
export function isSimple(polygon: readonly Pixel[]): boolean {
  const n = polygon.length;
  if (n < 3) return false;
  for (let i = 0; i < n; i++) {
    for (let j = i + 1; j < n; j++) {
      if (j === i + 1 || (i === 0 && j === n - 1)) continue;
      if (
        crosses(
          polygon[i] as Pixel,
          polygon[(i + 1) % n] as Pixel,
          polygon[j] as Pixel,
          polygon[(j + 1) % n] as Pixel,
        )
      ) {
        return false;
      }
    }
  }
  return true;
}

export function area(polygon: readonly Pixel[]): number {
  let sum = 0;
  for (let i = 0; i < polygon.length; i++) {
    const [x0, y0] = polygon[i] as Pixel;
    const [x1, y1] = polygon[(i + 1) % polygon.length] as Pixel;
    sum += x0 * y1 - x1 * y0;
  }
  return Math.abs(sum) / 2;
}

/**
 * The region's outline with as few points as keep it within a pixel or two, at most `maxPoints`,
 * rounded by `round` and still simple after rounding.
 */
export function tracePolygon(region: Region, maxPoints: number, round: (p: Pixel) => Pixel): Pixel[] {
  const ring = outline(region);
  if (ring.length < 3) return [];
  for (let tolerance = 0.75; ; tolerance *= 1.35) {
    const polygon = simplify(ring, tolerance).map(round);
    const distinct = polygon.filter((p, i) => {
      const next = polygon[(i + 1) % polygon.length] as Pixel;
      return p[0] !== next[0] || p[1] !== next[1];
    });
    if (distinct.length <= maxPoints && distinct.length >= 3 && isSimple(distinct)) return distinct;
    if (tolerance > Math.max(region.width, region.height)) return [];
  }
}
