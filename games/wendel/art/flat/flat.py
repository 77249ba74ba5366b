"""Builds the whole flat into an empty Blender scene: rooms, cameras and evening light."""
import bpy

import cameras
from lights import light
from rooms import bedroom, hall, kitchen, living

ROOMS = {"living": living, "kitchen": kitchen, "hall": hall, "bedroom": bedroom}


def build():
    for obj in list(bpy.data.objects):
        bpy.data.objects.remove(obj)
    for view in cameras.VIEWS["scenes"]:
        cameras.place(view)
    for module in ROOMS.values():
        module.build(cameras.VIEWS)
    light()
