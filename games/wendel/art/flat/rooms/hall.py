"""The hall: coats by the living-room door, the long corridor with the map, the sideboard where the
scissors and the earring lie, and the record-player corner at the far end."""
import math

from cameras import ray
from garments import Coat, collar, folded_over, hanging_bag, hood, paper_bag, shaggy_ring, tartan
from kit import ball, box, card, cylinder, lathe, polygon_slab, ring, tube, wall
from rooms.shell import door, room, text
from soft import crumpled, cushion

WALNUT = "wood:#6a4428"
OAK = "wood:#b08050"
TOP_Z = 0.85


def build(views):
    room("hall", (3.3, 5.55), (1.9, 6.45), floor="floor:#8a6440", wallpaper="wallpaper:#e2d6bf")
    wall("hall/wall", (4.6, 5.5), (5.25, 5.5), 2.6, "wallpaper:#e2d6bf")
    wall("hall/wall", (5.2, 5.5), (5.2, 12.0), 2.6, "wallpaper:#e2d6bf")
    wall("hall/wall", (1.0, 12.0), (5.25, 12.0), 2.6, "wallpaper:#e2d6bf", holes=[(2.4, 0, 0.82, 2.05)])
    door("hall/door_bedroom", (3.81, 12.0), 0.82, swing=-75)
    bathroom()
    box("hall/switch", (0.012, 0.085, 0.085), (5.145, 9.2, 1.1), "plastic:#f2efe8", bevel=0.006, origin="centre")
    box("hall/switch/rocker", (0.012, 0.05, 0.05), (5.135, 9.2, 1.1), "plastic:#fbfaf6", bevel=0.006, origin="centre")
    coats()
    corridor()
    sideboard()
    turntable_corner()
    box("hall/runner", (0.8, 4.6, 0.008), (4.25, 9.0, 0.0), "fabric:#7a3a32", bevel=0.002)
    for y in (7.0, 10.2):
        ball("hall/ceiling_lamp", 0.14, (4.25, y, 2.48), "glow:#fff1d8", scale=(1, 1, 0.5))


def bathroom():
    box("hall/bathroom", (0.05, 0.8, 2.02), (5.13, 8.4, 0.0), "paint:#f1ede4", bevel=0.006)
    for y in (7.97, 8.83):
        box("hall/bathroom/frame", (0.06, 0.06, 2.06), (5.13, y, 0), "paint:#ece7dc", bevel=0.004)
    box("hall/bathroom/frame", (0.06, 0.92, 0.06), (5.13, 8.4, 2.02), "paint:#ece7dc", bevel=0.004)
    cylinder("hall/bathroom/handle", 0.012, 0.12, (5.09, 8.1, 1.02), "metal:#b8b8b8", rot=(90, 0, 0))
    box("hall/bathroom/sign", (0.01, 0.12, 0.12), (5.1, 8.4, 1.55), "ceramic:#3a7ab0", bevel=0.01, origin="centre")


