"""The daughter's bedroom: desk under the calendar, the bed with her drawings above it, the nightstand,
the mirror with the jeans over it."""
import math

from cameras import ray
from kit import ball, box, card, cylinder, lathe, polygon_slab, ring, tube, wall
from rooms.shell import room, text, window
from soft import crumpled, cushion, curtain, drape

WALL = "wallpaper:#d8dcc8"
BIRTHDAY = (0.27, 0.2682)
MIRROR_Y = 15.07


def build(views):
    room("bedroom", (1.0, 12.05), (4.2, 3.95), floor="floor:#b08a5a", wallpaper=WALL)
    wall("bedroom/wall", (1.0, 12.0), (1.0, 16.0), 2.6, WALL)
    # the wall the bed stands against, with her drawings over it
    wall("bedroom/wall", (5.2, 12.0), (5.2, 16.0), 2.6, WALL)
    wall("bedroom/wall", (1.0, 16.0), (5.25, 16.0), 2.6, WALL, holes=[(1.6, 0.9, 0.95, 1.4)])
    window("bedroom/window", (2.6, 16.0), 0.95, 0.9, 1.4, facing=-1)
    curtain("bedroom/window/curtain", 0.16, 1.9, (2.53, 15.9, 2.45), "fabric:#e8d0d8", pleats=2, depth=0.02, seed=3)
    curtain("bedroom/window/curtain", 0.3, 1.9, (3.7, 15.9, 2.45), "fabric:#e8d0d8", pleats=3, depth=0.025, seed=4)
    desk()
    calendar()
    bed()
    nightstand()
    rest()


def _on_wall(view, u, v, wall_y=15.945):
    origin, direction = ray(view, u, v)
    return origin + direction * ((wall_y - origin.y) / direction.y)


