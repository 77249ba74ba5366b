"""The living room: sofa where the case begins, the wendel stool, the television on its stand."""
import math

import bpy
from mathutils import Vector

import living_soft
from cameras import ray
from kit import ball, box, card, cylinder, lathe, polygon_slab, ring, tube, wall
from rooms.shell import door, room, text, window
from soft import drape

OAK = "wood:#9a6a40"
WALNUT = "wood:#5e3c22"


def build(views):
    room("living", (0, 0), (4.6, 5.5), floor="floor:#a77848", wallpaper="wallpaper:#d9cfbd")
    wall("living/wall", (0, 0), (4.6, 0), 2.6, "wallpaper:#d9cfbd", holes=[(1.4, 0.8, 1.4, 1.5)])
    wall("living/wall", (0, 0), (0, 5.5), 2.6, "wallpaper:#d9cfbd", holes=[(1.8, 0.85, 1.6, 1.45)])
    wall("living/wall", (4.6, 0), (4.6, 5.5), 2.6, "wallpaper:#d9cfbd")
    wall("living/wall", (0, 5.5), (4.6, 5.5), 2.6, "wallpaper:#d9cfbd", holes=[(0.3, 0, 0.82, 2.05), (3.3, 0, 0.82, 2.05)])
    window("living/window_s", (2.1, 0.0), 1.4, 0.8, 1.5, facing=1)
    window("living/window_w", (0.0, 2.6), 1.6, 0.85, 1.45, facing=1, along_y=True, sky=False)
    # evening sky behind the west window, kept narrow so it does not stand in the kitchen window's view
    box("living/window_w/outside", (0.02, 4.0, 5.0), (-3.0, 3.4, -1.0), "sky:#c9b79a", bevel=0.0)
    door("living/door_kitchen", (0.71, 5.5), 0.82, swing=-70)
    door("living/door_hall", (3.71, 5.5), 0.82, swing=70)
    switch("living/switch", (3.05, 5.44, 1.05))

    sofa()
    stool("living/wendel", (2.05, 3.75), 1.0, rot=-25)
    coffee_table()
    cabinet()
    television(views)
    clutter()
    lived_in()


def switch(name, at):
    box(name, (0.085, 0.012, 0.085), at, "plastic:#f2efe8", bevel=0.006, origin="centre")
    box(name + "/rocker", (0.05, 0.012, 0.05), (at[0], at[1] - 0.008, at[2]), "plastic:#fbfaf6", bevel=0.006, origin="centre")


def sofa():
    fabric = "fabric:#56697a"
    x0, x1, y = 1.25, 3.15, 5.45
    living_soft.sofa(x0, x1, y, fabric)
    for x in (x0 + 0.08, x1 - 0.08):
        for yy in (y - 0.08, y - 0.82):
            cylinder("living/sofa/foot", 0.025, 0.12, (x, yy, 0), WALNUT, top=0.018)
    living_soft.pillows(x0, x1, y)
    living_soft.blanket(x1, y)
    jeans((x0 + 0.22, y - 0.62))


def jeans(at):
    """Thrown over the left arm: the seat over the top, the legs down its front to the floor."""
    denim = "fabric:#34507a"
    x, y = at
    drape("living/jeans", (0.22, 0.36), (x - 0.12, y + 0.02, 0.645), denim, 0.1, hang=(True, True, False, False), thickness=0.02, wrinkle=0.01, seed=4)
    tube("living/jeans/leg", [(x - 0.06, y - 0.14, 0.64), (x - 0.09, y - 0.24, 0.6), (x - 0.12, y - 0.33, 0.38), (x - 0.15, y - 0.38, 0.08)], 0.065, denim)
    tube("living/jeans/leg", [(x - 0.16, y - 0.14, 0.64), (x - 0.17, y - 0.26, 0.52), (x - 0.1, y - 0.42, 0.06), (x + 0.04, y - 0.5, 0.03)], 0.065, denim)