def coats():
    wood = "wood:#8a6038"
    box("hall/coat_rail", (0.06, 1.5, 0.1), (5.15, 6.9, 1.68), wood, bevel=0.01)
    for k in range(6):
        tube("hall/coat_rail/hook", [(5.13, 6.3 + k * 0.24, 1.72), (5.05, 6.3 + k * 0.24, 1.7), (5.03, 6.3 + k * 0.24, 1.76)], 0.008, "metal:#3a3a3a")
    box("hall/hats", (0.3, 1.5, 0.025), (5.05, 6.9, 2.02), wood, bevel=0.006)
    hats()
    # coats hanging from the hooks by their loops, left to right as seen from the door; the rail's outer
    # hook stays free so the puffer hangs clear of the way out past the door

    def hook(k):
        return (5.05, 6.3 + k * 0.24, 1.71)

    puffer = Coat("hall/puffer", hook(4), "fabric:#2e3a30", length=0.72, shoulders=0.44, depth=0.15, wall=0.15, quilt=0.11, seed=21)
    puffer.body()
    puffer.sleeves(0.5, 0.068)
    collar("hall/puffer/collar", puffer, "fabric:#2e3a30")
    puffer.zip("metal:#1a1e1a", top=0.1)
    puffer.loop("fabric:#1a1e1a")
    jacket = Coat("hall/blue_jacket", hook(2), "fabric:#2a4a8a", length=0.62, shoulders=0.36, depth=0.085, wall=0.15, seed=22)
    jacket.body()
    jacket.sleeves(0.42, 0.05)
    hood("hall/blue_jacket/hood", jacket, "fabric:#2a4a8a")
    jacket.zip("plastic:#e8e4dc")
    jacket.loop("fabric:#1a2a4a")
    tartan(folded_over("hall/plaid", hook(1), 0.32, front=0.62, back=0.4, fringe="fabric:#a83a2a", seed=23), "#a83a2a", ("#2a5a3a", "#1a2a48"), "#d8b050")
    hanging_bag("hall/tote", hook(0), "fabric:#e6dcc4", width=0.32, height=0.36, drop=0.14, bulge=0.07, wall=0.15, seed=24)
    card("hall/tote/letter", (0.16, 0.14), (5.125, 6.33, 1.635), "paper:#fbfbfb", rot=(90, 0, 100))
    # the small bag waits on the bench, its strap slack beside it
    cushion("hall/crossbody", (0.2, 0.16, 0.06), (4.99, 6.98, 0.55), "rubber:#6a3a22", puff=0.35, seed=25, rot=(90, 0, 75))
    cushion("hall/crossbody/flap", (0.205, 0.1, 0.012), (4.978, 6.975, 0.585), "rubber:#5a2e1a", puff=0.3, seed=26, rot=(90, 0, 75))
    box("hall/crossbody/clasp", (0.012, 0.03, 0.02), (4.975, 6.98, 0.535), "metal:#c8a86a", bevel=0.004, rot=(0, 0, -15))
    tube("hall/crossbody/strap", [(5.04, 6.9, 0.6), (5.0, 6.84, 0.48), (4.94, 6.95, 0.48), (5.0, 7.08, 0.6)], 0.006, "rubber:#4a2a18")
    # bench with the backpack and bags below
    box("hall/bench", (0.4, 1.4, 0.05), (5.0, 6.9, 0.42), "wood:#b88a58", bevel=0.01)
    for y in (6.25, 7.55):
        box("hall/bench/leg", (0.36, 0.05, 0.42), (5.0, y, 0), "wood:#9a7048", bevel=0.006)
    backpack()
    # the paper bag holds the plastic ones, the cloth bag beside it the rest of the dynasty
    paper_bag("hall/bags", (4.98, 7.12, 0.0), (0.3, 0.17, 0.3), "paper:#c8b494", turn=-80, seed=28)
    for k, colour in enumerate(["#f2f0ea", "#3a7ab0", "#e8e4d8"]):
        crumpled("hall/bags/plastic", 0.07 - 0.01 * k, (4.98 + 0.03 * k, 7.06 + 0.05 * k, 0.3 + 0.01 * k), "plastic:" + colour, squash=0.8, seed=29 + k)
    crumpled("hall/bags/cloth", 0.14, (4.95, 7.42, 0.08), "fabric:#3a3a3a", squash=0.55, seed=32)
    tube("hall/bags/cloth/handle", [(4.93, 7.36, 0.13), (4.88, 7.42, 0.2), (4.93, 7.5, 0.13)], 0.007, "fabric:#3a3a3a")
    # the umbrella leans on the bench's front edge, where the coats leave it in view
    tube("hall/umbrella", [(4.66, 7.34, 0.02), (4.745, 7.35, 0.42), (4.86, 7.36, 0.86)], 0.032, "fabric:#1a2a4a")
    cylinder("hall/umbrella/tip", 0.006, 0.03, (4.66, 7.34, 0.0), "metal:#9a9a9a")
    tube("hall/umbrella/crook", [(4.86, 7.36, 0.86), (4.87, 7.36, 0.96), (4.85, 7.3, 0.99), (4.82, 7.27, 0.95)], 0.011, "wood:#5a3a20")
    # Danya's slippers waiting in front of the bench, Mira's boots kicked off by the door
    for dy, angle in ((0.0, 184), (0.12, 174)):
        shoe("hall/shoes", (4.68, 6.42 + dy, 0.0), angle, "fabric:#4a3a52", slipper=True)
    for dx, dy, angle in ((0.0, 0.0, 160), (-0.05, 0.13, 140)):
        shoe("hall/shoes", (4.6 + dx, 7.66 + dy, 0.0), angle, "rubber:#3a2418")

def hats():
    """A fur hat for winter, a bobble hat with a cat's face and a straw sun hat on the shelf."""
    lathe("hall/hats/fur", [(0.0, 0.0), (0.095, 0.0), (0.097, 0.1), (0.08, 0.15), (0.0, 0.16)], (5.05, 6.5, 2.045), "fabric:#4a3a30")
    shaggy_ring("hall/hats/fur/band", 0.1, 0.035, (5.05, 6.5, 2.085), "fabric:#8a7660", seed=33)
    x, y, z = 5.05, 6.95, 2.045
    lathe("hall/hats/beanie", [(0.0, 0.0), (0.09, 0.0), (0.092, 0.08), (0.075, 0.14), (0.04, 0.17), (0.0, 0.175)], (x, y, z), "fabric:#c8a030")
    lathe("hall/hats/beanie/cuff", [(0.094, 0.0), (0.1, 0.005), (0.1, 0.045), (0.094, 0.05), (0.088, 0.025)], (x, y, z), "fabric:#b89028")
    crumpled("hall/hats/beanie/bobble", 0.035, (x, y, z + 0.18), "fabric:#f0e8d8", squash=0.9, seed=34)
    for side in (-1, 1):
        cylinder("hall/hats/beanie/ear", 0.035, 0.05, (x, y + side * 0.06, z + 0.13), "fabric:#c8a030", top=0.004, rot=(side * 25, 0, 0))
        ball("hall/hats/beanie/eye", 0.009, (x - 0.098, y + side * 0.03, z + 0.085), "plastic:#2a2a2a")
    ball("hall/hats/beanie/nose", 0.007, (x - 0.101, y, z + 0.065), "plastic:#e87a8a")
    # the straw hat's wide brim waves where it has been sat on
    brim = lathe("hall/hats/sunhat", [(0.0, 0), (0.2, 0), (0.2, 0.01), (0.09, 0.02), (0.08, 0.1), (0.0, 0.11)], (5.05, 7.35, 2.045), "fabric:#d8c090", segments=48)
    for vert in brim.data.vertices:
        r = math.hypot(vert.co.x, vert.co.y)
        if r > 0.12:
            vert.co.z += 0.018 * (r - 0.12) / 0.08 * math.sin(3 * math.atan2(vert.co.y, vert.co.x))
    cylinder("hall/hats/sunhat/ribbon", 0.086, 0.025, (5.05, 7.35, 2.065), "fabric:#3a5a8a", segments=32)


