"""The kitchen: sink wall (north), stove wall (east), open fridge, pantry shelves (south), dining table
under the window (west) with the courtyard outside."""
import math

from kit import ball, box, card, cylinder, lathe, polygon_slab, ring, tube, wall
from rooms.shell import door, room, text, window

FRONT = "paint:#6f8f7c"
TOP = "wood:#c49a64"
WHITE = "ceramic:#f3f1ec"
TILE = "tiles:#e9e4d8"


def build(views):
    room("kitchen", (0, 5.55), (3.25, 4.05), floor="tiles:#b9a48a", wallpaper="paint:#ebe4d3")
    wall("kitchen/wall", (0, 5.55), (0, 9.6), 2.6, "paint:#ebe4d3", holes=[(1.45, 0.95, 1.3, 1.3)])
    wall("kitchen/wall", (0, 9.6), (3.3, 9.6), 2.6, "paint:#ebe4d3")
    wall("kitchen/wall", (3.25, 5.55), (3.25, 12.0), 2.6, "paint:#ebe4d3")
    window("kitchen/window", (0.0, 7.0), 1.3, 0.95, 1.3, facing=1, along_y=True, sky=False)
    box("kitchen/window/handle", (0.025, 0.03, 0.14), (0.09, 7.62, 1.5), "metal:#d8d8d8", bevel=0.006)
    box("kitchen/window/zone", (0.01, 1.2, 1.22), (0.01, 7.65, 0.99), "paint:#000000", bevel=0.0)
    sink_wall()
    stove_wall()
    fridge()
    pantry()
    dining()
    window_sill()
    courtyard()
    box("kitchen/splashback", (3.05, 0.01, 0.6), (1.7, 9.545, 0.92), TILE, bevel=0.0)
    box("kitchen/splashback", (0.01, 2.1, 0.6), (3.195, 7.95, 0.92), TILE, bevel=0.0)


def counter(name, x0, x1, y0, y1):
    box(name, (x1 - x0, y1 - y0, 0.1), ((x0 + x1) / 2, (y0 + y1) / 2, 0), "paint:#2b2b2b", bevel=0.0)
    box(name + "/body", (x1 - x0 - 0.02, y1 - y0 - 0.04, 0.78), ((x0 + x1) / 2, (y0 + y1) / 2 + 0.01, 0.1), FRONT, bevel=0.006)
    box(name + "/top", (x1 - x0 + 0.02, y1 - y0 + 0.02, 0.04), ((x0 + x1) / 2, (y0 + y1) / 2, 0.88), TOP, bevel=0.006)


