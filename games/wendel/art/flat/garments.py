"""Clothes and bags as they hang in a hall: a coat on its hook by the loop, shoulders dropping from the
pinched neck, sleeves falling beside the body and folds fanning out from the hook; a bag hanging by its
straps; a blanket folded over a hook; a paper shopping bag. Smooth subdivided sheets like the soft kit's,
in the same metres.

Every hanging thing is built around its hook: local +y points out of the wall into the room, -z down,
and `turn` (degrees about z) stands it on its wall (90 for a wall facing -x).
"""
import math
import random

import bmesh
import bpy

import materials
from kit import _link, _mesh_from, ball, ring, tube
from soft import _sheet, _soften, _waves


def _smooth(a, b, t):
    x = min(max((t - a) / (b - a), 0.0), 1.0)
    return x * x * (3 - 2 * x)


def _shell(name, columns, rows, point, at, turn, mat, thickness, levels=2):
    """A grid of vertices point(i, j) closed around i (a sleeve, a body, a bag), made solid and smooth."""
    bm = bmesh.new()
    grid = [[bm.verts.new(point(i, j)) for j in range(rows)] for i in range(columns)]
    for i in range(columns):
        k = (i + 1) % columns
        for j in range(rows - 1):
            bm.faces.new((grid[i][j], grid[k][j], grid[k][j + 1], grid[i][j + 1]))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _soften(_link(name, _mesh_from(bm, name), at, (0, 0, turn), mat), thickness, levels)


def _placed(hook, turn, point):
    """A point given around a hook, in the room's coordinates."""
    a = math.radians(turn)
    x, y, z = point
    return hook[0] + x * math.cos(a) - y * math.sin(a), hook[1] + x * math.sin(a) + y * math.cos(a), hook[2] + z


def _round(angle):
    """Around a hanging body: across (-1 to 1) and front (0 at the sides to 1 in the middle; negative
    behind), the sides fuller than an ellipse's so the cloth reads as filled by shoulders."""
    c, s = math.cos(angle), math.sin(angle)
    return math.copysign(abs(c) ** 0.7, c), s


def _folds(seed, count=3):
    """Folds falling from one point: across the width (-1 to 1), drifting as they fall."""
    rng = random.Random(seed)
    waves = [(rng.choice((2.5, 3.5, 4.5, 6.5)), rng.uniform(0, 2 * math.pi), rng.uniform(-2, 2), 1 / (1 + k)) for k in range(count)]
    total = sum(w for *_, w in waves)

    def at(across, fall):
        return sum(w * math.sin(n * math.pi * across + p + d * fall) for n, p, d, w in waves) / total

    return at


def _quilted(z, pitch):
    """0 on a stitched seam of a quilted jacket, 1 in the middle of the baffle between two seams."""
    return abs(math.sin(math.pi * z / pitch)) ** 0.6