def backpack():
    """Danya's backpack standing on the bench, its front pocket shut with the little three-wheel lock."""
    cushion("hall/backpack", (0.42, 0.32, 0.2), (4.87, 6.55, 0.68), "fabric:#c8402a", puff=0.4, seed=27, rot=(0, 90, 0))
    cushion("hall/backpack/pocket", (0.2, 0.25, 0.06), (4.83, 6.55, 0.6), "fabric:#a83220", puff=0.5, seed=35, rot=(0, 90, 0))
    tube("hall/backpack/zip", [(4.83, 6.44, 0.67), (4.82, 6.55, 0.695), (4.83, 6.66, 0.67)], 0.004, "plastic:#2a2a2a")
    box("hall/backpack/lock", (0.02, 0.05, 0.04), (4.81, 6.56, 0.66), "metal:#d0b040", bevel=0.006)
    tube("hall/backpack/handle", [(4.96, 6.5, 0.88), (4.955, 6.55, 0.95), (4.96, 6.6, 0.88)], 0.009, "fabric:#2a2a2a")
    for side in (-1, 1):
        tube("hall/backpack/strap", [(5.05, 6.55 + side * 0.09, 0.86), (5.1, 6.55 + side * 0.13, 0.66), (5.07, 6.55 + side * 0.15, 0.5)], 0.012, "fabric:#2a2a2a")


def shoe(name, at, angle, mat, slipper=False):
    """One shoe on the floor, toe pointing along `angle` degrees: a sole with the upper on it, a slipper's
    open at the heel, a boot's with its shaft."""
    x, y, _ = at
    a = math.radians(angle)

    def along(u, lift):
        return (x + u * math.cos(a), y + u * math.sin(a), lift)

    sole = [(-0.13, -0.03), (-0.1, -0.04), (0.06, -0.045), (0.12, -0.03), (0.13, 0.0), (0.12, 0.03), (0.06, 0.045), (-0.1, 0.04), (-0.13, 0.03)]
    polygon_slab(name + "/sole", sole, 0.02, at, "rubber:#2a2622" if not slipper else "rubber:#8a7a68", rot=(0, 0, angle))
    if slipper:
        ball(name, 0.1, along(0.035, 0.015), mat, scale=(0.95, 0.46, 0.42), rot=(0, 0, angle))
        return
    ball(name, 0.09, along(0.03, 0.02), mat, scale=(1.35, 0.5, 0.45), rot=(0, 0, angle))
    cylinder(name + "/shaft", 0.045, 0.16, along(-0.07, 0.02), mat, top=0.05, rot=(0, -6, angle))


def corridor():
    # radiator under the map, drawers with the mirror further on
    radiator()
    city_map()
    box("hall/drawers", (0.45, 0.9, 0.85), (3.53, 10.45, 0), WALNUT, bevel=0.012)
    for k in range(3):
        box("hall/drawers/front", (0.02, 0.84, 0.24), (3.76, 10.45, 0.06 + k * 0.26), OAK, bevel=0.006)
        box("hall/drawers/pull", (0.02, 0.14, 0.02), (3.78, 10.45, 0.2 + k * 0.26), "metal:#c8a86a")
    lathe("hall/vase", [(0.0, 0), (0.06, 0), (0.08, 0.12), (0.04, 0.3), (0.05, 0.33), (0.0, 0.33)], (3.55, 10.2, 0.85), "ceramic:#c85a3a")
    for k in range(3):
        tube("hall/vase/stem", [(3.55, 10.2, 1.1), (3.55, 10.18 + 0.04 * k, 1.4), (3.57, 10.12 + 0.08 * k, 1.55)], 0.004, "leaf:#4a6a2a")
        ball("hall/vase/bloom", 0.04, (3.57, 10.12 + 0.08 * k, 1.57), "plastic:#e8c040")
    box("hall/mirror", (0.03, 0.6, 0.8), (3.32, 10.45, 1.15), "wood:#c8a050", bevel=0.01)
    box("hall/mirror/glass", (0.005, 0.5, 0.7), (3.337, 10.45, 1.2), "metal:#e0e8ec", bevel=0.0)
    charger((3.63, 10.6, 0.85))
    ball("hall/ceiling_hook", 0.01, (4.25, 9.0, 2.58), "metal:#444444")


