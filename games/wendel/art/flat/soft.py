"""Soft things made as cloth is: a fine sheet shaped by a formula (draped over a top, pleated, puffed),
given its thickness and smoothed by subdivision, with seeded folds so no two look stamped.

Placed in metres like the kit's blocks; each returns its object, named by group path.
"""
import math
import random

import bmesh

from kit import _link, _mesh_from


def _sheet(name, columns, rows, point, at, rot, mat, thickness, levels):
    """A grid of columns × rows vertices at point(i, j), made solid and smooth."""
    bm = bmesh.new()
    grid = [[bm.verts.new(point(i, j)) for j in range(rows)] for i in range(columns)]
    for i in range(columns - 1):
        for j in range(rows - 1):
            bm.faces.new((grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    obj = _link(name, _mesh_from(bm, name), at, rot, mat)
    return _soften(obj, thickness, levels)


def _soften(obj, thickness, levels):
    if thickness > 0:
        solid = obj.modifiers.new("thickness", "SOLIDIFY")
        solid.thickness = thickness
        solid.offset = 0.0
        solid.use_even_offset = True
    smooth = obj.modifiers.new("smooth", "SUBSURF")
    smooth.levels = smooth.render_levels = levels
    return obj


def _waves(seed, count, wavelength):
    """A few crossing sine waves of random direction and phase: folds that do not repeat."""
    rng = random.Random(seed)
    waves = []
    for k in range(count):
        angle = rng.uniform(0, math.pi)
        length = wavelength * rng.uniform(0.6, 1.4)
        waves.append((math.cos(angle), math.sin(angle), 2 * math.pi / length, rng.uniform(0, 2 * math.pi), 1 / (1 + k)))
    total = sum(w for *_, w in waves)

    def at(x, y):
        return sum(w * math.sin(k * (cx * x + cy * y) + p) for cx, cy, k, p, w in waves) / total

    return at


def drape(name, size, at, mat, drop, hang=(True, True, True, False), thickness=0.025, wrinkle=0.012, seed=1, rot=(0, 0, 0), step=0.03):
    """A cloth laid on a top of size (x, y), `at` its centre, falling `drop` over the sides flagged in
    hang (+x, -x, -y, +y): the top wrinkles, the hanging parts fall in folds that widen to the hem."""
    w, d = size
    reach = [drop if flag else 0.0 for flag in hang]
    x0, x1 = -w / 2 - reach[1], w / 2 + reach[0]
    y0, y1 = -d / 2 - reach[2], d / 2 + reach[3]
    columns, rows = int((x1 - x0) / step) + 1, int((y1 - y0) / step) + 1
    top = _waves(seed, 4, 0.35)
    hem = _waves(seed + 1, 3, 0.5)
    folds = _waves(seed + 2, 2, 0.22)
    edge = 0.04  # the radius the cloth rounds over the top's edge

    def bend(s, half):
        """Position across and height lost for a coordinate s past the edge at ±half."""
        past = abs(s) - half
        if past <= 0:
            return s, 0.0, 0.0
        sign = math.copysign(1, s)
        if past < edge * math.pi / 2:
            a = past / edge
            return sign * (half + edge * math.sin(a)), edge * (1 - math.cos(a)), past
        below = past - edge * math.pi / 2
        return sign * (half + edge + 0.02 * below), edge + below, past

    def point(i, j):
        u, v = x0 + (x1 - x0) * i / (columns - 1), y0 + (y1 - y0) * j / (rows - 1)
        # past a corner the cloth hangs from the side it falls furthest over; along the other it only
        # rounds the edge, so the corner folds into a short flap instead of a fin
        over_x, over_y = abs(u) - w / 2, abs(v) - d / 2
        if over_x > 0 and over_y > 0:
            rounded = edge * math.pi / 2
            if over_x >= over_y:
                v = math.copysign(d / 2 + min(over_y, rounded), v)
            else:
                u = math.copysign(w / 2 + min(over_x, rounded), u)
        x, fall_x, past_x = bend(u, w / 2)
        y, fall_y, past_y = bend(v, d / 2)
        hanging = max(past_x, past_y)
        z = -max(fall_x, fall_y)
        if hanging == 0:
            # a soft lift in the middle and crossing wrinkles on the top
            z += wrinkle * (top(u, v) + 0.6 * (1 - (2 * u / w) ** 2) * (1 - (2 * v / d) ** 2))
            return x, y, z
        # hanging folds swing out with the depth below the edge; the hem is not cut straight
        depth = min(hanging / max(drop, 1e-6), 1.0)
        swing = 0.035 * depth * folds(u + v, 0)
        if past_x >= past_y:
            x += math.copysign(swing, x)
        else:
            y += math.copysign(swing, y)
        z += 0.3 * edge * depth * hem(u, v)
        return x, y, z

    return _sheet(name, columns, rows, point, at, rot, mat, thickness, 2)


def cushion(name, size, at, mat, puff=0.35, seed=1, rot=(0, 0, 0), steps=10):
    """A cushion or pillow of size (x, y, z) standing on `at`: full in the middle, pinched along its
    seams, its corners pulled out, with a crease or two."""
    w, d, h = size
    creases = _waves(seed, 3, 0.6)
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=2.0)
    bmesh.ops.subdivide_edges(bm, edges=bm.edges[:], cuts=steps, use_grid_fill=True)
    for vert in bm.verts:
        x, y, z = vert.co
        # seams thin the cushion towards its rim; the stuffing pulls the middle of each side in
        full = (1 - abs(x) ** 3) * (1 - abs(y) ** 3)
        z *= (1 - puff) + puff * full
        x *= 1 - 0.06 * (1 - y * y)
        y *= 1 - 0.06 * (1 - x * x)
        z += 0.05 * full * creases(x * w, y * d) * math.copysign(1, z)
        vert.co = (x * w / 2, y * d / 2, (z + 1) * h / 2)
    return _soften(_link(name, _mesh_from(bm, name), at, rot, mat), 0, 2)


def curtain(name, width, height, at, mat, pleats=6, depth=0.035, seed=1, rot=(0, 0, 0), step=0.02):
    """A curtain hanging from a rail at `at` (its top centre), in even pleats gathered at the top and
    swinging a little loose at the hem; drawn along +x, pleated along y."""
    sway = _waves(seed, 2, 0.8)
    columns, rows = int(width / step) + 1, int(height / 0.05) + 1

    def point(i, j):
        s, fall = width * (i / (columns - 1) - 0.5), height * j / (rows - 1)
        loose = fall / height
        y = depth * (0.8 + 0.4 * loose) * math.sin(2 * math.pi * pleats * i / (columns - 1))
        return s, y + 0.02 * loose * sway(s, 0), -fall

    return _sheet(name, columns, rows, point, at, rot, mat, 0.004, 1)


def crumpled(name, radius, at, mat, squash=0.5, seed=1, rot=(0, 0, 0)):
    """A heap of cloth (laundry, a thrown-off jumper): a lumpy, flattened ball."""
    rng = random.Random(seed)
    lumps = _waves(seed, 5, radius * 1.2)
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=3, radius=radius)
    for vert in bm.verts:
        x, y, z = vert.co
        grow = 1 + 0.25 * lumps(x + 0.3 * z, y - 0.2 * z) + rng.uniform(-0.03, 0.03)
        vert.co = (x * grow, y * grow, max(z * grow * squash, -radius * squash * 0.6))
    return _soften(_link(name, _mesh_from(bm, name), at, rot, mat), 0, 1)