def stool(name, at, scale, rot=0, base=0.0):
    """The wendel: a carved wooden stool in the shape of a long-necked animal on four legs."""
    s = scale
    x, y = at
    a = math.radians(rot)
    ax, ay = math.cos(a), math.sin(a)

    def p(dx, dy, z):
        return (x + (dx * ax - dy * ay) * s, y + (dx * ay + dy * ax) * s, base + z * s)

    wood = "wood:#b07a45"
    ball(name, 0.24 * s, p(0, 0, 0.34), wood, scale=(1.45, 0.8, 0.42), rot=(0, 0, rot))
    box(name + "/seat", (0.5 * s, 0.3 * s, 0.03 * s), p(0, 0, 0.4), "fabric:#7a3b2a", bevel=0.01 * s, rot=(0, 0, rot))
    for dx in (-0.22, 0.22):
        for dy in (-0.1, 0.1):
            cylinder(name + "/leg", 0.03 * s, 0.32 * s, p(dx, dy, 0), wood, top=0.022 * s, rot=(dy * 60, -dx * 40, 0))
    tube(name + "/neck", [p(0.3, 0, 0.36), p(0.42, 0, 0.48), p(0.46, 0, 0.6)], 0.045 * s, wood)
    ball(name + "/head", 0.075 * s, p(0.5, 0, 0.64), wood, scale=(1.5, 0.9, 0.9), rot=(0, 0, rot))
    for dy in (-0.04, 0.04):
        cylinder(name + "/ear", 0.018 * s, 0.08 * s, p(0.47, dy, 0.68), wood, top=0.004 * s, rot=(0, -20, 0))
    ball(name + "/eye", 0.012 * s, p(0.6, 0.05, 0.66), "plastic:#1b1510")
    ball(name + "/eye", 0.012 * s, p(0.6, -0.05, 0.66), "plastic:#1b1510")
    tube(name + "/tail", [p(-0.33, 0, 0.36), p(-0.42, 0, 0.3), p(-0.47, 0.03, 0.2)], 0.018 * s, wood)


def coffee_table():
    box("living/coffee_table", (1.0, 0.55, 0.04), (2.35, 4.2, 0.38), OAK, bevel=0.01)
    for dx in (-0.45, 0.45):
        for dy in (-0.23, 0.23):
            cylinder("living/coffee_table/leg", 0.022, 0.38, (2.35 + dx, 4.2 + dy, 0), WALNUT)
    lathe("living/coffee_table/mug", [(0.0, 0), (0.038, 0), (0.04, 0.09), (0.036, 0.095), (0.0, 0.095)], (2.1, 4.1, 0.42), "ceramic:#e8e2d2")
    box("living/coffee_table/book", (0.22, 0.16, 0.03), (2.55, 4.25, 0.42), "paper:#8b2e2a", rot=(0, 0, 12))
    box("living/coffee_table/book", (0.2, 0.15, 0.025), (2.56, 4.24, 0.45), "paper:#2f5d50", rot=(0, 0, 5))
    box("living/coffee_table/remote", (0.05, 0.17, 0.02), (2.3, 4.3, 0.42), "plastic:#222222", rot=(0, 0, -30))
    living_soft.rug((2.6, 2.9), (2.3, 3.45))


def cabinet():
    x, y = 4.32, 4.75
    box("living/cabinet", (0.5, 1.2, 0.62), (x, y, 0.06), WALNUT, bevel=0.012)
    for dy in (-0.3, 0.3):
        box("living/cabinet/door", (0.01, 0.56, 0.5), (x - 0.25, y + dy, 0.12), OAK, bevel=0.004)
        cylinder("living/cabinet/knob", 0.012, 0.025, (x - 0.265, y + dy * 0.2, 0.4), "metal:#c8a86a", rot=(0, -90, 0))
    for dy in (-0.5, 0.5):
        box("living/cabinet/foot", (0.4, 0.04, 0.06), (x, y + dy, 0), WALNUT, bevel=0.005)
    # the air monitor: a white box with its clock display
    box("living/air", (0.1, 0.16, 0.1), (4.34, 5.02, 0.68), "plastic:#eeeeea", bevel=0.012, rot=(0, 0, 35))
    box("living/air/display", (0.012, 0.11, 0.05), (4.29, 4.99, 0.705), "glow:#0c1418", bevel=0.002, rot=(0, 0, 35))
    text("living/air/display/digits", "17:02", (4.281, 4.978, 0.716), 0.026, "glow:#7fe0c0", rot=(90, 0, 35 - 90))
    stool("living/small_wendel", (4.34, 4.45), 0.3, rot=200, base=0.68)
    stool("living/wendel2", (4.46, 4.88), 0.12, rot=200, base=0.68)
    lathe("living/cabinet/vase", [(0.0, 0), (0.05, 0), (0.07, 0.1), (0.035, 0.22), (0.04, 0.25), (0.0, 0.25)], (4.36, 5.25, 0.68), "ceramic:#3f6f7a")
    for k in range(3):
        tube("living/cabinet/twig", [(4.36, 5.25, 0.9), (4.36 + 0.05 * (k - 1), 5.25 + 0.03 * k, 1.1), (4.36 + 0.1 * (k - 1), 5.22, 1.25)], 0.004, "wood:#4a3020")