def radiator():
    y0, fins = 8.39, 10
    for k in range(fins):
        box("hall/radiator", (0.09, 0.055, 0.62), (3.37, y0 + 0.04 + k * 0.08, 0.14), "metal:#eeeeea", bevel=0.02)
    for z in (0.18, 0.72):
        cylinder("hall/radiator/header", 0.018, fins * 0.08, (3.37, y0, z), "metal:#e6e6e2", rot=(-90, 0, 0))
    cylinder("hall/radiator/valve", 0.02, 0.06, (3.37, y0 + fins * 0.08 + 0.03, 0.72), "plastic:#f4f4f0", rot=(-90, 0, 0))
    box("hall/radiator/valve/dial", (0.05, 0.03, 0.05), (3.37, y0 + fins * 0.08 + 0.1, 0.695), "plastic:#dcdcd8", bevel=0.008)
    cylinder("hall/radiator/pipe", 0.011, 0.14, (3.37, y0 - 0.02, 0.0), "metal:#e6e6e2")


def city_map():
    """A framed city map, taller than wide like its close-up: river, lakes, woods, the ring road and the
    roads out of town, the family's pins in town and one far out east, circled, on the racecourse."""
    x, y, z = 3.3135, 8.75, 1.5

    def at(u, w, lift=0.0):
        """A point of the map's face: u metres to the right (east), w up (north)."""
        return (x + lift, y + u, z + w)

    def flat(name, size, u, w, colour, lift=0.0, turn=0):
        card(name, size, at(u, w, lift), "paper:" + colour, rot=(90, turn, 90), thickness=0.0005)

    def line(name, points, radius, colour, lift=0.0, closed=False):
        tube(name, [at(u, w, lift) for u, w in points], radius, "paint:" + colour, closed=closed)

    def blob(name, radius, u, w, stretch, colour, lift=0.0):
        # pressed flat to under a millimetre, so the streets and rivers drawn over it stay on top
        ball(name, radius, at(u, w, lift), "paint:" + colour, scale=(0.0008 / radius, stretch[0], stretch[1]))

    box("hall/map/frame", (0.012, 0.58, 0.82), (x - 0.0085, y, z), "wood:#2a1c12", bevel=0.003, origin="centre")
    card("hall/map", (0.54, 0.78), (x - 0.001, y, z), "paper:#f1ebdc", rot=(90, 0, 90))
    # the built-up town around the middle, woods at the edges
    blob("hall/map/town", 0.2, -0.03, -0.02, (1.0, 1.15), "#eed9bd", 0.001)
    for u, w, sw, sh, turn in [(-0.2, -0.16, 0.1, 0.2, 10), (0.2, -0.24, 0.14, 0.13, -15), (-0.16, 0.24, 0.12, 0.09, 20), (0.19, 0.22, 0.1, 0.12, 5)]:
        flat("hall/map/wood", (sw, sh), u, w, "#b6cf9c", 0.0012, turn)
    flat("hall/map/park", (0.05, 0.03), -0.045, 0.02, "#a8c890", 0.0025)
    # streets: a loose grid in town, the ring road, the roads out
    for k in range(7):
        line("hall/map/street", [(-0.17, -0.15 + 0.05 * k), (0.13, -0.13 + 0.05 * k)], 0.0014, "#fbf8f0", 0.002)
        line("hall/map/street", [(-0.15 + 0.045 * k, -0.19), (-0.13 + 0.045 * k, 0.17)], 0.0014, "#fbf8f0", 0.002)
    line("hall/map/ring", [(0.0, 0.17), (0.13, 0.11), (0.15, -0.02), (0.1, -0.15), (-0.03, -0.19), (-0.15, -0.12), (-0.17, 0.02), (-0.12, 0.14)], 0.0028, "#e8b040", 0.003, closed=True)
    for end in [(0.27, 0.1), (0.2, 0.39), (-0.12, 0.39), (-0.27, 0.12), (-0.22, -0.39), (0.1, -0.39)]:
        line("hall/map/road", [(-0.03, 0.0), ((end[0] - 0.03) * 0.5, end[1] * 0.45), end], 0.0022, "#e89a3a", 0.0028)
    # water: the river through town into the lakes on the west side
    line("hall/map/river", [(0.27, -0.1), (0.17, -0.07), (0.07, -0.05), (0.0, 0.01), (-0.07, 0.0), (-0.15, 0.03), (-0.22, 0.0)], 0.005, "#6a9ac8", 0.0035)
    line("hall/map/river", [(-0.24, 0.39), (-0.22, 0.15), (-0.23, 0.0), (-0.25, -0.2), (-0.24, -0.39)], 0.005, "#6a9ac8", 0.0035)
    blob("hall/map/lake", 0.03, -0.24, -0.22, (0.8, 1.6), "#6a9ac8", 0.0035)
    blob("hall/map/lake", 0.03, 0.17, -0.14, (1.4, 0.8), "#6a9ac8", 0.0035)
    text("hall/map/title", "BERLIN", (x + 0.007, y - 0.24, z + 0.33), 0.05, "paint:#2a2a3a", rot=(90, 0, 90))
    for u, w, colour in [(-0.06, 0.06, "#2a6ad0"), (0.04, -0.04, "#f2f2f2"), (-0.12, -0.1, "#3aa040")]:
        pin("hall/map/pins", at(u, w), colour)
    # the racecourse out east, its oval track circled in red with the pin pushed in hard
    u, w = 0.19, 0.09
    blob("hall/map/detail", 0.045, u, w, (1.0, 1.0), "#b6cf9c", 0.002)
    ring("hall/map/detail/track", 0.02, 0.0025, at(u, w, 0.004), "paint:#a07850", rot=(0, 90, 0))
    ring("hall/map/detail/circle", 0.038, 0.0028, at(u, w, 0.005), "paint:#d01c3a", rot=(0, 90, 0))
    pin("hall/map/detail/pin", at(u + 0.004, w + 0.004), "#d01c3a", depth=0.004)
    text("hall/map/detail/name", "Hoppegarten", (x + 0.007, y + u - 0.045, z + w - 0.058), 0.014, "paint:#2a2a3a", rot=(90, 0, 90))


