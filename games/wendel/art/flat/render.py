"""Blender side of the art command: builds the flat once, then renders a list of jobs.

Run as `blender -b --factory-startup --python render.py -- jobs.json`. Each job is one of
  still   a view's photo (optionally with groups hidden, for overlay patches)
  mask    a view's hotspot map: every hotspot's objects in their own flat colour, the rest black
  item    one group alone on a transparent ground, for an inventory picture
  macro   a close photo of one group
  film    a camera move, frame by frame
and prints "@done <id> <seconds>" after each, which the command reads for its progress.
"""
import json
import math
import os
import sys
import time

import bpy
from mathutils import Vector

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cameras  # noqa: E402
import flat  # noqa: E402
import lights  # noqa: E402
import paths  # noqa: E402
from kit import members  # noqa: E402

MASK_ONLY = "/zone"
SEE_THROUGH = ("/pane", "/outside")


def _output(path, width, height, transparent=False):
    r = bpy.context.scene.render
    r.resolution_x, r.resolution_y = width, height
    r.resolution_percentage = 100
    r.film_transparent = transparent
    r.image_settings.file_format = "PNG"
    r.image_settings.color_mode = "RGBA" if transparent else "RGB"
    r.image_settings.color_depth = "8"
    r.filepath = path


# rooms a view can see into through its doorways; the rest (and its lamps) is left out of the render
NEAR = {
    "living": {"living", "kitchen", "hall"},
    "kitchen": {"kitchen", "living", "hall"},
    "hall": {"hall", "living", "kitchen", "bedroom"},
    "bedroom": {"bedroom", "hall"},
}


def _room_of(obj):
    first, _, rest = obj.name.partition("/")
    return rest.split("/")[0].split("_")[0] if first in ("lamp", "sky") else first


def _staged(view):
    """Groups that only some views show (the fridge stands open only when looked into)."""
    only = cameras.VIEWS.get("onlyIn", {})
    never = cameras.VIEWS.get("notIn", {})
    return [g for g, shown in only.items() if view not in shown] + [g for g, hidden in never.items() if view in hidden]


def _visibility(hidden=(), mask=False, views=(), see_through=False):
    """Hides the groups asked for, the staging of the last view, and rooms the views cannot see."""
    hidden = list(hidden) + (_staged(views[-1]) if views else [])
    hidden_objects = {o.name for group in hidden for o in members(group)}
    near = set().union(*(NEAR[cameras.VIEWS["scenes"][v]["room"]] for v in views)) if views else None
    for obj in bpy.context.scene.objects:
        name = obj.name.split("#")[0]
        off = name in hidden_objects or obj.name in hidden_objects
        if near is not None and _room_of(obj) in NEAR and _room_of(obj) not in near:
            off = True
        if name.endswith(MASK_ONLY) or "/zone/" in name:
            off = off or not mask
        if (mask and any(part in name for part in SEE_THROUGH)) or (see_through and "/pane" in name):
            off = True
        obj.hide_render = off


def _camera(view):
    cam = bpy.data.objects["camera:" + view]
    bpy.context.scene.camera = cam
    return cam


def _look(job):
    """Eevee for the full evening light; "solid" is Blender's fast workbench shading of the same model
    (object colours, studio light turned to the sun, shadows and cavity), for machines without the time."""
    if job.get("look", "eevee") == "eevee":
        lights.eevee(job.get("samples", 16))
        return
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    shading = scene.display.shading
    shading.light = "STUDIO"
    shading.studio_light = "studio.sl"
    shading.studiolight_rotate_z = math.radians(160)
    shading.color_type = "OBJECT"
    shading.show_shadows = True
    shading.shadow_intensity = 0.45
    shading.show_cavity = True
    shading.cavity_type = "BOTH"
    shading.cavity_ridge_factor = 0.6
    shading.cavity_valley_factor = 1.0
    shading.curvature_ridge_factor = 0.6
    shading.curvature_valley_factor = 0.8
    shading.show_specular_highlight = True
    shading.show_object_outline = False
    shading.use_dof = True
    scene.display.light_direction = (-0.55, -0.35, 0.75)
    scene.display.shadow_shift = 0.05
    scene.display.shadow_focus = 0.4
    scene.display.render_aa = job.get("aa", "FXAA")
    scene.world.color = (0.55, 0.5, 0.45)
    scene.view_settings.view_transform = "Filmic"
    scene.view_settings.look = "Medium High Contrast"
    scene.view_settings.exposure = 0.45


def _solid(job):
    return job.get("look", "eevee") != "eevee"


def still(job):
    _look(job)
    _visibility(job.get("hide", []), views=[job["view"]], see_through=_solid(job))
    _camera(job["view"])
    _output(job["out"], *job["size"])
    # an overlay patch needs only its rectangle (x, y, w, h from the top left); the frame keeps its size
    r = bpy.context.scene.render
    r.use_border = "border" in job
    r.use_crop_to_border = False
    if r.use_border:
        x, y, w, h = job["border"]
        r.border_min_x, r.border_max_x = max(0, x - 0.05), min(1, x + w + 0.05)
        r.border_min_y, r.border_max_y = max(0, 1 - y - h - 0.05), min(1, 1 - y + 0.05)
    bpy.ops.render.render(write_still=True)
    r.use_border = False


def preview(job):
    """A quick solid-colour look at a view, for framing cameras before paying for a real render."""
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    shading = scene.display.shading
    shading.light = "STUDIO"
    shading.color_type = "OBJECT"
    shading.show_shadows = True
    shading.show_cavity = True
    scene.display.render_aa = "8"
    scene.view_settings.view_transform = "Standard"
    scene.world.color = (0.6, 0.65, 0.7)
    _visibility(views=[job["view"]])
    _camera(job["view"])
    _output(job["out"], *job["size"])
    bpy.ops.render.render(write_still=True)