# a 50-inch set: the screen's height fixes how far from the camera it must stand to fill the quad
SCREEN_HEIGHT = 0.68
# the overlay's quad in the living-room photo; its top and bottom edges meet at the vanishing point
TV_QUAD = [(0.797, 0.33), (1.36, 0.216), (1.36, 0.546), (0.797, 0.524)]
TV_VANISHING = (-0.006, 0.4926)


def television(views):
    """The set stands where the photo needs it: its screen corners land exactly on the overlay's quad."""
    origin, _ = ray("living", 0.5, 0.5)
    vanishing = ray("living", *TV_VANISHING)[1]
    along = Vector((vanishing.x, vanishing.y, 0)).normalized()
    normal = Vector((-along.y, along.x, 0))
    # any plane of that direction gives the quad's shape; scaling it about the camera keeps the picture
    first = origin + ray("living", *TV_QUAD[3])[1]

    def on_plane(u, v):
        o, d = ray("living", u, v)
        return o + d * ((first - o).dot(normal) / d.dot(normal))

    unit = [on_plane(u, v) for u, v in TV_QUAD]
    scale = SCREEN_HEIGHT / (unit[0] - unit[3]).length
    corners = [origin + (c - origin) * scale for c in unit]
    centre = sum(corners, Vector()) / 4
    width = (corners[0] - corners[1]).length
    facing = normal if normal.dot(origin - centre) > 0 else -normal
    yaw = math.degrees(math.atan2(along.y, along.x))
    # a slab stood up by +90 degrees about x faces local -y, which a turn by yaw makes -normal
    front = 1 if facing.dot(normal) > 0 else -1

    def at(forward, up=0.0, side=0.0):
        return centre + facing * forward + Vector((0, 0, up)) + along * side

    box("living/tv", (width, 0.012, SCREEN_HEIGHT), at(0.0), "metal:#16181b", bevel=0.0, rot=(0, 0, yaw), origin="centre")
    box("living/tv/bezel", (width + 0.024, 0.02, SCREEN_HEIGHT + 0.024), at(-0.006), "plastic:#141416", bevel=0.004, rot=(0, 0, yaw), origin="centre")
    box("living/tv/back", (width - 0.3, 0.05, SCREEN_HEIGHT - 0.2), at(-0.045, -0.04), "plastic:#1c1c1f", bevel=0.02, rot=(0, 0, yaw), origin="centre")
    # the evening window, faintly mirrored in the dark glass
    half_w, half_h = width / 2, SCREEN_HEIGHT / 2
    band = [(-0.16 * half_w, -half_h), (0.06 * half_w, -half_h), (0.5 * half_w, half_h), (0.28 * half_w, half_h)]
    # the slab is extruded into the screen, so it starts just in front of the glass
    polygon_slab("living/tv/glare", band, 0.001, at(0.0075), "pane:#1d2126", rot=(90 * front, 0, yaw))
    # a floor stand: a post behind each end of the set, on a foot that reaches out under the screen
    for side in (-1, 1):
        post = at(-0.1, 0.0, side * (width / 2 - 0.2))
        base = Vector((post.x, post.y, 0))
        cylinder("living/tv/stand", 0.022, centre.z + 0.1, base, "metal:#2b2b2e")
        box("living/tv/stand/foot", (0.06, 0.5, 0.025), base + facing * 0.1, "metal:#2b2b2e", bevel=0.008, rot=(0, 0, yaw))
        box("living/tv/stand/mount", (0.06, 0.06, 0.3), post, "metal:#2b2b2e", bevel=0.008, rot=(0, 0, yaw), origin="centre")
    box("living/tv/stand/bar", (width - 0.36, 0.04, 0.05), at(-0.1, -0.2), "metal:#2b2b2e", bevel=0.008, rot=(0, 0, yaw), origin="centre")
    tv_cables(at(-0.12, -0.25, width / 2 - 0.2), facing, along)