def sink_wall():
    counter("kitchen/counter_n", 0.15, 3.2, 9.0, 9.6)
    # cabinet doors under the sink, slightly ajar
    for k, x in enumerate((1.27, 1.73)):
        box("kitchen/under_sink", (0.44, 0.02, 0.7), (x, 8.985, 0.14), "paint:#7c9c88", bevel=0.006, rot=(0, 0, 4 if k else -4))
        box("kitchen/under_sink/knob", (0.02, 0.02, 0.1), (x + (0.17 if k == 0 else -0.17), 8.965, 0.72), "metal:#c0c0c0")
    for x in (0.5, 2.4, 2.85):
        box("kitchen/counter_n/door", (0.42, 0.02, 0.7), (x, 8.985, 0.14), FRONT, bevel=0.006)
    box("kitchen/sink", (0.62, 0.46, 0.03), (1.5, 9.3, 0.9), "metal:#b9bcbf", bevel=0.01)
    box("kitchen/sink/basin", (0.52, 0.38, 0.02), (1.5, 9.3, 0.915), "metal:#8d9093", bevel=0.02)
    tube("kitchen/sink/tap", [(1.5, 9.5, 0.92), (1.5, 9.5, 1.2), (1.5, 9.38, 1.24), (1.5, 9.3, 1.16)], 0.014, "metal:#d0d3d6")
    # on the worktop, left to right
    box("kitchen/lunchbox", (0.22, 0.15, 0.08), (0.72, 9.2, 0.92), "plastic:#e05a8a", bevel=0.02, rot=(0, 0, 8))
    box("kitchen/lunchbox/lid", (0.23, 0.16, 0.02), (0.72, 9.2, 1.0), "plastic:#f2c94c", bevel=0.008, rot=(0, 0, 8))
    lathe("kitchen/utensils", [(0.0, 0), (0.06, 0), (0.065, 0.16), (0.0, 0.16)], (0.9, 9.42, 0.92), "ceramic:#c4583a")
    for k in range(5):
        a = math.radians(k * 72)
        tube("kitchen/utensils/spoon", [(0.9, 9.42, 0.96), (0.9 + 0.03 * math.cos(a), 9.42 + 0.03 * math.sin(a), 1.3 + 0.02 * k)], 0.009, "wood:#9a6a40" if k % 2 else "metal:#3a3a3a")
    lathe("kitchen/mug", [(0.0, 0), (0.04, 0), (0.042, 0.1), (0.038, 0.1), (0.0, 0.1)], (1.06, 9.12, 0.92), "ceramic:#e8ddc4")
    ring("kitchen/mug/handle", 0.028, 0.006, (1.104, 9.12, 0.97), "ceramic:#e8ddc4", rot=(90, 0, 0))
    box("kitchen/toaster", (0.28, 0.16, 0.19), (2.02, 9.35, 0.92), "metal:#c9342c", bevel=0.03)
    box("kitchen/toaster/slot", (0.2, 0.02, 0.01), (2.02, 9.32, 1.105), "plastic:#1a1a1a", bevel=0.0)
    box("kitchen/toaster/slot", (0.2, 0.02, 0.01), (2.02, 9.38, 1.105), "plastic:#1a1a1a", bevel=0.0)
    box("kitchen/pod_machine", (0.14, 0.3, 0.26), (2.33, 9.4, 0.92), "plastic:#202020", bevel=0.02)
    box("kitchen/pod_machine/tray", (0.12, 0.08, 0.02), (2.33, 9.23, 0.94), "metal:#999999")
    box("kitchen/filter_machine", (0.2, 0.24, 0.34), (2.56, 9.42, 0.92), "plastic:#eeeeee", bevel=0.02)
    lathe("kitchen/filter_machine/pot", [(0.0, 0), (0.075, 0), (0.08, 0.1), (0.05, 0.14), (0.0, 0.14)], (2.56, 9.33, 0.94), "glass:#4a2d1a")
    ball("kitchen/fruit", 0.13, (1.02, 9.45, 0.92), "ceramic:#2f5f8f", scale=(1, 1, 0.35))
    for k, (dx, dy, colour) in enumerate([(-0.04, 0.0, "#c93c2a"), (0.04, 0.02, "#e0a02a"), (0.0, -0.05, "#9cbf3a"), (0.03, 0.06, "#d4422e")]):
        ball("kitchen/fruit/piece", 0.04, (1.02 + dx, 9.45 + dy, 0.98 + 0.01 * (k % 2)), "plastic:" + colour)
    # open shelf above the worktop, and the rooster high on top of the wall cupboard
    box("kitchen/shelf", (1.5, 0.24, 0.03), (1.1, 9.46, 1.5), TOP, bevel=0.005)
    for x in (0.4, 1.8):
        box("kitchen/shelf/bracket", (0.02, 0.2, 0.12), (x, 9.48, 1.38), "metal:#333333")
    card("kitchen/blue_plate", (0.26, 0.26), (0.55, 9.52, 1.66), "ceramic:#2d5aa8", rot=(80, 0, 0))
    ring("kitchen/blue_plate/rim", 0.12, 0.008, (0.55, 9.5, 1.66), "ceramic:#f0f0f0", rot=(80, 0, 0))
    box("kitchen/tin_box", (0.16, 0.12, 0.11), (0.86, 9.44, 1.53), "metal:#b33a3a", bevel=0.01)
    cylinder("kitchen/tea_tin", 0.045, 0.15, (1.1, 9.44, 1.53), "metal:#2f6d4f")
    lathe("kitchen/jug", [(0.0, 0), (0.06, 0), (0.075, 0.08), (0.05, 0.18), (0.06, 0.2), (0.0, 0.2)], (1.35, 9.45, 1.53), "ceramic:#d9c7a0")
    box("kitchen/filters", (0.14, 0.08, 0.16), (1.62, 9.45, 1.53), "paper:#d8b56a", bevel=0.004)
    box("kitchen/wall_cupboard", (1.1, 0.35, 0.7), (2.6, 9.42, 1.6), FRONT, bevel=0.008)
    rooster((2.2, 9.4, 2.3))