def desk():
    wood = "wood:#e0c8a0"
    box("bedroom/desk", (1.4, 0.58, 0.03), (2.0, 15.67, 0.72), wood, bevel=0.006)
    for x in (1.33, 2.67):
        box("bedroom/desk/side", (0.03, 0.56, 0.72), (x, 15.67, 0), "paint:#f0f0f0", bevel=0.004)
    box("bedroom/desk/drawers", (0.4, 0.54, 0.5), (2.45, 15.67, 0.2), "paint:#f0f0f0", bevel=0.006)
    z = 0.75
    # back row: books, pencils, the open laptop, the piggy bank and flowers; front row: folder with the
    # headphones on it, the phone with its cable to the power strip
    box("bedroom/laptop", (0.34, 0.24, 0.015), (2.05, 15.72, z), "metal:#b8bcc0", bevel=0.004)
    box("bedroom/laptop/screen", (0.34, 0.012, 0.23), (2.05, 15.85, z + 0.01), "metal:#b8bcc0", bevel=0.004, rot=(-12, 0, 0))
    box("bedroom/laptop/display", (0.31, 0.002, 0.2), (2.05, 15.84, z + 0.025), "glow:#2a3a5a", bevel=0.0, rot=(-12, 0, 0))
    for k, colour in enumerate(["#3a5a8a", "#c84a3a", "#e8c050", "#4a8a5a"]):
        box("bedroom/books", (0.2, 0.26, 0.035), (1.52, 15.78, z + 0.036 * k), "paper:" + colour, bevel=0.004, rot=(0, 0, 4 * k - 6))
    box("bedroom/book2", (0.17, 0.23, 0.025), (1.53, 15.78, z + 0.144), "paper:#8a3aa8", bevel=0.004, rot=(0, 0, -14))
    box("bedroom/folder", (0.22, 0.3, 0.02), (1.66, 15.5, z), "plastic:#2a9a8a", bevel=0.004, rot=(0, 0, 8))
    ring("bedroom/headphones", 0.075, 0.01, (1.66, 15.5, z + 0.035), "plastic:#f0f0f0", rot=(0, 0, 10))
    for dx in (-0.075, 0.075):
        cylinder("bedroom/headphones/cup", 0.04, 0.03, (1.66 + dx, 15.5, z + 0.02), "plastic:#e84a8a")
    lathe("bedroom/pencils", [(0.0, 0), (0.035, 0), (0.035, 0.1), (0.0, 0.1)], (1.76, 15.88, z), "ceramic:#e8a03a")
    for k in range(5):
        a = math.radians(72 * k)
        tube("bedroom/pencils/pencil", [(1.76, 15.88, z + 0.02), (1.76 + 0.02 * math.cos(a), 15.88 + 0.02 * math.sin(a), z + 0.17)], 0.004, "paint:" + ["#d83a3a", "#3a8ad8", "#e8c83a", "#3ab85a", "#8a3ad8"][k])
    lathe("bedroom/flowers", [(0.0, 0), (0.03, 0), (0.04, 0.08), (0.02, 0.14), (0.0, 0.14)], (2.5, 15.88, z), "glass:#b8d8e0")
    for k in range(4):
        tube("bedroom/flowers/stem", [(2.5, 15.88, z + 0.1), (2.48 + 0.015 * k, 15.88, z + 0.26 + 0.02 * k)], 0.003, "leaf:#4a7a3a")
        ball("bedroom/flowers/bloom", 0.025, (2.48 + 0.015 * k, 15.88, z + 0.28 + 0.02 * k), "plastic:" + ["#f0e040", "#e86a8a", "#f0f0f0", "#e8802a"][k])
    ball("bedroom/pig", 0.05, (2.34, 15.84, z + 0.045), "ceramic:#f0a0b0", scale=(1.3, 1, 0.9))
    cylinder("bedroom/pig/snout", 0.018, 0.015, (2.405, 15.84, z + 0.045), "ceramic:#e88898", rot=(0, 90, 0))
    for dx in (-0.04, 0.04):
        for dy in (-0.025, 0.025):
            cylinder("bedroom/pig/leg", 0.01, 0.02, (2.34 + dx, 15.84 + dy, z), "ceramic:#f0a0b0")
    box("bedroom/frame_desk", (0.13, 0.015, 0.17), (1.72, 15.7, z), "wood:#c85a8a", bevel=0.004, rot=(-10, 0, 10))
    card("bedroom/frame_desk/photo", (0.1, 0.13), (1.72, 15.691, z + 0.09), "paper:#8ab0d0", rot=(80, 0, 10))
    box("bedroom/phone", (0.055, 0.11, 0.018), (1.87, 15.48, z), "plastic:#3a3a44", bevel=0.006, rot=(0, 0, 25))
    box("bedroom/phone/keys", (0.045, 0.05, 0.002), (1.864, 15.465, z + 0.018), "plastic:#8a8a94", bevel=0.0, rot=(0, 0, 25))
    box("bedroom/power_strip", (0.06, 0.3, 0.04), (2.3, 15.52, z), "plastic:#f2f2f2", bevel=0.01)
    for k in range(4):
        box("bedroom/power_strip/outlet", (0.03, 0.04, 0.003), (2.3, 15.4 + 0.075 * k, z + 0.04), "plastic:#d0d0d0", bevel=0.0)
    tube("bedroom/cables", [(1.9, 15.52, z + 0.01), (1.98, 15.5, z + 0.004), (2.1, 15.44, z + 0.004), (2.2, 15.5, z + 0.004), (2.27, 15.44, z + 0.02)], 0.005, "plastic:#1a1a1a")
    tube("bedroom/cables/knot", [(2.02, 15.47, z + 0.004), (2.1, 15.53, z + 0.01), (2.16, 15.45, z + 0.02), (2.08, 15.42, z + 0.006), (2.04, 15.5, z + 0.015)], 0.005, "plastic:#f0f0f0")
    card("bedroom/checklist", (0.13, 0.17), (2.42, 15.94, 1.2), "paper:#fafaf2", rot=(90, 0, 3))
    for k in range(5):
        card("bedroom/checklist/line", (0.09, 0.006), (2.43, 15.936, 1.26 - 0.025 * k), "paint:#4a4a8a", rot=(90, 0, 3))
    card("bedroom/wall_art", (0.22, 0.28), (2.18, 15.94, 1.46), "paper:#f0e0c8", rot=(90, 0, 0))
    for k, colour in enumerate(["#e8605a", "#5aa0e8", "#f0c030"]):
        ball("bedroom/wall_art/sun", 0.045 - 0.01 * k, (2.14 + 0.04 * k, 15.935, 1.5 - 0.05 * k), "paint:" + colour, scale=(1, 0.05, 1))
    polygon_slab("bedroom/chair", [(0, 0), (0.44, 0), (0.44, 0.42), (0, 0.42)], 0.05, (1.78, 14.95, 0.45), "fabric:#4a6a8a")
    box("bedroom/chair/back", (0.44, 0.05, 0.45), (2.0, 14.92, 0.5), "fabric:#4a6a8a", bevel=0.02)
    cylinder("bedroom/chair/column", 0.025, 0.4, (2.0, 15.16, 0.05), "metal:#3a3a3a")
    for k in range(5):
        a = math.radians(72 * k)
        box("bedroom/chair/foot", (0.28, 0.03, 0.03), (2.0 + 0.14 * math.cos(a), 15.16 + 0.14 * math.sin(a), 0.02), "plastic:#2a2a2a", rot=(0, 0, 72 * k))
    drape("bedroom/chair/hoodie", (0.4, 0.07), (2.0, 14.92, 0.97), "fabric:#c84a6a", drop=0.32, hang=(False, False, True, True), thickness=0.03, seed=15)


