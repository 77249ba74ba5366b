"""Camera paths of the films: transitions glide from one view's camera to the other's (through the
doorway between rooms), the wake-up opens blurred eyes on the sofa, the ending pulls back as dusk falls."""
import math

import bpy
from mathutils import Quaternion, Vector

import cameras

_extras = []


def _ease(t):
    return t * t * (3 - 2 * t)


def _spline(points, s):
    """Catmull-Rom through the points, s from 0 to 1 spread evenly over the segments."""
    if len(points) == 2:
        return points[0].lerp(points[1], s)
    n = len(points) - 1
    i = min(int(s * n), n - 1)
    t = s * n - i
    p0 = points[max(i - 1, 0)]
    p1, p2 = points[i], points[i + 1]
    p3 = points[min(i + 2, n)]
    return 0.5 * (
        2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t + (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t
    )


def _pose(view):
    at, rotation, lens, sx, sy, _, _ = cameras.pose(view)
    return {"at": at, "rot": rotation, "lens": lens, "shift": (sx, sy)}


def _transition(source, target, count):
    a, b = _pose(source), _pose(target)
    via = []
    for entry in cameras.VIEWS["transitions"]:
        if entry[0] == source and entry[1] == target:
            via = [Vector(p) for p in entry[2]]
        elif entry[0] == target and entry[1] == source:
            via = [Vector(p) for p in reversed(entry[2])]
    points = [a["at"], *via, b["at"]]
    poses = []
    for k in range(count):
        t = k / (count - 1)
        e = _ease(t)
        at = _spline(points, e)
        rot = a["rot"].slerp(b["rot"], e)
        if via:
            ahead = _spline(points, min(e + 0.05, 1.0)) - _spline(points, max(e - 0.05, 0.0))
            ahead.z = -0.15 * ahead.length
            if ahead.length > 1e-4:
                # through the doorway the camera looks where it goes: half turned aside, the jamb fills the frame
                rot = rot.slerp(ahead.to_track_quat("-Z", "Y"), min(1.0, 1.6 * math.sin(math.pi * t)))
        poses.append({
            "at": at,
            "rot": rot,
            "lens": a["lens"] + (b["lens"] - a["lens"]) * e,
            "shift": tuple(x + (y - x) * e for x, y in zip(a["shift"], b["shift"])),
        })
    return poses


def _wake_up(count):
    end = _pose("living")
    start_at = Vector((2.55, 4.95, 0.62))
    start_rot = Vector((0.4, -1.0, 0.55)).to_track_quat("-Z", "Y") @ Quaternion((0, 0, 1), math.radians(-70))
    poses = []
    for k in range(count):
        t = k / (count - 1)
        rise = _ease(min(max((t - 0.3) / 0.7, 0.0), 1.0))
        lids = max(1 - t / 0.12, 0.0) + max(0.0, 1 - abs(t - 0.33) / 0.06) + 0.8 * max(0.0, 1 - abs(t - 0.55) / 0.05)
        poses.append({
            "at": start_at.lerp(end["at"], rise),
            "rot": start_rot.slerp(end["rot"], rise),
            "lens": 24,
            "shift": (0, end["shift"][1] * rise),
            "blur": 1 - _ease(min(t / 0.8, 1.0)),
            "lids": min(lids, 1.0),
        })
    return poses


def _ending(count):
    start = _pose("hall_sideboard")
    points = [start["at"], Vector((4.25, 8.6, 1.6)), Vector((4.25, 6.4, 1.7)), Vector((3.7, 5.2, 1.7))]
    look_from = start["rot"]
    look_to = Vector((0.1, 1.0, -0.15)).to_track_quat("-Z", "Y")
    poses = []
    for k in range(count):
        t = k / (count - 1)
        e = _ease(t)
        poses.append({
            "at": _spline(points, e),
            "rot": look_from.slerp(look_to, _ease(min(t * 1.6, 1.0))),
            "lens": 28 - 4 * e,
            "shift": (0, 0),
            "fade": t,
        })
    return poses


def views_of(film):
    """The views a film passes through, the one it ends on last."""
    if film == "wake_up":
        return ["living"]
    if film == "ending":
        return ["hall_sideboard", "living"]
    return film.split("-")


def frames(film, count):
    if film == "wake_up":
        _add_lids()
        return _wake_up(count)
    if film == "ending":
        return _ending(count)
    source, target = film.split("-")
    return _transition(source, target, count)


def _add_lids():
    from kit import box

    for side in (1, -1):
        lid = box("film/lid", (0.2, 0.2, 0.001), (0, side * 0.2, -0.03), "paint:#050302", bevel=0.0, origin="centre")
        _extras.append((lid, side))


def apply(cam, pose):
    cam.location = pose["at"]
    cam.rotation_mode = "QUATERNION"
    cam.rotation_quaternion = pose["rot"]
    cam.data.lens = pose["lens"]
    cam.data.shift_x, cam.data.shift_y = pose["shift"]
    blur = pose.get("blur", 0.0)
    cam.data.dof.use_dof = blur > 0.01
    cam.data.dof.focus_distance = 0.08
    cam.data.dof.aperture_fstop = 0.4 + 8 * (1 - blur)
    for lid, side in _extras:
        lid.parent = cam
        lid.location = (0, side * (0.1 + 0.12 * (1 - pose.get("lids", 0.0))), -0.03)
    if "fade" in pose:
        _fade(pose["fade"])


def _fade(amount):
    for obj in bpy.context.scene.objects:
        if obj.type != "LIGHT":
            continue
        base = obj.get("base_energy")
        if base is None:
            obj["base_energy"] = base = obj.data.energy
        interior = obj.name.startswith("lamp/")
        obj.data.energy = base * ((1 - 0.35 * amount) if interior else (1 - 0.85 * amount))
    bg = bpy.context.scene.world.node_tree.nodes["Background"]
    bg.inputs["Strength"].default_value = 0.55 * (1 - 0.7 * amount)
    if bpy.context.scene.render.engine == "BLENDER_WORKBENCH":
        bpy.context.scene.view_settings.exposure = 0.45 - 2.4 * amount


def reset():
    for lid, _ in _extras:
        bpy.data.objects.remove(lid)
    _extras.clear()
    _fade(0.0)