def rooster(at):
    x, y, z = at
    ball("kitchen/rooster", 0.07, (x, y, z + 0.08), "ceramic:#f4efe4", scale=(1.3, 0.8, 1.0))
    ball("kitchen/rooster/head", 0.035, (x + 0.07, y, z + 0.17), "ceramic:#f4efe4")
    polygon_slab("kitchen/rooster/comb", [(0, 0), (0.02, 0.03), (0.035, 0.0), (0.05, 0.035), (0.06, 0)], 0.01, (x + 0.05, y + 0.005, z + 0.19), "ceramic:#d0302a", rot=(90, 0, 0))
    polygon_slab("kitchen/rooster/tail", [(0, 0), (-0.07, 0.12), (-0.02, 0.13), (0.03, 0.06)], 0.02, (x - 0.07, y + 0.01, z + 0.06), "ceramic:#2f4f8f", rot=(90, 0, 0))
    cylinder("kitchen/rooster/foot", 0.03, 0.03, (x, y, z), "ceramic:#e0c060")


def stove_wall():
    counter("kitchen/counter_e", 2.6, 3.2, 6.7, 9.0)
    box("kitchen/drawers", (0.02, 0.56, 0.74), (2.585, 7.75, 0.12), FRONT, bevel=0.0)
    for k in range(3):
        box("kitchen/drawers/front", (0.02, 0.54, 0.22), (2.575, 7.75, 0.14 + k * 0.245), "paint:#7c9c88", bevel=0.006)
        box("kitchen/drawers/handle", (0.02, 0.2, 0.02), (2.56, 7.75, 0.3 + k * 0.245), "metal:#c0c0c0")
    box("kitchen/oven", (0.03, 0.6, 0.6), (2.585, 8.55, 0.14), "metal:#2a2a2a", bevel=0.006)
    box("kitchen/oven/glass", (0.01, 0.46, 0.3), (2.57, 8.55, 0.24), "ceramic:#101010", bevel=0.0)
    box("kitchen/oven/handle", (0.03, 0.5, 0.02), (2.55, 8.55, 0.66), "metal:#c8c8c8", bevel=0.004)
    box("kitchen/oven_clock", (0.012, 0.16, 0.05), (2.572, 8.55, 0.76), "glow:#1a0e05", bevel=0.0)
    text("kitchen/oven_clock/digits", "16:58", (2.565, 8.6, 0.772), 0.03, "glow:#ff6a20", rot=(90, 0, -90))
    box("kitchen/hob", (0.55, 0.6, 0.012), (2.9, 8.55, 0.92), "ceramic:#0d0d0f", bevel=0.004)
    for dx, dy in ((-0.13, -0.14), (-0.13, 0.14), (0.13, -0.14), (0.13, 0.14)):
        ring("kitchen/hob/ring", 0.08, 0.003, (2.9 + dx, 8.55 + dy, 0.933), "metal:#5a2a20")
    lathe("kitchen/pot", [(0.0, 0), (0.11, 0), (0.11, 0.14), (0.115, 0.145), (0.0, 0.145)], (2.77, 8.41, 0.932), "metal:#a8acb0")
    cylinder("kitchen/pot/handle", 0.008, 0.14, (2.77, 8.27, 1.05), "plastic:#1a1a1a", rot=(90, 0, 0))
    lathe("kitchen/kettle", [(0.0, 0), (0.09, 0), (0.1, 0.08), (0.07, 0.2), (0.03, 0.23), (0.0, 0.23)], (2.95, 7.95, 0.92), "metal:#dcdcdc")
    tube("kitchen/kettle/handle", [(2.95, 7.88, 1.12), (2.95, 7.95, 1.2), (2.95, 8.02, 1.12)], 0.01, "plastic:#1a1a1a")
    box("kitchen/knife/board", (0.3, 0.22, 0.02), (2.82, 7.62, 0.92), "wood:#c89a5a", bevel=0.004)
    polygon_slab("kitchen/knife", [(0, 0), (0.2, 0.0), (0.22, 0.02), (0.0, 0.035)], 0.003, (2.73, 7.57, 0.945), "metal:#dadada", rot=(0, 0, 20))
    box("kitchen/knife/grip", (0.1, 0.025, 0.018), (2.67, 7.54, 0.945), "wood:#3a2618", rot=(0, 0, 20))
    for k, colour in enumerate(["#3e6a2a", "#8a5a1a", "#c8b070"]):
        lathe("kitchen/bottles", [(0.0, 0), (0.035, 0), (0.035, 0.2), (0.012, 0.26), (0.012, 0.29), (0.0, 0.29)], (3.1, 7.45 + k * 0.08, 0.92), "plastic:" + colour)
    lathe("kitchen/bowl", [(0.0, 0), (0.05, 0), (0.12, 0.08), (0.115, 0.085), (0.0, 0.02)], (2.8, 8.15, 0.92), "ceramic:#e6b24a")
    for k in range(2):
        box("kitchen/sockets", (0.012, 0.08, 0.08), (3.19, 7.72 + k * 0.09, 1.1), "plastic:#f4f2ec", bevel=0.006)
    box("kitchen/hood", (0.5, 0.62, 0.12), (2.95, 8.55, 1.62), "metal:#c8c8c8", bevel=0.01)
    box("kitchen/hood/chimney", (0.25, 0.3, 0.86), (3.07, 8.55, 1.74), "metal:#c8c8c8", bevel=0.006)
    magnets()