def calendar():
    """Placed so the birthday square lies exactly under the decal's anchor in the desk photo."""
    top_left = _on_wall("bedroom_desk", 0.115, 0.035)
    bottom_right = _on_wall("bedroom_desk", 0.435, 0.315)
    bday = _on_wall("bedroom_desk", *BIRTHDAY)
    w = bottom_right.x - top_left.x
    h = top_left.z - bottom_right.z
    cx, cz = (top_left.x + bottom_right.x) / 2, (top_left.z + bottom_right.z) / 2
    y = 15.94
    card("bedroom/calendar", (w, h), (cx, y, cz), "paper:#fbfaf4", rot=(90, 0, 0))
    art_h = h * 0.5
    card("bedroom/calendar/art", (w * 0.9, art_h * 0.9), (cx, y - 0.003, top_left.z - art_h / 2), "paper:#8ac0d8", rot=(90, 0, 0))
    for k, colour in enumerate(["#f0c040", "#3a8a5a", "#e86a4a"]):
        ball("bedroom/calendar/art/shape", 0.04 + 0.01 * k, (cx - w * 0.25 + k * w * 0.25, y - 0.004, top_left.z - art_h * (0.35 + 0.15 * k)), "paint:" + colour, scale=(1, 0.05, 1))
    text("bedroom/calendar/month", "SEPTEMBER 2026", (cx, y - 0.004, top_left.z - art_h - 0.022), 0.022, "paint:#3a3a4a", align="CENTER")
    # 7 columns by 5 rows, Monday first; the 27th (Sunday of the fourth week, the last column) sits on the
    # decal's anchor, so the grid fills the page's left part and leaves room for notes on the right
    cell = (bday.x - top_left.x - 0.03 * w) / 6.5
    row_h = (h - art_h - 0.05) / 5.4
    grid_left = bday.x - 6.5 * cell
    grid_top = bday.z + 3.5 * row_h
    for col in range(8):
        card("bedroom/calendar/grid", (0.0015, row_h * 5), (grid_left + col * cell, y - 0.004, grid_top - row_h * 2.5), "paint:#b8b8c0", rot=(90, 0, 0))
    for row in range(6):
        card("bedroom/calendar/grid", (cell * 7, 0.0015), (grid_left + 3.5 * cell, y - 0.004, grid_top - row * row_h), "paint:#b8b8c0", rot=(90, 0, 0))
    for day in range(1, 31):
        slot = day + 1  # September 2026 starts on a Tuesday
        row, col = divmod(slot - 1 + 0, 7)
        colour = "paint:#c83a3a" if col == 6 else "paint:#3a3a4a"
        text("bedroom/calendar/day", str(day), (grid_left + col * cell + 0.005, y - 0.005, grid_top - row * row_h - 0.016), 0.012, colour)
    notes_left, notes_right = bday.x + cell * 0.5 + 0.025 * w, bottom_right.x - 0.04 * w
    for k in range(5):
        card("bedroom/calendar/notes", (notes_right - notes_left, 0.0012), ((notes_left + notes_right) / 2, y - 0.004, grid_top - (k + 1) * row_h), "paint:#c8c8d0", rot=(90, 0, 0))
    text("bedroom/calendar/notes/title", "Notizen", (notes_left, y - 0.005, grid_top - 0.016), 0.011, "paint:#6a6a78")
    box("bedroom/calendar/bday", (cell * 0.9, 0.002, row_h * 0.9), (bday.x, y - 0.004, bday.z), "paper:#fbfaf4", bevel=0.0, origin="centre")
    ball("bedroom/calendar/nail", 0.005, (cx, y - 0.005, top_left.z + 0.02), "metal:#888888")
    tube("bedroom/calendar/pendant", [(cx + 0.03, y - 0.006, top_left.z + 0.015), (cx + 0.05, y - 0.008, top_left.z - 0.06), (cx + 0.06, y - 0.008, top_left.z - 0.11)], 0.0015, "metal:#d8c070")
    polygon_slab("bedroom/calendar/pendant/heart", [(0, 0), (0.015, 0.015), (0.01, 0.025), (0.0, 0.018), (-0.01, 0.025), (-0.015, 0.015)], 0.004, (cx + 0.06, y - 0.012, top_left.z - 0.14), "metal:#e0b840", rot=(90, 0, 0))