def pin(name, at, colour, depth=0.012):
    """A map pin: a round head on a short needle; the deeper it is pushed, the closer the head sits."""
    x, y, z = at
    cylinder(name + "/needle", 0.0012, depth, (x, y, z), "metal:#b0b0b0", rot=(0, 90, 0))
    ball(name, 0.008, (x + depth + 0.006, y, z), "plastic:" + colour)


def sideboard():
    """The sideboard on the east wall; the scissors and the earring sit where the overlay patches go."""
    x0, x1, y0, y1 = 4.75, 5.2, 9.3, 10.5
    box("hall/sideboard", (x1 - x0, y1 - y0, 0.72), ((x0 + x1) / 2, (y0 + y1) / 2, 0.1), WALNUT, bevel=0.01)
    box("hall/sideboard/top", (x1 - x0 + 0.02, y1 - y0 + 0.02, 0.03), ((x0 + x1) / 2, (y0 + y1) / 2, TOP_Z - 0.03), OAK, bevel=0.008)
    for k in range(3):
        y = y0 + 0.2 + k * 0.4
        box("hall/sideboard/door", (0.02, 0.38, 0.62), (x0 - 0.005, y, 0.15), OAK, bevel=0.006)
        cylinder("hall/sideboard/knob", 0.012, 0.02, (x0 - 0.02, y, 0.62), "metal:#c8a86a", rot=(0, -90, 0))
    for y in (y0 + 0.05, y1 - 0.05):
        for x in (x0 + 0.05, x1 - 0.05):
            cylinder("hall/sideboard/foot", 0.02, 0.1, (x, y, 0), "wood:#3a2418")

    def on_top(u, v):
        """The point of the top under (u, v) of the sideboard photo: the layout follows the photo."""
        origin, direction = ray("hall_sideboard", u, v)
        return origin + direction * ((TOP_Z - origin.z) / direction.z)

    def put(u, v, lift=0.0):
        p = on_top(u, v)
        if not (x0 < p.x < x1 and y0 < p.y < y1):
            raise ValueError(f"({u}, {v}) of the sideboard photo is off the top")
        return (p.x, p.y, TOP_Z + lift)

    # handles on the left, blades pointing right under the earring: clear of the back exit and of the earring's patch
    sc = on_top(0.25, 0.895)
    scissors(sc.x, sc.y, TOP_Z, -80)
    earring("hall/earring_real", put(0.377, 0.785, 0.004))
    # the rest of the top, back row to front row; nothing but the earring enters its patch rectangle
    x, y, z = put(0.8, 0.5)
    box("hall/box", (0.12, 0.15, 0.08), (x, y, z), "wood:#c89a5a", bevel=0.01, rot=(0, 0, 8))
    box("hall/box/lid", (0.13, 0.16, 0.014), (x, y, z + 0.08), "wood:#a87a4a", bevel=0.006, rot=(0, 0, 8))
    x, y, z = put(0.56, 0.53)
    box("hall/frame", (0.02, 0.15, 0.2), (x, y, z), "wood:#8a5a2a", bevel=0.006)
    card("hall/frame/photo", (0.12, 0.16), (x - 0.0125, y, z + 0.1), "paper:#6a8ab0", rot=(90, 0, 90))
    for k, colour in enumerate(["#e8c8a0", "#3a5a3a"]):
        ball("hall/frame/photo/figure", 0.022, (x - 0.016, y - 0.03 + 0.06 * k, z + 0.09 + 0.02 * k), "paint:" + colour, scale=(0.1, 1, 1.6))
    tree(put(0.2, 0.5))
    x, y, z = put(0.93, 0.6)
    polygon_slab("hall/rabbit", [(0, 0), (0.06, 0), (0.07, 0.04), (0.045, 0.07), (0.04, 0.12), (0.03, 0.075), (0.015, 0.07), (0.0, 0.04)], 0.03, (x, y, z), "ceramic:#f0ece4", rot=(90, 0, -90))
    x, y, z = put(0.1, 0.66)
    lathe("hall/bowl", [(0.0, 0), (0.035, 0), (0.075, 0.04), (0.07, 0.045), (0.0, 0.01)], (x, y, z), "ceramic:#3a7a8a")
    for k in range(2):
        ring("hall/hoops", 0.02, 0.0025, (x + 0.01 * k, y + 0.015 * k, z + 0.025 + 0.006 * k), "metal:#e0c060", rot=(30, 10 * k, 0))
    glasses(put(0.64, 0.765))
    x, y, z = put(0.85, 0.79)
    cylinder("hall/thread", 0.016, 0.032, (x, y, z), "fabric:#8a2a5a")
    cylinder("hall/thread/cap", 0.02, 0.004, (x, y, z + 0.032), "wood:#c8a070")
    cylinder("hall/thread/cap", 0.02, 0.004, (x, y, z), "wood:#c8a070")
    x, y, z = put(0.97, 0.8)
    box("hall/punch", (0.12, 0.07, 0.05), (x, y, z), "metal:#4a4a52", bevel=0.01)
    x, y, z = put(0.74, 0.85)
    # a jam-jar lid turned up as a tray for change and a button
    lathe("hall/lid", [(0.0, 0), (0.04, 0), (0.041, 0.012), (0.036, 0.012), (0.035, 0.003), (0.0, 0.003)], (x, y, z), "metal:#d84a5a")
    for k, (dx, dy) in enumerate(((-0.012, 0.006), (0.01, -0.008))):
        cylinder("hall/lid/coin", 0.0115, 0.002, (x + dx, y + dy, z + 0.003 + 0.002 * k), "metal:#c8a050")
    cylinder("hall/lid/button", 0.008, 0.003, (x + 0.006, y + 0.014, z + 0.003), "plastic:#3a5ab0")
    x, y, z = put(0.88, 0.9)
    box("hall/bb", (0.025, 0.08, 0.02), (x, y, z), "plastic:#f4d8c8", bevel=0.008, rot=(0, 0, 15))
    x, y, z = put(0.6, 0.86)
    polygon_slab("hall/zigzag", [(0, 0), (0.015, 0.02), (0.03, 0), (0.045, 0.02), (0.06, 0), (0.075, 0.02), (0.075, 0.032), (0.06, 0.012), (0.045, 0.032), (0.03, 0.012), (0.015, 0.032), (0.0, 0.012)], 0.005, (x, y, z), "plastic:#e8b020", rot=(0, 0, 60))
    a, b = put(0.99, 0.84, 0.005), put(0.9, 0.96, 0.005)
    # the cable runs off the front edge, out of the photo
    edge = on_top(0.98, 1.02)
    c = (edge.x, edge.y, TOP_Z + 0.005)
    tube("hall/cables", [a, b, c, (c[0] - 0.1, c[1], c[2] - 0.3)], 0.004, "plastic:#1a1a1a")
    # dropped on the way in, at the ends of the top the sideboard photo leaves out
    post((4.97, 9.43, TOP_Z))
    keys((4.86, 10.38, TOP_Z))
    card("hall/sideboard/poster", (0.7, 0.5), (5.185, 9.9, 1.3), "paper:#d8c8a8", rot=(90, 0, 90))
    for k, colour in enumerate(["#c84a3a", "#e8a030", "#3a6a8a"]):
        card("hall/sideboard/poster/stripe", (0.6, 0.06), (5.18, 9.9, 1.17 + 0.1 * k), "paper:" + colour, rot=(90, 0, 90))