def magnets():
    box("kitchen/magnets", (0.012, 0.72, 0.25), (3.19, 7.65, 1.48), "metal:#9a9ea2", bevel=0.004)
    x = 3.178
    box("kitchen/magnets/schwartz", (0.01, 0.12, 0.09), (x, 7.45, 1.55), "plastic:#1e1e1e", bevel=0.005)
    text("kitchen/magnets/schwartz/label", "SCHWARTZ", (x - 0.006, 7.5, 1.59), 0.016, "paint:#f0d060", rot=(90, 0, -90))
    cylinder("kitchen/magnets/samariter", 0.05, 0.012, (x - 0.004, 7.57, 1.6), "plastic:#f4f4f4", rot=(0, -90, 0))
    box("kitchen/magnets/samariter/cross", (0.012, 0.06, 0.018), (x - 0.012, 7.57, 1.591), "plastic:#d0202a", bevel=0.0)
    box("kitchen/magnets/samariter/cross", (0.012, 0.018, 0.06), (x - 0.012, 7.57, 1.57), "plastic:#d0202a", bevel=0.0)
    for k, colour in enumerate(["#f2f2f2", "#f7e7c0", "#ffffff"]):
        box("kitchen/magnets/cards", (0.006, 0.06, 0.09), (x - 0.004 * k, 7.67 + 0.02 * k, 1.52), "paper:" + colour, bevel=0.002, rot=(10 * k - 10, 0, 0))
    text("kitchen/magnets/cards/suit", "A♥", (x - 0.014, 7.72, 1.56), 0.02, "paint:#c0202a", rot=(90, 0, -90))
    polygon_slab("kitchen/magnets/hood", [(0, 0), (0.1, 0), (0.08, 0.05), (0.05, 0.08), (0.02, 0.05)], 0.01, (x, 7.8, 1.53), "plastic:#3a7a3a", rot=(90, 0, -90))
    box("kitchen/magnets/hackescher", (0.01, 0.13, 0.07), (x, 7.86, 1.61), "plastic:#b03a2a", bevel=0.005)
    text("kitchen/magnets/hackescher/label", "Hackescher Markt", (x - 0.006, 7.92, 1.64), 0.0105, "paint:#f4efe4", rot=(90, 0, -90))