def bed():
    x0, x1, y0, y1 = 3.95, 5.15, 14.0, 15.95
    frame = "wood:#f0e8dc"
    box("bedroom/bed", (x1 - x0, y1 - y0, 0.3), ((x0 + x1) / 2, (y0 + y1) / 2, 0.05), frame, bevel=0.01)
    box("bedroom/bed/headboard", (x1 - x0, 0.06, 0.9), ((x0 + x1) / 2, y1 - 0.03, 0.05), frame, bevel=0.015)
    cushion("bedroom/bed/mattress", (x1 - x0 - 0.04, y1 - y0 - 0.1, 0.18), ((x0 + x1) / 2, (y0 + y1) / 2 - 0.02, 0.35), "fabric:#f4f4f0", puff=0.12, seed=5)
    # the duvet lies over the foot and the room side and falls against the wall side; its top end is
    # turned back over itself below the pillow
    cover = 1.5
    drape("bedroom/duvet", (x1 - x0, cover), ((x0 + x1) / 2, y0 + cover / 2, 0.56), "fabric:#b8a0d0", drop=0.26, hang=(False, True, True, False), thickness=0.05, seed=7)
    cushion("bedroom/duvet/fold", (x1 - x0 + 0.02, 0.26, 0.08), ((x0 + x1) / 2, y0 + cover - 0.06, 0.57), "fabric:#d8c8e8", puff=0.5, seed=8)
    cushion("bedroom/pillow", (0.7, 0.45, 0.2), ((x0 + x1) / 2, y1 - 0.32, 0.52), "fabric:#f2ecf6", puff=0.6, seed=9, rot=(-8, 0, 3))
    box("bedroom/drawer", (0.02, 0.9, 0.2), (x0 - 0.12, y0 + 0.7, 0.07), frame, bevel=0.006)
    box("bedroom/drawer/box", (0.25, 0.86, 0.18), (x0 + 0.01, y0 + 0.7, 0.07), "wood:#d8c8b0", bevel=0.004)
    box("bedroom/drawer/handle", (0.02, 0.16, 0.02), (x0 - 0.14, y0 + 0.7, 0.18), "metal:#c8c8c8")
    cushion("bedroom/rug", (1.9, 2.5, 0.02), (3.35, 14.45, 0), "fabric:#e8a0a8", puff=0.2, seed=10)
    lathe("bedroom/basket", [(0.0, 0), (0.2, 0), (0.23, 0.4), (0.0, 0.4)], (3.3, 13.7, 0), "wood:#c8a878")
    crumpled("bedroom/basket/laundry", 0.17, (3.3, 13.7, 0.38), "fabric:#6a8ab0", seed=11)
    # the wardrobe by the door
    box("bedroom/wardrobe", (0.6, 1.0, 2.0), (4.85, 12.75, 0), "paint:#f2ede4", bevel=0.01)
    for dy in (-0.245, 0.245):
        box("bedroom/wardrobe/door", (0.02, 0.48, 1.9), (4.54, 12.75 + dy, 0.05), "paint:#f8f4ec", bevel=0.006)
        box("bedroom/wardrobe/knob", (0.02, 0.02, 0.12), (4.52, 12.75 + dy * 0.12, 1.0), "metal:#c8c8c8")
    # her drawings pinned above the bed
    drawings = [("boat", 13.98, 1.3, "#a8d0f0"), ("flowers", 14.34, 1.3, "#f0f0d0"), ("watch", 13.98, 1.62, "#f8f4e8"), ("ring", 14.34, 1.62, "#f0e8f0")]
    for name, y, z, colour in drawings:
        card(f"bedroom/drawings/{name}", (0.3, 0.24), (5.145, y + 0.16, z + 0.12), "paper:" + colour, rot=(90, 0, 90))
    c = 5.14
    polygon_slab("bedroom/drawings/boat/hull", [(0, 0), (0.16, 0), (0.2, 0.05), (-0.04, 0.05)], 0.002, (c, 14.2, 1.36), "paint:#c84a2a", rot=(90, 0, -90))
    polygon_slab("bedroom/drawings/boat/sail", [(0, 0), (0.08, 0), (0.0, 0.1)], 0.002, (c, 14.12, 1.41), "paint:#f8f8f8", rot=(90, 0, -90))
    for k in range(3):
        ball("bedroom/drawings/flowers/bloom", 0.025, (c - 0.002, 14.42 + 0.06 * k, 1.45), "paint:" + ["#e84a6a", "#f0a020", "#8a4ae8"][k], scale=(0.05, 1, 1))
        card("bedroom/drawings/flowers/stem", (0.004, 0.08), (c - 0.002, 14.42 + 0.06 * k, 1.39), "paint:#3a8a3a", rot=(90, 0, 90))
    ring("bedroom/drawings/watch/face", 0.05, 0.004, (c - 0.002, 14.14, 1.74), "paint:#3a3a8a", rot=(0, 90, 0))
    card("bedroom/drawings/watch/strap", (0.03, 0.2), (c - 0.002, 14.14, 1.74), "paint:#8a5a3a", rot=(90, 0, 90))
    ring("bedroom/drawings/ring/band", 0.045, 0.005, (c - 0.002, 14.5, 1.72), "paint:#d8b030", rot=(0, 90, 0))
    ball("bedroom/drawings/ring/stone", 0.018, (c - 0.003, 14.5, 1.78), "paint:#3ab0e8", scale=(0.05, 1, 1))
    for name, y, z, _ in drawings:
        ball(f"bedroom/drawings/{name}/pin", 0.006, (5.13, y + 0.16, z + 0.225), "plastic:#e83a3a")