def post(at):
    """Today's post, fanned where it was dropped: three envelopes and a folded flyer."""
    x, y, z = at
    for k, (colour, turn) in enumerate([("#f4f0e6", 8), ("#e8d8b8", -14), ("#dce6f0", 27)]):
        card("hall/sideboard/post", (0.22, 0.11), (x + 0.01 * k, y + 0.015 * k, z + 0.002 + 0.002 * k), "paper:" + colour, rot=(0, 0, turn), thickness=0.0015)
    card("hall/sideboard/post/window", (0.09, 0.035), (x + 0.03, y + 0.045, z + 0.0075), "paper:#fbfbfb", rot=(0, 0, 27), thickness=0.0005)
    card("hall/sideboard/post/flyer", (0.15, 0.21), (x - 0.04, y - 0.03, z + 0.001), "paper:#e85a3a", rot=(0, 0, -5), thickness=0.0012)


def keys(at):
    """A key ring with two keys and a fob, thrown down by the door's owner."""
    x, y, z = at
    ring("hall/sideboard/keys", 0.014, 0.0015, (x, y, z + 0.002), "metal:#c8c8c8")
    bit = [(0, -0.006), (0.045, -0.004), (0.05, 0.0), (0.045, 0.004), (0.04, 0.004), (0.035, 0.007), (0.03, 0.004), (0, 0.006)]
    for turn in (20, 75):
        a = math.radians(turn)
        polygon_slab("hall/sideboard/keys/key", bit, 0.002, (x + 0.012 * math.cos(a), y + 0.012 * math.sin(a), z + 0.001), "metal:#d8c070", rot=(0, 0, turn))
        cylinder("hall/sideboard/keys/bow", 0.011, 0.003, (x + 0.016 * math.cos(a), y + 0.016 * math.sin(a), z + 0.001), "metal:#d8c070")
    box("hall/sideboard/keys/fob", (0.03, 0.02, 0.008), (x - 0.025, y - 0.012, z), "rubber:#2a6ab0", bevel=0.004, rot=(0, 0, -30))