class Coat:
    """A coat or jacket hanging from its hook by the loop: `length` hook to hem, `shoulders` wide,
    `depth` from back to front at the chest; `quilt` the pitch of a puffer's baffles (0 for plain cloth)."""

    def __init__(self, name, hook, mat, length, shoulders, depth, wall, turn=90, quilt=0.0, seed=1):
        self.name, self.hook, self.mat, self.turn = name, hook, mat, turn
        self.length, self.half, self.depth, self.wall = length, shoulders / 2, depth, wall
        self.quilt, self.seed = quilt, seed
        self.folds = _folds(seed)
        self.hem = _waves(seed + 1, 3, 0.25)
        self.shoulder = 0.17 * length

    def _width(self, t):
        """Half the width at fall t (0 at the hook, 1 at the hem): pinched at the loop, the shoulders
        sloping down from it, then straight with a little flare to the hem."""
        z = t * self.length
        return 0.035 + (self.half - 0.035) * _smooth(0.0, max(self.shoulder * 1.25, self.half), z) + 0.03 * t

    def _back(self, t):
        """The back of the coat: against the rail at the top, leaning to the wall below it."""
        return -0.05 - (self.wall - 0.07) * _smooth(0.0, 0.45, t)

    def _thick(self, t):
        z = t * self.length
        return 0.03 + (self.depth - 0.03) * _smooth(0.0, self.shoulder * 1.4, z) * (1 - 0.25 * t)

    def surface(self, angle, t):
        """A point of the coat's body, local to the hook."""
        across, front = _round(angle)
        half, thick, back = self._width(t), self._thick(t), self._back(t)
        z = -t * self.length
        if self.quilt:
            puff = _quilted(z, self.quilt)
            thick *= 0.8 + 0.35 * puff
            half *= 0.97 + 0.05 * puff
        # drag folds from the loop to the shoulders, then long folds that widen towards the hem
        fold = self.folds(across, t * 3) * (0.012 * math.sin(math.pi * min(t / 0.3, 1.0)) + 0.014 * t)
        out = thick * (0.55 + 0.45 * front) if front > 0 else thick * 0.55 * (1 + 0.8 * front)
        out += fold * max(front, 0.0)
        # the front's opening: a shallow dip where the two sides meet
        out -= 0.006 * math.exp(-((across * half) / 0.012) ** 2) * max(front, 0.0) * _smooth(0.1, 0.3, t)
        x = half * across * (1 + 0.6 * fold)
        z += 0.025 * self.hem(across * half, 0.0) * t**6
        return x, back + out, z

    def body(self, columns=56, rows=40, thickness=0.006):
        def point(i, j):
            return self.surface(2 * math.pi * i / columns, j / (rows - 1))

        return _shell(self.name, columns, rows, point, self.hook, self.turn, self.mat, thickness)

    def sleeves(self, length, radius):
        """Both sleeves from the shoulders, hanging over the body's sides and a little in front."""
        t0 = self.shoulder / self.length * 1.1
        for side in (-1, 1):
            sx, sy, sz = self.surface(math.pi / 2 - side * math.pi / 2 * 0.75, t0)
            half = self._width(t0 + length / self.length * 0.8)
            path = [
                (sx, sy, sz + 0.02),
                (side * (half + radius * 0.2), sy + radius * 0.5, sz - length * 0.45),
                (side * (half - radius * 0.5), sy + radius * 1.1, sz - length),
            ]
            sleeve(self.name + "/sleeve", path, radius, self.hook, self.turn, self.mat, self.quilt, self.seed + side)

    def on_front(self, across, t, lift=0.004):
        """A point just in front of the coat's surface at across (-1 to 1) and fall t, local to the hook."""
        angle = math.acos(max(-1.0, min(1.0, math.copysign(abs(across) ** (1 / 0.7), across))))
        x, y, z = self.surface(angle, t)
        return x, y + lift, z

    def world(self, point):
        return _placed(self.hook, self.turn, point)

    def zip(self, mat, top=0.12, bottom=0.98):
        points = [self.world(self.on_front(0.0, top + (bottom - top) * k / 16, 0.008)) for k in range(17)]
        tube(self.name + "/zip", points, 0.0035, mat)

    def loop(self, mat):
        """The hanging loop over the hook, where the neck gathers."""
        tube(self.name + "/loop", [self.world(p) for p in [(-0.012, -0.02, -0.04), (0.0, 0.005, 0.012), (0.012, -0.02, -0.04)]], 0.004, mat)


def sleeve(name, path, radius, at, turn, mat, quilt=0.0, seed=1, columns=20, rows=24):
    """A sleeve along path (three points, shoulder to cuff): narrowing to the cuff, a little flat,
    wrinkled where it bends and where the cuff gathers."""
    wrinkle = _waves(seed, 2, 0.08)
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = path

    def centre(s):
        # a quadratic curve through the three points
        u = 1 - s
        return (
            u * u * ax + 2 * u * s * (2 * bx - (ax + cx) / 2) + s * s * cx,
            u * u * ay + 2 * u * s * (2 * by - (ay + cy) / 2) + s * s * cy,
            u * u * az + 2 * u * s * (2 * bz - (az + cz) / 2) + s * s * cz,
        )

    def point(i, j):
        s = j / (rows - 1)
        angle = 2 * math.pi * i / columns
        x, y, z = centre(s)
        r = radius * (1.0 - 0.3 * s)
        r *= 1 + 0.07 * wrinkle(s * 0.6, math.cos(angle) * 0.03) * _smooth(0.3, 0.9, s)
        if quilt:
            r *= 0.85 + 0.25 * _quilted(z, quilt * 0.8)
        # the cuff gathers: a softer rim just before the open end
        r *= 1 - 0.1 * _smooth(0.9, 1.0, s)
        return x + r * math.cos(angle), y + 0.8 * r * math.sin(angle), z

    return _shell(name, columns, rows, point, at, turn, mat, 0.005)


