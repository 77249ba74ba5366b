"""One camera per view, from views.json: position, point looked at, lens and shift.

The sensor is 36 mm along the picture's longer side; a close-up given as a crop of another view is that
view's camera with a longer lens and a shifted frame, so it shows exactly that rectangle of the photo.
"""
import json
import math
import os

import bpy
from mathutils import Matrix, Vector

HERE = os.path.dirname(os.path.abspath(__file__))
SENSOR = 36.0

with open(os.path.join(HERE, "views.json")) as f:
    VIEWS = json.load(f)


def _entry(view):
    if view in VIEWS["scenes"]:
        return VIEWS["scenes"][view]
    return VIEWS["docs"][view]


def pose(view):
    """(location, rotation quaternion, lens, shift x, shift y, width, height) of a view's camera."""
    entry = _entry(view)
    width, height = entry["size"]
    cam = entry["camera"]
    if "cropOf" in cam:
        at, rotation, lens, sx, sy, pw, ph = pose(cam["cropOf"])
        x0, y0, x1, y1 = cam["crop"]
        big = max(pw, ph)
        sensor_w, sensor_h = SENSOR * pw / big, SENSOR * ph / big
        k = (y1 - y0) * sensor_h / (SENSOR * height / max(width, height))
        shift_x = (sx * SENSOR + ((x0 + x1) / 2 - 0.5) * sensor_w) / k / SENSOR
        shift_y = (sy * SENSOR + (0.5 - (y0 + y1) / 2) * sensor_h) / k / SENSOR
        return at, rotation, lens / k, shift_x, shift_y, width, height
    at = Vector(cam["at"])
    rotation = (Vector(cam["look"]) - at).to_track_quat("-Z", "Y")
    sx, sy = cam.get("shift", [0, 0])
    return at, rotation, cam["lens"], sx, sy, width, height


def ray(view, u, v):
    """The world ray (origin, direction) through the point (u, v) of a view's photo, v from the top."""
    at, rotation, lens, sx, sy, width, height = pose(view)
    big = max(width, height)
    x = (u - 0.5) * SENSOR * width / big + sx * SENSOR
    y = (0.5 - v) * SENSOR * height / big + sy * SENSOR
    direction = rotation.to_matrix() @ Vector((x, y, -lens))
    return at.copy(), direction.normalized()


def place(view, obj=None):
    """Creates (or moves) a camera object to a view and returns it."""
    at, rotation, lens, sx, sy, _, _ = pose(view)
    if obj is None:
        data = bpy.data.cameras.new(view)
        obj = bpy.data.objects.new("camera:" + view, data)
        bpy.context.scene.collection.objects.link(obj)
    obj.location = at
    obj.rotation_mode = "QUATERNION"
    obj.rotation_quaternion = rotation
    obj.data.lens = lens
    obj.data.sensor_fit = "AUTO"
    obj.data.sensor_width = SENSOR
    obj.data.shift_x = sx
    obj.data.shift_y = sy
    obj.data.clip_start = 0.02
    obj.data.clip_end = 60
    return obj