def nightstand():
    x0, x1, y0, y1 = 3.42, 3.9, 15.5, 15.95
    z = 0.55
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    box("bedroom/nightstand", (x1 - x0, y1 - y0, 0.03), (cx, cy, z - 0.03), "wood:#e8d8c0", bevel=0.006)
    box("bedroom/nightstand/bottom", (x1 - x0, y1 - y0, 0.03), (cx, cy, 0.06), "wood:#e8d8c0", bevel=0.006)
    box("bedroom/nightstand/back", (x1 - x0, 0.02, z - 0.06), (cx, y1 - 0.01, 0.06), "wood:#d8c8b0", bevel=0.0)
    for x in (x0 + 0.015, x1 - 0.015):
        box("bedroom/nightstand/side", (0.03, y1 - y0, z - 0.03), (x, cy, 0.0), "wood:#e8d8c0", bevel=0.006)
    box("bedroom/magazines", (0.24, 0.3, 0.05), (cx, cy, 0.09), "paper:#e85a7a", bevel=0.004, rot=(0, 0, 5))
    box("bedroom/magazines/top", (0.22, 0.29, 0.008), (cx, cy, 0.14), "paper:#5ab8e8", bevel=0.002, rot=(0, 0, -4))
    lathe("bedroom/lamp", [(0.0, 0), (0.06, 0), (0.06, 0.02), (0.012, 0.03), (0.012, 0.22), (0.0, 0.22)], (3.8, 15.82, z), "ceramic:#f0d8a0")
    lathe("bedroom/lamp/shade", [(0.11, 0), (0.07, 0.14), (0.0, 0.14)], (3.8, 15.82, z + 0.2), "fabric:#f6ecd8")
    polygon_slab("bedroom/fox", [(0, 0), (0.09, 0), (0.1, 0.05), (0.12, 0.09), (0.09, 0.08), (0.07, 0.11), (0.05, 0.08), (0.0, 0.05)], 0.03, (3.58, 15.85, z), "ceramic:#e07a2a", rot=(90, 0, 0))
    ball("bedroom/fox/tail", 0.025, (3.56, 15.84, z + 0.025), "ceramic:#f0f0f0", scale=(1.4, 0.8, 0.8))
    for k, colour in enumerate(["#f0f0f0", "#2a2a2a", "#e84a4a"]):
        box("bedroom/manga", (0.12, 0.17, 0.018), (3.55, 15.62, z + 0.019 * k), "paper:" + colour, bevel=0.002, rot=(0, 0, 10 * k - 8))
    ball("bedroom/plush", 0.06, (3.72, 15.6, z + 0.055), "fabric:#b08a60", scale=(1, 0.9, 1))
    ball("bedroom/plush/head", 0.045, (3.72, 15.58, z + 0.14), "fabric:#b08a60")
    for dx in (-0.03, 0.03):
        ball("bedroom/plush/ear", 0.018, (3.72 + dx, 15.58, z + 0.18), "fabric:#8a6a48")
    ring("bedroom/glasses_ns", 0.022, 0.0025, (3.82, 15.56, z + 0.004), "plastic:#c83a6a")
    ring("bedroom/glasses_ns/lens", 0.022, 0.0025, (3.87, 15.58, z + 0.004), "plastic:#c83a6a")
    cylinder("bedroom/nivea", 0.035, 0.025, (3.47, 15.55, z), "metal:#1a3a8a")
    cylinder("bedroom/nivea/lid", 0.0355, 0.004, (3.47, 15.55, z + 0.025), "metal:#f0f0f0")
    for k in range(4):
        ball("bedroom/clutter", 0.008 + 0.003 * k, (3.62 + 0.03 * k, 15.52 + 0.01 * (k % 2), z + 0.005), "plastic:" + ["#e8c030", "#3ab0e8", "#e84a8a", "#8ae84a"][k])
    box("bedroom/clutter/clip", (0.05, 0.015, 0.01), (3.66, 15.55, z), "plastic:#8a3ae8", bevel=0.003, rot=(0, 0, 30))