def charger(at):
    """A phone charger left on the chest of drawers, its cable hanging down the back to the socket."""
    x, y, z = at
    box("hall/drawers/charger", (0.045, 0.045, 0.028), (x, y, z), "plastic:#f4f2ec", bevel=0.006, rot=(0, 0, 25))
    tube("hall/drawers/charger/cable", [(x + 0.02, y + 0.01, z + 0.01), (x + 0.07, y + 0.06, z + 0.003), (x + 0.02, y + 0.14, z + 0.003), (x - 0.06, y + 0.1, z + 0.003), (x - 0.1, y + 0.16, z + 0.003), (x - 0.13, y + 0.2, z - 0.1), (x - 0.13, y + 0.22, z - 0.4)], 0.0025, "plastic:#f4f2ec")


def scissors(x, y, z, angle):
    """Closed scissors lying flat, pivot at (x, y), blades pointing along `angle` degrees."""
    a = math.radians(angle)

    def at(along, across, lift):
        return (x + along * math.cos(a) - across * math.sin(a), y + along * math.sin(a) + across * math.cos(a), z + lift)

    blade = [(0, -0.006), (0.1, -0.002), (0.1, 0.002), (0, 0.008)]
    polygon_slab("hall/scissors", blade, 0.003, at(0, 0, 0), "metal:#d8dadc", rot=(0, 0, angle + 4))
    polygon_slab("hall/scissors/blade", blade, 0.003, at(0, 0, 0.003), "metal:#c8cacc", rot=(0, 0, angle - 4))
    for across in (0.014, -0.014):
        ring("hall/scissors/handle", 0.02, 0.006, at(-0.035, across, 0.006), "plastic:#e23a2a")
        shank = [(-0.018, across * 0.7 - 0.004), (0.0, -0.004), (0.0, 0.004), (-0.018, across * 0.7 + 0.004)]
        polygon_slab("hall/scissors/shank", shank, 0.004, at(0, 0, 0.002), "plastic:#e23a2a", rot=(0, 0, angle))
    cylinder("hall/scissors/pivot", 0.004, 0.008, at(0, 0, 0), "metal:#888888")


def earring(name, at):
    x, y, z = at
    ring(name, 0.009, 0.0018, (x, y, z), "metal:#e2c060", rot=(90, 0, 30))
    ball(name + "/stone", 0.0055, (x + 0.003, y - 0.003, z - 0.002), "ceramic:#3a8ad0")
    tube(name + "/hook", [(x, y, z + 0.009), (x - 0.004, y + 0.003, z + 0.016), (x - 0.009, y + 0.006, z + 0.01)], 0.0009, "metal:#e2c060")


def glasses(at):
    x, y, z = at
    for dy in (-0.032, 0.032):
        ring("hall/glasses", 0.024, 0.0025, (x, y + dy, z + 0.026), "plastic:#2a1a12", rot=(80, 0, 90))
        cylinder("hall/glasses/lens", 0.023, 0.001, (x, y + dy, z + 0.026), "glass:#e0ecf0", rot=(0, 80, 0))
    tube("hall/glasses/bridge", [(x, y - 0.009, z + 0.03), (x, y, z + 0.034), (x, y + 0.009, z + 0.03)], 0.002, "plastic:#2a1a12")
    for dy in (-0.055, 0.055):
        tube("hall/glasses/arm", [(x, y + dy, z + 0.026), (x + 0.06, y + dy * 0.95, z + 0.01), (x + 0.11, y + dy * 0.9, z + 0.004)], 0.0018, "plastic:#2a1a12")


def tree(at):
    x, y, z = at
    cylinder("hall/tree", 0.05, 0.01, (x, y, z), "metal:#c8a050")
    cylinder("hall/tree/trunk", 0.005, 0.2, (x, y, z + 0.01), "metal:#c8a050")
    for k in range(5):
        a = math.radians(k * 72)
        h = z + 0.09 + 0.025 * k
        tube("hall/tree/branch", [(x, y, h), (x + 0.04 * math.cos(a), y + 0.04 * math.sin(a), h + 0.04), (x + 0.07 * math.cos(a), y + 0.07 * math.sin(a), h + 0.05)], 0.0025, "metal:#c8a050")
        ball("hall/tree/charm", 0.007, (x + 0.07 * math.cos(a), y + 0.07 * math.sin(a), h + 0.035), "ceramic:#d84a8a" if k % 2 else "ceramic:#4ab0c8")