def fridge():
    x0, y0 = 2.55, 5.9
    body = "plastic:#eef0f0"
    inner = "plastic:#f7f8f8"
    # an open carcass: back, sides, top and bottom, so the shelves inside can be seen
    box("kitchen/fridge", (0.65, 0.04, 1.85), (x0 + 0.325, y0 + 0.02, 0), body, bevel=0.01)
    box("kitchen/fridge", (0.65, 0.04, 1.85), (x0 + 0.325, y0 + 0.64, 0), body, bevel=0.01)
    box("kitchen/fridge", (0.65, 0.66, 0.09), (x0 + 0.325, y0 + 0.33, 0), body, bevel=0.01)
    box("kitchen/fridge", (0.65, 0.66, 0.12), (x0 + 0.325, y0 + 0.33, 1.73), body, bevel=0.01)
    box("kitchen/fridge/back", (0.04, 0.6, 1.7), (x0 + 0.63, y0 + 0.33, 0.05), "plastic:#dfe6ea", bevel=0.0)
    box("kitchen/fridge/light", (0.02, 0.12, 0.03), (x0 + 0.4, y0 + 0.33, 1.7), "glow:#f4fbff", bevel=0.0)
    for z in (0.55, 0.9, 1.25):
        box("kitchen/fridge/shelf", (0.55, 0.56, 0.008), (x0 + 0.31, y0 + 0.33, z), "glass:#dfeaf0", bevel=0.0)
    box("kitchen/crisper", (0.52, 0.54, 0.38), (x0 + 0.31, y0 + 0.33, 0.12), "plastic:#cfe0e6", bevel=0.01)
    box("kitchen/crisper/front", (0.01, 0.5, 0.34), (x0 + 0.05, y0 + 0.33, 0.14), "glass:#b8d4dc", bevel=0.0)
    ball("kitchen/crisper/lettuce", 0.08, (x0 + 0.2, y0 + 0.2, 0.3), "leaf:#6aa84f")
    # the door stands open, hinged on the north side and swung out into the room
    hx, hy = x0, y0 + 0.66
    box("kitchen/fridge/open", (0.66, 0.06, 1.8), (hx - 0.33, hy + 0.03, 0.03), body, bevel=0.02)
    box("kitchen/fridge/open/lining", (0.6, 0.01, 1.7), (hx - 0.33, hy - 0.005, 0.08), inner, bevel=0.0)
    box("kitchen/fridge/front", (0.06, 0.66, 1.8), (x0 - 0.03, y0 + 0.33, 0.03), body, bevel=0.02)
    box("kitchen/fridge/front/handle", (0.03, 0.03, 0.4), (x0 - 0.07, y0 + 0.58, 0.9), "metal:#c8c8c8", bevel=0.006)
    for z in (0.35, 0.75, 1.2):
        box("kitchen/door_bottles/rack", (0.58, 0.1, 0.06), (hx - 0.33, hy - 0.06, z), "plastic:#dbe8ec", bevel=0.004)
    for k, colour in enumerate(["#2f6a3a", "#e8e2d0", "#a83a2a"]):
        lathe("kitchen/door_bottles", [(0.0, 0), (0.035, 0), (0.035, 0.2), (0.015, 0.26), (0.0, 0.26)], (hx - 0.15 - 0.13 * k, hy - 0.06, 0.36), "glass:" + colour)
    lathe("kitchen/door_bottles/ketchup", [(0.0, 0), (0.03, 0), (0.032, 0.15), (0.01, 0.18), (0.0, 0.18)], (hx - 0.52, hy - 0.06, 0.76), "plastic:#c0281e")
    box("kitchen/eggs", (0.25, 0.1, 0.06), (hx - 0.33, hy - 0.06, 1.26), "paper:#c8b494", bevel=0.005)
    # shelves, bottom up
    box("kitchen/milk", (0.07, 0.07, 0.24), (x0 + 0.15, y0 + 0.5, 0.56), "paper:#f0f4f8", bevel=0.004)
    box("kitchen/milk/band", (0.072, 0.072, 0.05), (x0 + 0.15, y0 + 0.5, 0.68), "paper:#3a78c0", bevel=0.002)
    lathe("kitchen/jar", [(0.0, 0), (0.045, 0), (0.045, 0.11), (0.035, 0.12), (0.035, 0.14), (0.0, 0.14)], (x0 + 0.32, y0 + 0.2, 0.56), "glass:#c26a3a")
    ball("kitchen/lemon", 0.035, (x0 + 0.18, y0 + 0.18, 0.59), "plastic:#f2d43a", scale=(1.3, 1, 1))
    lathe("kitchen/smietana", [(0.0, 0), (0.04, 0), (0.05, 0.08), (0.0, 0.08)], (x0 + 0.15, y0 + 0.3, 0.908), "plastic:#f6f2e8")
    cylinder("kitchen/smietana/lid", 0.052, 0.006, (x0 + 0.15, y0 + 0.3, 0.988), "paper:#3a6ab0")
    for k in range(3):
        lathe("kitchen/dessert", [(0.0, 0), (0.03, 0), (0.036, 0.06), (0.0, 0.06)], (x0 + 0.28 + 0.08 * k, y0 + 0.45, 0.908), "plastic:#8a4a2a")
    box("kitchen/fridge/cheese", (0.12, 0.1, 0.05), (x0 + 0.35, y0 + 0.22, 1.258), "plastic:#f0c850", bevel=0.006)
    cylinder("kitchen/fridge/butter", 0.06, 0.05, (x0 + 0.2, y0 + 0.45, 1.258), "plastic:#f6f0d8")


