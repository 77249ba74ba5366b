"""The living room's soft things: upholstery, cushions, the blanket and the rug, shaped as cloth is."""
from kit import box
from soft import crumpled, cushion, drape


def rounded(obj, segments=3):
    """Upholstery has rounded edges, not the chamfer of a bevelled board."""
    obj.modifiers["bevel"].segments = segments
    return obj


def sofa(x0, x1, y, fabric):
    """A three-seater against the wall at y, between x0 and x1, facing -y: frame, back, arms, and seat
    and back cushions that sag each a little differently."""
    width = x1 - x0
    rounded(box("living/sofa", (width, 0.9, 0.22), ((x0 + x1) / 2, y - 0.45, 0.12), fabric, bevel=0.05))
    rounded(box("living/sofa/back", (width, 0.22, 0.52), ((x0 + x1) / 2, y - 0.11, 0.34), fabric, bevel=0.08), 4)
    for x in (x0 + 0.1, x1 - 0.1):
        rounded(box("living/sofa/arm", (0.2, 0.9, 0.36), (x, y - 0.45, 0.28), fabric, bevel=0.08), 4)
    seat = (width - 0.4) / 2
    for k in range(2):
        cx = x0 + 0.2 + (k + 0.5) * seat
        cushion("living/sofa/seat", (seat - 0.02, 0.68, 0.17), (cx, y - 0.56, 0.33), fabric, puff=0.45 if k == 0 else 0.3, seed=3 + k)
    for k in range(2):
        cx = x0 + 0.2 + (k + 0.5) * seat
        cushion("living/sofa/back_cushion", (seat - 0.04, 0.42, 0.16), (cx, y - 0.2, 0.7), fabric, puff=0.35, seed=7 + k, rot=(72, 0, 0))


def pillows(x0, x1, y):
    """The cushion the blister hides in, leaning where a head lay, and its plainer twin."""
    cushion("living/cushion", (0.46, 0.44, 0.17), (x0 + 0.5, y - 0.47, 0.69), "fabric:#c98a3c", puff=0.55, seed=11, rot=(62, 0, 10))
    # the twin sits beside it, clear of the right-hand seat where the wake-up film opens its eyes
    cushion("living/sofa/cushion_b", (0.42, 0.42, 0.15), (x0 + 0.96, y - 0.45, 0.68), "fabric:#8c9a6a", puff=0.5, seed=12, rot=(66, 0, -6))


def blanket(x1, y):
    """A knitted blanket pushed aside on waking: over the right arm and down its front, the rest bunched
    on the seat against it."""
    wool = "fabric:#b8a48c"
    drape("living/sofa/throw", (0.22, 0.5), (x1 - 0.1, y - 0.6, 0.645), wool, 0.4, hang=(True, True, True, False), thickness=0.02, wrinkle=0.015, seed=5)
    crumpled("living/sofa/throw", 0.18, (x1 - 0.3, y - 0.76, 0.5), wool, squash=0.55, seed=6)


def rug(size, at):
    """A thick woven rug lying flat, with the faint waves of one that gets walked on."""
    x, y = at
    return drape("living/rug", size, (x, y, 0.01), "fabric:#8a4f3d", 0.0, hang=(False, False, False, False), thickness=0.018, wrinkle=0.004, seed=9, step=0.05)