def turntable_corner():
    x0, x1, y0, y1 = 4.55, 5.2, 11.0, 11.95
    # an open shelf unit: top, bottom, sides, a middle board and a back
    white = "paint:#e8e2d6"
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    box("hall/turntable_cabinet", (x1 - x0, y1 - y0, 0.03), (cx, cy, 0.62), white, bevel=0.006)
    box("hall/turntable_cabinet/bottom", (x1 - x0, y1 - y0, 0.03), (cx, cy, 0.05), white, bevel=0.006)
    box("hall/turntable_cabinet/board", (x1 - x0, 0.02, 0.57), (cx, cy, 0.06), white, bevel=0.0)
    for y in (y0 + 0.015, y1 - 0.015):
        box("hall/turntable_cabinet/side", (x1 - x0, 0.03, 0.62), (cx, y, 0.03), white, bevel=0.006)
    box("hall/turntable_cabinet/back", (0.02, y1 - y0, 0.58), (x1 - 0.02, cy, 0.05), "paint:#3a3a3a", bevel=0.0)
    for k in range(14):
        box("hall/turntable_cabinet/record", (0.3, 0.006, 0.3), (x0 + 0.2, y0 + 0.08 + k * 0.025, 0.12), "paper:" + ["#2a2a2a", "#c84a2a", "#e8d8a0", "#2a5a8a"][k % 4], bevel=0.0)
    box("hall/switch_console", (0.1, 0.24, 0.05), (x0 + 0.08, y0 + 0.72, 0.13), "plastic:#2a2a2e", bevel=0.008)
    box("hall/switch_console/joy", (0.1, 0.04, 0.05), (x0 + 0.08, y0 + 0.58, 0.13), "plastic:#e83a3a", bevel=0.01)
    box("hall/switch_console/joy", (0.1, 0.04, 0.05), (x0 + 0.08, y0 + 0.86, 0.13), "plastic:#3a9ae8", bevel=0.01)
    box("hall/turntable", (0.36, 0.46, 0.1), (x0 + 0.3, 11.42, 0.65), "wood:#4a3020", bevel=0.01)
    cylinder("hall/turntable/platter", 0.15, 0.015, (x0 + 0.3, 11.4, 0.75), "metal:#b0b0b0", segments=48)
    cylinder("hall/record", 0.148, 0.004, (x0 + 0.3, 11.4, 0.766), "plastic:#111111", segments=48)
    cylinder("hall/record/label", 0.045, 0.001, (x0 + 0.3, 11.4, 0.77), "paper:#e84a3a", segments=32)
    tube("hall/turntable/arm", [(x0 + 0.45, 11.6, 0.8), (x0 + 0.4, 11.45, 0.79), (x0 + 0.33, 11.36, 0.78)], 0.004, "metal:#c8c8c8")
    box("hall/record/sleeve", (0.31, 0.008, 0.31), (x0 + 0.45, 11.9, 0.65), "paper:#2a6ab0", bevel=0.0, rot=(-10, 0, 0))
    lathe("hall/glass", [(0.0, 0), (0.03, 0), (0.034, 0.11), (0.0, 0.11)], (x0 + 0.13, 11.1, 0.65), "glass:#d8e8f0")
    robot((x0 + 0.2, 11.78, 0.65))
    box("hall/socket", (0.08, 0.012, 0.08), (4.72, 11.94, 0.82), "plastic:#f4f2ec", bevel=0.006)
    # the upright vacuum cleaner in the corner beside the cabinet
    box("hall/dyson", (0.2, 0.26, 0.1), (x0 - 0.15, y1 - 0.05, 0.0), "plastic:#7a4ab0", bevel=0.03)
    cylinder("hall/dyson/body", 0.07, 0.3, (x0 - 0.15, y1 - 0.06, 0.12), "plastic:#c8c8d0")
    cylinder("hall/dyson/bin", 0.065, 0.2, (x0 - 0.15, y1 - 0.06, 0.42), "glass:#d8b0f0")
    tube("hall/dyson/wand", [(x0 - 0.15, y1 - 0.06, 0.62), (x0 - 0.14, y1 - 0.04, 1.1)], 0.02, "plastic:#8a5ac8")
    box("hall/dyson/grip", (0.05, 0.05, 0.14), (x0 - 0.14, y1 - 0.04, 1.08), "plastic:#3a3a3a", bevel=0.02)


def robot(at):
    x, y, z = at
    box("hall/robot", (0.08, 0.1, 0.12), (x, y, z + 0.06), "metal:#a8b8c8", bevel=0.01)
    box("hall/robot/head", (0.07, 0.08, 0.06), (x, y, z + 0.185), "metal:#c8d0d8", bevel=0.01)
    for dy in (-0.02, 0.02):
        ball("hall/robot/eye", 0.01, (x - 0.035, y + dy, z + 0.215), "glow:#3ad0ff")
        box("hall/robot/leg", (0.03, 0.03, 0.06), (x, y + dy * 1.5, z), "metal:#8a9aa8", bevel=0.005)
    for dy in (-0.06, 0.06):
        box("hall/robot/arm", (0.025, 0.02, 0.09), (x, y + dy, z + 0.07), "metal:#8a9aa8", bevel=0.005)
    cylinder("hall/robot/antenna", 0.003, 0.04, (x, y, z + 0.245), "metal:#444444")
    ball("hall/robot/antenna_tip", 0.008, (x, y, z + 0.29), "plastic:#e83a3a")