def pantry():
    x0, x1, y = 1.3, 2.45, 5.6
    wood = "wood:#b88a58"
    for x in (x0, x1):
        box("kitchen/pantry/side", (0.025, 0.4, 2.0), (x, y + 0.2, 0), wood, bevel=0.004)
    for k, z in enumerate((0.05, 0.48, 0.9, 1.32, 1.74)):
        box("kitchen/pantry/board", (x1 - x0, 0.4, 0.025), ((x0 + x1) / 2, y + 0.2, z), wood, bevel=0.004)
    # floor shelf
    lathe("kitchen/pumpkin", [(0.0, 0), (0.09, 0.01), (0.13, 0.08), (0.09, 0.16), (0.0, 0.17)], (1.5, y + 0.2, 0.075), "plastic:#e07a1a", segments=16)
    cylinder("kitchen/pumpkin/stem", 0.01, 0.04, (1.5, y + 0.2, 0.24), "wood:#5a4020")
    box("kitchen/basket", (0.34, 0.26, 0.18), (1.95, y + 0.2, 0.075), "wood:#c9a064", bevel=0.02)
    for k in range(3):
        ball("kitchen/basket/potato", 0.04, (1.88 + 0.06 * k, y + 0.2, 0.26), "plastic:#b08850", scale=(1.3, 1, 0.9))
    for k in range(2):
        lathe("kitchen/wine", [(0.0, 0), (0.038, 0), (0.038, 0.2), (0.014, 0.26), (0.014, 0.31), (0.0, 0.31)], (2.28 + 0.0 * k, y + 0.12 + 0.15 * k, 0.075), "glass:#3a1018")
    # second shelf
    cylinder("kitchen/rolls", 0.055, 0.11, (1.42, y + 0.2, 0.505), "paper:#f6f6f2")
    cylinder("kitchen/rolls", 0.055, 0.11, (1.42, y + 0.2, 0.615), "paper:#f6f6f2")
    cylinder("kitchen/rolls2", 0.055, 0.22, (1.58, y + 0.2, 0.505), "paper:#efeee6")
    box("kitchen/magazine", (0.22, 0.3, 0.02), (1.85, y + 0.2, 0.505), "paper:#c84a6a", bevel=0.002)
    box("kitchen/magazine/cover", (0.2, 0.28, 0.003), (1.85, y + 0.2, 0.525), "paper:#f0e0c0", bevel=0.0)
    cylinder("kitchen/toothpicks", 0.02, 0.07, (2.05, y + 0.1, 0.505), "plastic:#e8e0c0")
    lathe("kitchen/syrup", [(0.0, 0), (0.04, 0), (0.04, 0.14), (0.015, 0.19), (0.0, 0.19)], (2.22, y + 0.2, 0.505), "glass:#a8601a")
    # third shelf: the chocolate-spread jar, honey, biscuits
    lathe("kitchen/choc", [(0.0, 0), (0.055, 0), (0.055, 0.12), (0.045, 0.13), (0.0, 0.13)], (1.5, y + 0.15, 0.925), "glass:#5a3018")
    cylinder("kitchen/choc/lid", 0.048, 0.03, (1.5, y + 0.15, 1.055), "plastic:#f2f2f2")
    box("kitchen/choc/label", (0.09, 0.004, 0.06), (1.5, y + 0.204, 0.96), "paper:#d8402a", bevel=0.0)
    lathe("kitchen/honey", [(0.0, 0), (0.045, 0), (0.048, 0.09), (0.035, 0.11), (0.0, 0.11)], (1.7, y + 0.18, 0.925), "glass:#e0a020")
    cylinder("kitchen/honey/lid", 0.038, 0.02, (1.7, y + 0.18, 1.035), "metal:#c8a030")
    box("kitchen/biscuits", (0.22, 0.07, 0.14), (1.98, y + 0.18, 0.925), "paper:#2a5a9a", bevel=0.006)
    box("kitchen/biscuits/band", (0.225, 0.072, 0.03), (1.98, y + 0.18, 1.0), "paper:#f0c040", bevel=0.002)
    # folded tea towels on the fourth shelf, the top one the one to take
    for k, colour in enumerate(["#b8c4cc", "#d8d0c0"]):
        box("kitchen/towels", (0.26, 0.2, 0.035), (1.6, y + 0.2, 1.345 + 0.036 * k), "fabric:" + colour, bevel=0.012)
    towel = box("kitchen/towels/tea_towel", (0.26, 0.2, 0.035), (1.6, y + 0.2, 1.417), "fabric:#e8e2d4", bevel=0.012)
    for k in range(3):
        box("kitchen/towels/tea_towel/stripe", (0.262, 0.03, 0.036), (1.6, y + 0.13 + 0.07 * k, 1.417), "fabric:#c83a3a", bevel=0.012)
    for k in range(3):
        box("kitchen/bags", (0.18, 0.1, 0.24 - 0.03 * k), (2.0 + 0.09 * k, y + 0.18, 1.345), "paper:#c8a678", bevel=0.01, rot=(0, 0, 8 * k))
    # top shelf: spare jars
    for k in range(4):
        lathe("kitchen/pantry/jar", [(0.0, 0), (0.05, 0), (0.05, 0.16), (0.0, 0.16)], (1.45 + 0.25 * k, y + 0.2, 1.765), "glass:#d8c890")
    return towel


