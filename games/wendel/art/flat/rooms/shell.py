"""Parts every room shares: floor and ceiling, doors with frames, windows with sills, painted text."""
import math

import bpy

from kit import box, cylinder
from materials import paint

CEILING = 2.6


def room(name, corner, size, floor, wallpaper):
    (x, y), (w, d) = corner, size
    box(name + "/floor", (w + 0.1, d + 0.1, 0.03), (x + w / 2, y + d / 2, -0.03), floor, bevel=0.0)
    box(name + "/skirting", (w, 0.015, 0.08), (x + w / 2, y + 0.012, 0), "paint:#f4f1ea", bevel=0.003)
    box(name + "/ceiling", (w + 0.1, d + 0.1, 0.04), (x + w / 2, y + d / 2, CEILING), "paint:#f6f4ef", bevel=0.0)


def door(name, hinge_mid, width, swing, along_y=False, leaf="paint:#f1ede4"):
    """An open door in a wall: frame around the opening and a leaf turned by `swing` degrees.

    A mask-only `zone` fills the opening, so the hotspot covers the doorway, not only the wood.
    """
    x, y = hinge_mid
    rot = 90 if along_y else 0
    frame = "paint:#ece7dc"

    def at(along, across=0.0):
        return (x + across, y + along, 0) if along_y else (x + along, y + across, 0)

    for side in (-1, 1):
        px, py, _ = at(side * (width / 2 + 0.03))
        box(name + "/frame", (0.06, 0.16, 2.08), (px, py, 0), frame, bevel=0.006, rot=(0, 0, rot))
    px, py, _ = at(0)
    box(name + "/frame", (width + 0.12, 0.16, 0.06), (px, py, 2.05), frame, bevel=0.006, rot=(0, 0, rot))
    box(name + "/zone", (width, 0.02, 2.05), (px, py, 0), "paint:#000000", bevel=0.0, rot=(0, 0, rot))
    hx, hy, _ = at(-width / 2)
    a = math.radians(rot + swing)
    cx, cy = hx + math.cos(a) * width / 2, hy + math.sin(a) * width / 2
    box(name + "/leaf", (width - 0.02, 0.04, 2.0), (cx, cy, 0.01), leaf, bevel=0.004, rot=(0, 0, rot + swing))
    kx, ky = hx + math.cos(a) * (width - 0.1), hy + math.sin(a) * (width - 0.1)
    cylinder(name + "/handle", 0.012, 0.12, (kx, ky, 1.02), "metal:#b8b8b8", rot=(90, 0, rot + swing))


def window(name, corner, width, sill, height, facing=1, along_y=False, sky=True):
    """A window in a wall, with frame, mullion, sill and, outside, the evening sky over the house across
    the street (a view of its own when `sky` is False)."""
    x, y = corner
    rot = 90 if along_y else 0

    def at(along, across, z):
        return (x + across, y + along, z) if along_y else (x + along, y + across, z)

    frame = "paint:#f7f5f0"
    mid = width / 2
    for z, h in ((sill - 0.04, 0.06), (sill + height - 0.03, 0.06)):
        box(name + "/frame", (width, 0.12, h), at(mid, 0, z), frame, bevel=0.004, rot=(0, 0, rot))
    for along in (0.03, width - 0.03, mid):
        box(name + "/frame", (0.06, 0.12, height), at(along, 0, sill), frame, bevel=0.004, rot=(0, 0, rot))
    box(name + "/sill", (width + 0.12, 0.26, 0.035), at(mid, facing * 0.08, sill - 0.06), "paint:#efece6", bevel=0.008, rot=(0, 0, rot))
    box(name + "/pane", (width - 0.06, 0.01, height), at(mid, 0, sill), "pane:#d8e6ee", bevel=0.0, rot=(0, 0, rot))
    if sky:
        box(name + "/outside", (40.0, 0.02, 30.0), at(mid, -facing * 24.0, sill - 12.0), "sky:#c9b79a", bevel=0.0, rot=(0, 0, rot))
        house_across(name + "/outside", lambda along, z: at(mid + along, -facing * 15.0, z), 30.0, sill + 3.2, rot)


def house_across(name, at, width, top, rot):
    """The facade opposite, in the shade of the evening: rows of windows, a few already lit. It glows
    faintly instead of being lit, like the sky behind it, so it casts no shadow into the room."""
    box(name + "/house", (width, 0.1, top + 10.0), at(0, -10.0), "sky:#8c7462", bevel=0.0, rot=(0, 0, rot))
    for row in range(4):
        z = top - 1.9 - 2.9 * row
        for col in range(-5, 6):
            lit = (row * 7 + col * 3) % 5 == 0
            box(name + "/house/window", (1.1, 0.12, 1.4), at(col * 2.7, z), "sky:#f2b868" if lit else "sky:#3c4450", bevel=0.0, rot=(0, 0, rot))


def text(name, body, at, size, mat, rot=(90, 0, 0), align="LEFT"):
    curve = bpy.data.curves.new(name, "FONT")
    curve.body = body
    curve.size = size
    curve.align_x = align
    curve.extrude = 0.0005
    obj = bpy.data.objects.new(name, curve)
    obj.location = at
    obj.rotation_euler = [math.radians(a) for a in rot]
    paint(obj, mat)
    bpy.context.scene.collection.objects.link(obj)
    return obj