def hood(name, coat, mat):
    """A hood thrown back: a rounded cowl lying behind the neck, its drawstring hanging in front."""
    columns, rows = 28, 12

    def point(i, j):
        angle = 2 * math.pi * i / columns
        t = j / (rows - 1)
        across, front = _round(angle)
        half = 0.06 + 0.12 * math.sin(math.pi * (0.2 + 0.8 * t) / 1.1)
        z = 0.03 - 0.24 * t
        out = 0.03 * (1 + front) * math.sin(math.pi * min(t * 1.1, 1.0))
        return half * across, -0.07 + out, z

    shell = _shell(name, columns, rows, point, coat.hook, coat.turn, mat, 0.006)
    for side in (-1, 1):
        top = coat.on_front(side * 0.35, 0.08, 0.01)
        end = (top[0] + side * 0.01, top[1] + 0.02, top[2] - 0.2)
        tube(name + "/cord", [coat.world(top), coat.world(((top[0] + end[0]) / 2, top[1] + 0.03, (top[2] + end[2]) / 2)), coat.world(end)], 0.002, "fabric:#e8e4dc")
        ball(name + "/cord", 0.008, coat.world(end), "plastic:#2a2a2a", scale=(1, 1, 1.6))
    return shell


def collar(name, coat, mat, height=0.07):
    """A stand-up collar folded against the hook, open at the front."""
    columns, rows = 24, 6

    def point(i, j):
        angle = math.pi * 0.08 + math.pi * 1.84 * i / (columns - 1)
        t = j / (rows - 1)
        r = 0.065 + 0.015 * t
        return r * math.sin(angle) * 1.1, 0.02 - 0.05 * math.cos(angle) + 0.01 * t, -0.015 - height * t

    return _sheet(name, columns, rows, point, coat.hook, (0, 0, coat.turn), mat, 0.012, 2)


def hanging_bag(name, hook, mat, width, height, drop, bulge, wall, turn=90, seed=1):
    """A cloth bag hanging by both straps from one hook: its mouth sags between the straps, its load
    pulls the bottom round and full, the bottom seam straight."""
    columns, rows = 40, 24
    wobble = _waves(seed, 3, 0.3)

    def point(i, j):
        across, front = _round(2 * math.pi * i / columns)
        t = j / (rows - 1)
        half = width / 2 * (1 + 0.06 * math.sin(math.pi * t))
        thick = 0.012 + bulge * _smooth(0.05, 0.75, t) * (1 - 0.85 * _smooth(0.9, 1.0, t)) * (1 - 0.35 * across * across)
        # the mouth sags between the straps, pulled up where they are sewn on
        top = -drop - 0.03 * (1 - (2 * abs(abs(across) - 0.5)) ** 2) * (1 - t)
        z = top - height * t
        back = -wall + 0.02 + 0.03 * (1 - t)
        out = thick * (1 + front) / 2
        return half * across, back + out + 0.004 * wobble(across * half, z), z + 0.008 * wobble(z, across)

    bag = _shell(name, columns, rows, point, hook, turn, mat, 0.004)
    # each handle's two straps, sewn on the mouth's front and back, meet over the hook
    for side in (-1, 1):
        for y in (-wall + 0.03, -wall + 0.05):
            strap = [(side * width * 0.25, y, -drop + 0.01), (side * 0.03, y * 0.5, -drop * 0.45), (side * 0.006, 0.004, 0.012)]
            tube(name + "/strap", [_placed(hook, turn, p) for p in strap], 0.006, mat)
    return bag


