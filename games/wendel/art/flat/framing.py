"""Blender side of the framing check: each room view drawn once more with its bare floor and ceiling in
their own flat colours and everything else black, so the art command can tell how much of the picture
they take.

Run as `blender -b --factory-startup --python framing.py -- jobs.json`; each job is {id, view, size,
out} and prints "@done <id> <seconds>". It is a script of its own, not a kind in render.py, so that
measuring leaves the inputs of every picture and film unchanged.
"""
import json
import os
import sys
import time

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import flat  # noqa: E402

# sRGB bytes the art command looks for: no hotspot colour has a channel below 40
FLOOR = (255, 0, 0)
CEILING = (0, 0, 255)
# mask-only doorway fills and glass would hide the floor behind them
HIDDEN = ("/zone", "/pane", "/outside")


def _part(obj):
    name = obj.name.split("#")[0]
    if name.endswith("/floor"):
        return FLOOR
    if name.endswith("/ceiling"):
        return CEILING
    return (0, 0, 0)


def _setup():
    scene = bpy.context.scene
    for obj in scene.objects:
        obj.color = [c / 255 for c in _part(obj)] + [1.0]
        obj.hide_render = any(part in obj.name for part in HIDDEN)
    scene.render.engine = "BLENDER_WORKBENCH"
    # no dither noise: every pixel keeps its exact colour
    scene.render.dither_intensity = 0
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


def main():
    with open(sys.argv[sys.argv.index("--") + 1]) as f:
        jobs = json.load(f)
    flat.build()
    _setup()
    render = bpy.context.scene.render
    for job in jobs:
        start = time.time()
        bpy.context.scene.camera = bpy.data.objects["camera:" + job["view"]]
        render.resolution_x, render.resolution_y = job["size"]
        render.resolution_percentage = 100
        render.image_settings.file_format = "PNG"
        render.image_settings.color_mode = "RGB"
        render.filepath = job["out"]
        bpy.ops.render.render(write_still=True)
        print(f"@done {job['id']} {time.time() - start:.1f}", flush=True)


main()