def chair(name, at, rot, colour):
    x, y = at
    a = math.radians(rot)

    def p(dx, dy):
        return (x + dx * math.cos(a) - dy * math.sin(a), y + dx * math.sin(a) + dy * math.cos(a))

    box(name, (0.42, 0.42, 0.04), (*p(0, 0), 0.44), colour, bevel=0.01, rot=(0, 0, rot))
    for dx in (-0.18, 0.18):
        for dy in (-0.18, 0.18):
            box(name + "/leg", (0.03, 0.03, 0.44), (*p(dx, dy), 0), colour, bevel=0.005, rot=(0, 0, rot))
        box(name + "/post", (0.03, 0.03, 0.48), (*p(dx, 0.19), 0.48), colour, bevel=0.005, rot=(0, 0, rot))
    box(name + "/rail", (0.4, 0.025, 0.14), (*p(0, 0.19), 0.8), colour, bevel=0.006, rot=(0, 0, rot))


def dining():
    box("kitchen/table", (0.85, 1.3, 0.04), (0.9, 7.65, 0.74), "wood:#a8784a", bevel=0.01)
    for dx in (-0.38, 0.38):
        for dy in (-0.6, 0.6):
            box("kitchen/table/leg", (0.05, 0.05, 0.74), (0.9 + dx, 7.65 + dy, 0), "wood:#8a5a32", bevel=0.006)
    box("kitchen/table/cloth", (0.4, 1.0, 0.004), (0.95, 7.65, 0.78), "fabric:#d8c8a8", bevel=0.0)
    lathe("kitchen/table/vase", [(0.0, 0), (0.04, 0), (0.05, 0.06), (0.02, 0.14), (0.0, 0.14)], (0.85, 7.55, 0.784), "ceramic:#5a8aa8")
    chair("kitchen/chair_left", (0.95, 6.92), 180, "wood:#7a5434")
    chair("kitchen/chair_right", (0.95, 8.55), 0, "wood:#7a5434")
    chair("kitchen/chair_grey", (1.65, 7.65), -90, "paint:#8d9094")
    box("kitchen/curtain_l", (0.06, 0.3, 1.75), (0.1, 6.83, 0.6), "fabric:#c8704a", bevel=0.025)
    box("kitchen/curtain_r", (0.06, 0.36, 1.75), (0.1, 8.52, 0.6), "fabric:#c8704a", bevel=0.025)
    cylinder("kitchen/curtain_rod", 0.012, 2.1, (0.12, 6.6, 2.38), "metal:#444444", rot=(-90, 0, 0))
    # the cord is not part of the lamp a player clicks
    cylinder("kitchen/lamp_cord", 0.004, 0.8, (0.95, 7.65, 1.8), "plastic:#222222")
    lathe("kitchen/lamp", [(0.22, 0), (0.2, 0.04), (0.05, 0.2), (0.0, 0.22)], (0.95, 7.65, 1.6), "metal:#2f5a4a")
    ball("kitchen/lamp/bulb", 0.04, (0.95, 7.65, 1.6), "glow:#fff0d0")
    card("kitchen/picture", (0.32, 0.42), (0.067, 6.4, 1.55), "paper:#e8c868", rot=(90, 0, 90))
    box("kitchen/picture/frame", (0.02, 0.38, 0.48), (0.055, 6.4, 1.55), "wood:#3a2a1c", bevel=0.004, origin="centre")
    for k, colour in enumerate(["#c83a2a", "#2a6a9a", "#3a8a4a"]):
        ball("kitchen/picture/blob", 0.05, (0.069, 6.33 + 0.07 * k, 1.5 + 0.05 * (k % 2)), "paint:" + colour, scale=(0.1, 1, 1))
    box("kitchen/larder", (0.5, 0.6, 2.05), (0.27, 9.2, 0), "paint:#b9c6be", bevel=0.01)
    box("kitchen/larder/door", (0.02, 0.56, 1.95), (0.53, 9.2, 0.05), "paint:#c6d2ca", bevel=0.006)
    box("kitchen/larder/knob", (0.03, 0.02, 0.1), (0.55, 8.98, 1.0), "metal:#c0c0c0")