# a power strip on the floor at the sideboard's end: the set and the phone charger are plugged in here
POWER_STRIP = (4.32, 4.02)


def tv_cables(top, facing, along):
    """Power and aerial leads from the set's back down the visible post and over the floor to the
    power strip at the sideboard."""
    strip = Vector((POWER_STRIP[0] - 0.16, POWER_STRIP[1], 0.0))
    for k, colour in enumerate(("rubber:#161616", "rubber:#2a2a2a")):
        side = along * (0.012 * (2 * k - 1))
        ground = Vector((top.x, top.y, 0)) + side
        mid = ground.lerp(strip, 0.5) - facing * 0.1 + Vector((0, 0, 0.006))
        points = [top + side, ground + Vector((0, 0, top.z * 0.5)), ground + Vector((0, 0, 0.05)),
                  ground.lerp(mid, 0.3) + Vector((0, 0, 0.006)), mid, strip + side + Vector((-0.08, 0, 0.006)), strip + side + Vector((0, 0, 0.02))]
        tube("living/cables/tv", [tuple(p) for p in points], 0.0045, colour)


def clutter():
    # floor lamp in the corner by the window, a plant, shelves with books, a picture over the sofa
    cylinder("living/floor_lamp/base", 0.14, 0.03, (0.35, 4.9, 0), "metal:#2d2d2d")
    cylinder("living/floor_lamp/pole", 0.014, 1.5, (0.35, 4.9, 0.03), "metal:#2d2d2d")
    lathe("living/floor_lamp/shade", [(0.2, 0), (0.13, 0.26), (0.0, 0.26)], (0.35, 4.9, 1.4), "fabric:#efe4cc")
    lathe("living/plant/pot", [(0.0, 0), (0.11, 0), (0.14, 0.3), (0.0, 0.3)], (0.9, 5.2, 0), "ceramic:#b65b3a")
    for k in range(9):
        a = k * 40
        tube("living/plant/leaf", [(0.9, 5.2, 0.28), (0.9 + 0.15 * math.cos(math.radians(a)), 5.2 + 0.15 * math.sin(math.radians(a)), 0.6 + 0.04 * (k % 3)), (0.9 + 0.32 * math.cos(math.radians(a)), 5.2 + 0.32 * math.sin(math.radians(a)), 0.5 + 0.1 * (k % 2))], 0.018, "leaf:#3f6b35")
    card("living/picture", (0.7, 0.5), (2.2, 5.44, 1.6), "paper:#c4b184")
    box("living/picture/frame", (0.76, 0.02, 0.56), (2.2, 5.45, 1.6), "wood:#2a1c12", bevel=0.004, origin="centre")
    for k, colour in enumerate(["#6d2f2a", "#294a5e", "#c9a24c", "#3e5b3a", "#7c6f64"]):
        card(f"living/picture/patch", (0.12 + 0.04 * (k % 2), 0.1 + 0.03 * k), (1.98 + k * 0.1, 5.43, 1.55 + 0.04 * (k % 3)), "paper:" + colour)
    box("living/shelf", (0.9, 0.25, 0.025), (2.2, 5.37, 2.0), OAK)
    for k in range(14):
        h = 0.2 + 0.05 * ((k * 7) % 3)
        colour = ["#7a2e2e", "#2e4a7a", "#d8c8a0", "#3a5a3a", "#8a6a3a", "#1e1e24"][k % 6]
        box("living/shelf/book", (0.035, 0.18, h), (1.82 + k * 0.045, 5.37, 2.025), "paper:" + colour, bevel=0.003)
    ball("living/ceiling_lamp", 0.18, (2.3, 2.8, 2.35), "glow:#fff1d8", scale=(1, 1, 0.6))
    box("living/toys/blocks", (0.06, 0.06, 0.06), (2.9, 3.6, 0.0), "plastic:#d23c3c", rot=(0, 0, 20))
    box("living/toys/blocks", (0.06, 0.06, 0.06), (2.96, 3.52, 0.0), "plastic:#3c7ad2", rot=(0, 0, 50))
    box("living/toys/blocks", (0.06, 0.06, 0.06), (2.93, 3.57, 0.06), "plastic:#e8c23a", rot=(0, 0, 5))
    ring("living/toys/hoop", 0.1, 0.01, (3.2, 3.3, 0.01), "plastic:#4ab07a")