def rest():
    # floor mirror leaning on the west wall beside the desk, the jeans thrown over it
    box("bedroom/mirror", (0.06, 0.55, 1.6), (1.1, MIRROR_Y, 0), "wood:#f0f0f0", bevel=0.01, rot=(0, 5, 0))
    box("bedroom/mirror/glass", (0.005, 0.47, 1.5), (1.135, MIRROR_Y, 0.05), "metal:#dce4e8", bevel=0.0, rot=(0, 5, 0))
    denim = "fabric:#4a6a9a"
    cushion("bedroom/jeans_mirror", (0.12, 0.34, 0.07), (1.2, MIRROR_Y, 1.58), denim, puff=0.5, seed=17)
    for k, (side, drop) in enumerate(((-1, 0.62), (1, 0.5))):
        drape("bedroom/jeans_mirror/leg", (0.06, 0.15), (1.21, MIRROR_Y + side * 0.085, 1.62), denim, drop=drop, hang=(True, False, False, False), thickness=0.03, seed=18 + k)
    card("bedroom/poster", (0.5, 0.7), (1.06, 15.65, 1.55), "paper:#2a2a4a", rot=(90, 0, 90))
    for k, colour in enumerate(["#f0c040", "#e84a8a", "#4ae0e8"]):
        ball("bedroom/poster/star", 0.05, (1.065, 15.55 + 0.1 * k, 1.5 + 0.12 * k), "paint:" + colour, scale=(0.05, 1, 1))
    text("bedroom/poster/title", "STARS", (1.068, 15.83, 1.3), 0.07, "paint:#f0f0f0", rot=(90, 0, 90))
    cushion("bedroom/backpack", (0.3, 0.2, 0.4), (2.95, 15.72, 0), "fabric:#3ab0a0", puff=0.45, seed=12, rot=(0, 0, -10))
    cushion("bedroom/backpack/pocket", (0.24, 0.07, 0.16), (2.93, 15.6, 0.06), "fabric:#2a9088", puff=0.5, seed=13, rot=(0, 0, -10))
    # the plush frog on its zip
    ball("bedroom/backpack/frog", 0.035, (2.91, 15.56, 0.27), "fabric:#5ab84a", scale=(1, 0.8, 0.85))
    for dx in (-0.016, 0.016):
        ball("bedroom/backpack/frog/eye", 0.011, (2.91 + dx, 15.54, 0.3), "plastic:#f8f8f0")
    cushion("bedroom/floor_bag", (0.4, 0.2, 0.28), (2.45, 14.1, 0), "fabric:#e8c8a0", puff=0.35, seed=14, rot=(0, 0, 30))
    tube("bedroom/floor_bag/handle", [(2.35, 14.05, 0.28), (2.45, 14.1, 0.4), (2.55, 14.15, 0.28)], 0.01, "fabric:#a88860")
    # a knitted pouf by the wall and slippers left by the bed
    cushion("bedroom/pouf", (0.45, 0.45, 0.28), (1.9, 13.85, 0), "fabric:#e8c860", puff=0.7, seed=19)
    for k, dx in enumerate((0.0, 0.13)):
        cushion("bedroom/slipper", (0.1, 0.26, 0.06), (3.7 + dx, 13.55 + 0.04 * k, 0.01), "fabric:#f0b8c8", puff=0.6, seed=16 + k, rot=(0, 0, 12 - 18 * k))
    # a paper drum hides the bulb: a bare glowing ball reads as a white blot on the ceiling
    lathe("bedroom/ceiling_lamp", [(0.2, 0), (0.2, 0.16), (0.0, 0.16)], (3.2, 14.0, 2.38), "fabric:#f4e8d4")
    cylinder("bedroom/ceiling_lamp/cord", 0.006, 0.05, (3.2, 14.0, 2.55), "plastic:#f0f0f0")
    cylinder("bedroom/ceiling_lamp/diffuser", 0.17, 0.005, (3.2, 14.0, 2.44), "glow:#8a7a60")
    for k in range(6):
        box("bedroom/shelf/book", (0.03, 0.16, 0.2), (1.2 + 0.035 * k, 13.2, 1.45), "paper:" + ["#e84a4a", "#4a8ae8", "#f0c040"][k % 3], bevel=0.003, rot=(0, 0, 90))
    box("bedroom/shelf", (0.22, 0.6, 0.02), (1.12, 13.2, 1.43), "wood:#e0c8a0", bevel=0.004)