def window_sill():
    y = 7.0
    z = 0.935
    lathe("kitchen/orchid", [(0.0, 0), (0.055, 0), (0.065, 0.12), (0.0, 0.12)], (0.1, y + 0.25, z), "ceramic:#f0f0f0")
    tube("kitchen/orchid/stem", [(0.1, y + 0.25, z + 0.12), (0.12, y + 0.27, z + 0.35), (0.1, y + 0.34, z + 0.45)], 0.004, "leaf:#4a6a2a")
    for k in range(4):
        ball("kitchen/orchid/flower", 0.03, (0.1, y + 0.29 + 0.02 * k, z + 0.38 + 0.02 * k), "plastic:#e8a0d8", scale=(0.4, 1, 1))
    for k in range(3):
        ball("kitchen/orchid/leaf", 0.07, (0.11, y + 0.25, z + 0.13), "leaf:#2f5a2a", scale=(0.6, 1.2, 0.2), rot=(0, 0, k * 60))
    for k in range(3):
        box("kitchen/succulents", (0.08, 0.08, 0.07), (0.1, y + 0.5 + 0.1 * k, z), "ceramic:#c86a4a", bevel=0.01)
        ball("kitchen/succulents/plant", 0.035, (0.1, y + 0.5 + 0.1 * k, z + 0.08), "leaf:#6a9a6a", scale=(1, 1, 0.7))
    lathe("kitchen/can", [(0.0, 0), (0.06, 0), (0.065, 0.14), (0.0, 0.14)], (0.12, y + 0.9, z), "metal:#3a8aa8")
    tube("kitchen/can/spout", [(0.12, y + 0.95, z + 0.05), (0.12, y + 1.05, z + 0.14), (0.12, y + 1.09, z + 0.17)], 0.008, "metal:#3a8aa8")
    lathe("kitchen/spray", [(0.0, 0), (0.035, 0), (0.035, 0.15), (0.015, 0.17), (0.0, 0.17)], (0.1, y + 1.13, z), "plastic:#f0f4f8")
    box("kitchen/spray/head", (0.02, 0.05, 0.04), (0.1, y + 1.14, z + 0.17), "plastic:#2a7ac0", bevel=0.006)
    ball("kitchen/frog", 0.035, (0.15, y + 0.77, z + 0.025), "ceramic:#5aa83a", scale=(1.1, 1.3, 0.8))
    for dy in (-0.015, 0.015):
        ball("kitchen/frog/eye", 0.011, (0.13, y + 0.77 + dy, z + 0.055), "ceramic:#f0f0e0")
    ring("kitchen/hairtie", 0.018, 0.005, (0.16, y + 0.4, z + 0.005), "fabric:#e04a8a")


def courtyard():
    """Seen through the kitchen window: the house across, a tree, the yard below."""
    box("kitchen/courtyard", (0.3, 16, 14), (-9.0, 7.6, -6.0), "paint:#c9a88a", bevel=0.0)
    for row in range(5):
        for col in range(6):
            box("kitchen/courtyard/window", (0.1, 0.9, 1.2), (-8.8, 2.0 + col * 2.2, -4.6 + row * 2.6), "ceramic:#40505c" if (row + col) % 3 else "glow:#ffcf8a", bevel=0.0)
    box("kitchen/courtyard/sky", (0.1, 60, 40), (-14.0, 7.6, -10.0), "sky:#d8b890", bevel=0.0)
    box("kitchen/courtyard/ground", (9, 16, 0.1), (-4.5, 7.6, -6.0), "tiles:#8a8478", bevel=0.0)
    cylinder("kitchen/courtyard/trunk", 0.2, 7.0, (-5.5, 6.4, -6.0), "wood:#4a3a2a")
    for k in range(6):
        ball("kitchen/courtyard/leaves", 1.4, (-5.5 + (k % 2) * 0.8, 6.4 + (k - 3) * 0.6, 1.0 + (k % 3) * 0.8), "leaf:#b0822a" if k % 2 else "leaf:#8a8a2a")