def lived_in():
    """What a family leaves about on an ordinary afternoon, kept clear of everything worth clicking."""
    x, y = POWER_STRIP
    box("living/power_strip", (0.3, 0.06, 0.04), (x, y, 0.0), "plastic:#ecebe6", bevel=0.008, rot=(0, 0, 90))
    for k in range(2):
        box("living/power_strip/plug", (0.035, 0.045, 0.035), (x, y - 0.09 + 0.07 * k, 0.04), "plastic:#1c1c1c", bevel=0.006, rot=(0, 0, 90))
    # the phone charger, run from the strip over the rug to the coffee table, its end on the table top
    tube("living/charger", [(x - 0.04, y + 0.04, 0.06), (x - 0.15, y + 0.08, 0.005), (3.6, 4.2, 0.006), (3.2, 4.38, 0.02),
                            (2.92, 4.42, 0.2), (2.86, 4.38, 0.425), (2.74, 4.34, 0.427)], 0.0022, "plastic:#f4f4f0")
    box("living/charger/end", (0.03, 0.012, 0.008), (2.73, 4.34, 0.421), "plastic:#f4f4f0", bevel=0.002, rot=(0, 0, 15))
    # a tumbler with the last of some water, and the post nobody opened
    lathe("living/glass", [(0.0, 0), (0.032, 0), (0.036, 0.1), (0.033, 0.1), (0.029, 0.004), (0.0, 0.004)], (2.72, 4.06, 0.42), "glass:#dce8ec")
    lathe("living/glass/water", [(0.0, 0), (0.029, 0), (0.03, 0.025), (0.0, 0.025)], (2.72, 4.06, 0.424), "glass:#b9d3dc")
    for k, (colour, turn) in enumerate((("#f2ede2", 8), ("#e4dccb", -14), ("#d8e3ea", 27))):
        box("living/post", (0.22 - 0.02 * k, 0.11 + 0.01 * k, 0.003), (2.5 - 0.02 * k, 4.0 + 0.015 * k, 0.42 + 0.003 * k), "paper:" + colour, bevel=0.0, rot=(0, 0, turn))
    # felt slippers kicked off in front of the sofa
    for k, (dx, dy, turn) in enumerate(((0.0, 0.0, 160), (0.16, -0.05, 140))):
        px, py = 1.22 + dx, 3.3 + dy
        a = math.radians(turn)
        living_soft.rounded(box("living/slippers", (0.1, 0.27, 0.02), (px, py, 0.018), "rubber:#4a4038", bevel=0.009, rot=(0, 0, turn - 90)), 3)
        ball("living/slippers/upper", 0.065, (px + 0.05 * math.cos(a), py + 0.05 * math.sin(a), 0.035), "fabric:#7d756c", scale=(1.5, 0.85, 0.55), rot=(0, 0, turn))
    # a throw dragged off the sofa to the rug, spread out at one end and bunched at the other
    knit = "fabric:#3f5f6b"
    drape("living/throw", (0.22, 0.14), (1.08, 2.78, 0.1), knit, 0.09, hang=(True, True, True, True), thickness=0.012, wrinkle=0.02, seed=14, rot=(0, 0, 25), step=0.02)
    drape("living/throw", (0.34, 0.26), (1.3, 2.68, 0.025), knit, 0.0, hang=(False, False, False, False), thickness=0.012, wrinkle=0.03, seed=15, rot=(0, 0, -10), step=0.02)