def folded_over(name, hook, width, front, back, fringe, turn=90, seed=1, thickness=0.03):
    """A blanket folded into a long strip and thrown over a hook: gathered narrow where it rides on the
    hook, spreading into loose folds down both sides, the front side hanging longer."""
    columns, rows = 24, 40
    radius = 0.03
    over = math.pi * radius
    folds = _folds(seed)
    span = back + over + front

    def point(i, j):
        across = 2 * i / (columns - 1) - 1
        along = span * j / (rows - 1) - back - over / 2
        if abs(along) <= over / 2:
            bend = along / radius
            y, z = radius * math.sin(bend), radius * (math.cos(bend) - 1)
            hang = 0.0
        else:
            side = math.copysign(1, along)
            hang = abs(along) - over / 2
            y, z = side * (radius + 0.06 * hang), -hang
            if side < 0:
                y = max(y, -0.1)
        gather = 0.6 + 0.4 * _smooth(0.0, 0.3, hang)
        fold = folds(across, hang * 2) * 0.035 * _smooth(0.0, 0.2, hang)
        return across * width / 2 * gather, y + math.copysign(1, y or 1) * fold, z + 0.015 * folds(across * 0.5, 1) * _smooth(0.3, 0.6, hang)

    blanket = _sheet(name, columns, rows, point, hook, (0, 0, turn), None, thickness, 2)
    # a fringe of twisted tassels along the front hem
    for i in range(1, columns - 1):
        x, y, z = point(i, rows - 1)
        top = _placed(hook, turn, (x, y, z + 0.005))
        tube(name + "/fringe", [top, (top[0], top[1], top[2] - 0.045)], 0.0025, fringe)
    return blanket


def tartan(obj, base, stripes, line):
    """Dresses a blanket in a check: broad stripes crossing on `base`, a thin bright line between them.
    The same weave as every fabric, only its colour drawn from the check instead of one tint."""
    mat = bpy.data.materials.new("tartan")
    mat.use_nodes = True
    g = materials._Graph(mat)
    g.material = mat
    colour = g.colour
    for axis, tint, pitch, share in [("X", stripes[0], 0.09, 0.62), ("Z", stripes[1], 0.09, 0.62), ("X", line, 0.09, 0.992), ("Z", line, 0.09, 0.992)]:
        # wave bands repeat every 2π / (20 × scale) metres
        bands = g.node("ShaderNodeTexWave", bands_direction=axis, wave_profile="SIN", Scale=2 * math.pi / (20 * pitch))
        g.link(g.obj, bands.inputs["Vector"])
        edge = g.node("ShaderNodeMath", operation="GREATER_THAN")
        g.link(bands.outputs["Fac"], edge.inputs[0])
        edge.inputs[1].default_value = share
        mix = g.node("ShaderNodeMixRGB", blend_type="MIX")
        g.link(edge.outputs[0], mix.inputs["Fac"])
        g.link(colour, mix.inputs["Color1"])
        mix.inputs["Color2"].default_value = materials.rgb(tint)
        colour = mix.outputs["Color"]
    g.colour = colour
    materials._fabric(g)
    obj.data.materials.append(mat)
    obj.color = obj["tint"] = materials.rgb(base)
    return obj


def paper_bag(name, at, size, mat, turn=0, seed=1, columns=64, rows=10):
    """A paper shopping bag standing open: crisp walls a little crumpled, the rim folded over."""
    w, d, h = size
    crumple = _waves(seed, 4, 0.12)
    perimeter = 2 * (w + d)

    def point(i, j):
        s = perimeter * i / columns
        # walk round the rectangle: front, side, back, side
        if s < w:
            x, y, nx, ny = s - w / 2, -d / 2, 0, -1
        elif s < w + d:
            x, y, nx, ny = w / 2, s - w - d / 2, 1, 0
        elif s < 2 * w + d:
            x, y, nx, ny = w / 2 - (s - w - d), d / 2, 0, 1
        else:
            x, y, nx, ny = -w / 2, d / 2 - (s - 2 * w - d), -1, 0
        z = h * j / (rows - 1)
        dent = 0.006 * crumple(s, z) * _smooth(0.0, 0.1, z)
        return x + nx * dent, y + ny * dent, z

    return _shell(name, columns, rows, point, at, turn, mat, 0.002, 1)


def shaggy_ring(name, radius, thickness, at, mat, seed=1):
    """A ring of fur: a fat torus whose every vertex is pushed out from the tube's core by its own tuft length."""
    rng = random.Random(seed)
    obj = ring(name, radius, thickness, at, mat)
    for vert in obj.data.vertices:
        x, y, z = vert.co
        core = math.hypot(x, y)
        cx, cy = x * radius / core, y * radius / core
        tuft = 1 + rng.uniform(-0.15, 0.35)
        vert.co = (cx + (x - cx) * tuft, cy + (y - cy) * tuft, z * tuft)
    return _soften(obj, 0, 1)