def _palette(index):
    """sRGB bytes for hotspot index (1-based); far apart so anti-aliasing-free edges decode exactly."""
    return [40 + 40 * (index % 6), 40 + 40 * ((index // 6) % 6), 40 + 40 * ((index // 36) % 6)]


def _linear(byte):
    c = byte / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def mask(job):
    scene = bpy.context.scene
    view = cameras.VIEWS["scenes"][job["view"]]
    groups = []
    for hotspot, group in view["hotspots"].items():
        for g in group if isinstance(group, list) else [group]:
            groups.append((g, hotspot))
    ids = list(view["hotspots"])
    colours = {h: _palette(i + 1) for i, h in enumerate(ids)}
    for obj in scene.objects:
        name = obj.name.split("#")[0]
        best = None
        for group, hotspot in groups:
            if name == group or name.startswith(group + "/"):
                if best is None or len(group) > len(best[0]):
                    best = (group, hotspot)
        rgb = [0, 0, 0] if best is None else colours[best[1]]
        obj.color = [_linear(c) for c in rgb] + [1.0]
        obj["unclaimed"] = best is None
    scene.render.engine = "BLENDER_WORKBENCH"
    shading = scene.display.shading
    shading.light = "FLAT"
    shading.color_type = "OBJECT"
    shading.show_shadows = False
    shading.show_cavity = False
    shading.show_object_outline = False
    shading.show_specular_highlight = False
    scene.display.render_aa = "OFF"
    scene.view_settings.view_transform = "Standard"
    scene.view_settings.look = "None"
    scene.view_settings.exposure = 0
    scene.world.color = (0, 0, 0)
    _visibility(mask=True, views=[job["view"]])
    for obj in scene.objects:
        # a doorway's zone counts only where its door is a hotspot; elsewhere it must not hide the room behind
        if MASK_ONLY in obj.name and obj["unclaimed"]:
            obj.hide_render = True
    _camera(job["view"])
    _output(job["out"], *job["size"])
    bpy.ops.render.render(write_still=True)
    with open(job["palette"], "w") as f:
        json.dump(colours, f)
    for obj in scene.objects:
        if "tint" in obj:
            obj.color = obj["tint"]


def _bounds(objs):
    corners = [o.matrix_world @ Vector(c) for o in objs for c in o.bound_box]
    low = Vector([min(c[i] for c in corners) for i in range(3)])
    high = Vector([max(c[i] for c in corners) for i in range(3)])
    return low, high


def _look_at(cam, target, offset, lens):
    cam.location = target + offset
    cam.rotation_mode = "QUATERNION"
    cam.rotation_quaternion = (-offset).to_track_quat("-Z", "Y")
    cam.data.lens = lens
    cam.data.shift_x = cam.data.shift_y = 0
    bpy.context.scene.camera = cam


def item(job):
    """The group alone, seen from above at an angle, filling most of a square transparent picture."""
    _look(job)
    objs = members(job["group"])
    keep = {o.name for o in objs}
    for obj in bpy.context.scene.objects:
        obj.hide_render = obj.type == "MESH" or obj.type == "CURVE" or obj.type == "FONT"
        if obj.name in keep:
            obj.hide_render = False
    low, high = _bounds(objs)
    centre = (low + high) / 2
    size = max((high - low).length, 0.02)
    cam = _camera("living")
    _look_at(cam, centre, Vector((0.35, -0.55, 0.9)).normalized() * size * 2.6, 50)
    _output(job["out"], *job["size"], transparent=True)
    bpy.ops.render.render(write_still=True)


def macro(job):
    _look(job)
    _visibility(views=["hall_sideboard"], see_through=_solid(job))
    low, high = _bounds(members(job["group"]))
    centre = (low + high) / 2
    cam = _camera("hall_sideboard")
    _look_at(cam, centre, Vector(job["offset"]), job["lens"])
    cam.data.dof.use_dof = True
    cam.data.dof.focus_distance = Vector(job["offset"]).length
    cam.data.dof.aperture_fstop = 2.8
    _output(job["out"], *job["size"])
    bpy.ops.render.render(write_still=True)
    cam.data.dof.use_dof = False


def film(job):
    _look(job)
    _visibility(views=paths.views_of(job["film"]), see_through=_solid(job))
    frames = paths.frames(job["film"], job["frames"])
    cam = _camera("living")
    os.makedirs(job["out"], exist_ok=True)
    for index, pose in enumerate(frames):
        paths.apply(cam, pose)
        _output(os.path.join(job["out"], f"{index:03d}.png"), *job["size"])
        bpy.ops.render.render(write_still=True)
        print(f"@frame {job['id']} {index + 1} {len(frames)}", flush=True)
    paths.reset()


KINDS = {"preview": preview, "still": still, "mask": mask, "item": item, "macro": macro, "film": film}


def main():
    jobs_file = sys.argv[sys.argv.index("--") + 1]
    with open(jobs_file) as f:
        jobs = json.load(f)
    flat.build()
    for job in jobs:
        start = time.time()
        KINDS[job["kind"]](job)
        # every camera back to its view after items and films moved one
        for view in cameras.VIEWS["scenes"]:
            cameras.place(view, bpy.data.objects["camera:" + view])
        print(f"@done {job['id']} {time.time() - start:.1f}", flush=True)


main()
