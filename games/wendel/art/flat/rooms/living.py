"""The living room: sofa where the case begins, the wendel stool, the television on its stand."""
import math

import bpy
from mathutils import Vector

from cameras import ray
from kit import ball, box, card, cylinder, lathe, ring, tube, wall
from rooms.shell import door, room, text, window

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


def switch(name, at):
    box(name, (0.085, 0.012, 0.085), at, "plastic:#f2efe8", bevel=0.006, origin="centre")
    box(name + "/rocker", (0.05, 0.012, 0.05), (at[0], at[1] - 0.008, at[2]), "plastic:#fbfaf6", bevel=0.006, origin="centre")


def sofa():
    fabric = "fabric:#56697a"
    x0, x1, y = 1.25, 3.15, 5.45
    box("living/sofa", (x1 - x0, 0.9, 0.22), ((x0 + x1) / 2, y - 0.45, 0.12), fabric, bevel=0.05)
    box("living/sofa/back", (x1 - x0, 0.22, 0.52), ((x0 + x1) / 2, y - 0.11, 0.34), fabric, bevel=0.08)
    for x in (x0 + 0.1, x1 - 0.1):
        box("living/sofa/arm", (0.2, 0.9, 0.36), (x, y - 0.45, 0.28), fabric, bevel=0.07)
    for k in range(2):
        cx = x0 + 0.2 + (k + 0.5) * (x1 - x0 - 0.4) / 2
        box("living/sofa/seat", ((x1 - x0 - 0.4) / 2 - 0.02, 0.66, 0.16), (cx, y - 0.55, 0.34), fabric, bevel=0.06)
    for x in (x0 + 0.08, x1 - 0.08):
        for yy in (y - 0.08, y - 0.82):
            cylinder("living/sofa/foot", 0.025, 0.12, (x, yy, 0), WALNUT, top=0.018)
    # the cushion the blister hides in, and its plainer twin
    box("living/cushion", (0.46, 0.16, 0.42), (x0 + 0.48, y - 0.3, 0.5), "fabric:#c98a3c", bevel=0.07, rot=(-12, 0, 8))
    box("living/sofa/cushion_b", (0.42, 0.15, 0.4), (x1 - 0.45, y - 0.3, 0.5), "fabric:#8c9a6a", bevel=0.07, rot=(-10, 0, -6))
    # a knitted throw over the back
    box("living/sofa/throw", (0.6, 0.3, 0.05), (x1 - 0.75, y - 0.2, 0.84), "fabric:#b8a48c", bevel=0.02, rot=(20, 0, 4))
    jeans((x0 + 0.22, y - 0.62))


def jeans(at):
    denim = "fabric:#34507a"
    x, y = at
    box("living/jeans", (0.4, 0.34, 0.05), (x + 0.14, y + 0.02, 0.42), denim, bevel=0.02, rot=(0, 0, 15))
    tube("living/jeans/leg", [(x - 0.02, y - 0.08, 0.47), (x - 0.12, y - 0.2, 0.55), (x - 0.16, y - 0.33, 0.38), (x - 0.15, y - 0.38, 0.08)], 0.07, denim)
    tube("living/jeans/leg", [(x + 0.08, y - 0.1, 0.47), (x + 0.02, y - 0.3, 0.42), (x + 0.08, y - 0.42, 0.06), (x + 0.22, y - 0.5, 0.03)], 0.07, denim)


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
    box("living/rug", (2.2, 1.6, 0.012), (2.3, 4.0, 0.0), "fabric:#8a4f3d", bevel=0.003)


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


def television(views):
    """Screen corners land exactly on the overlay's quad in the living-room photo."""
    quad = [(0.797, 0.33), (1.36, 0.216), (1.36, 0.546), (0.797, 0.524)]
    vanishing = ray("living", -0.006, 0.4926)[1]
    origin, first = ray("living", *quad[3])
    bottom_left = origin + first * 2.35
    along = Vector((vanishing.x, vanishing.y, 0)).normalized()
    normal = Vector((-along.y, along.x, 0))
    if normal.dot(origin - bottom_left) < 0:
        normal = -normal

    def on_plane(u, v):
        o, d = ray("living", u, v)
        t = (bottom_left - o).dot(normal) / d.dot(normal)
        return o + d * t

    corners = [on_plane(u, v) for u, v in quad]
    centre = sum(corners, Vector()) / 4
    width = (corners[0] - corners[1]).length
    height = (corners[0] - corners[3]).length
    yaw = math.degrees(math.atan2(along.y, along.x))
    box("living/tv", (width, 0.012, height), centre + normal * 0.006, "ceramic:#07090b", bevel=0.0, rot=(0, 0, yaw), origin="centre")
    box("living/tv/bezel", (width + 0.03, 0.04, height + 0.03), centre - normal * 0.014, "plastic:#151515", bevel=0.006, rot=(0, 0, yaw), origin="centre")
    foot = Vector((centre.x, centre.y, 0)) - normal * 0.12
    cylinder("living/tv/pole", 0.03, centre.z, foot, "metal:#2a2a2a")
    cylinder("living/tv/base", 0.26, 0.025, foot, "metal:#2a2a2a", segments=40)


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
