"""Late-September evening, between half past four and twenty to seven: a low warm sun from the
west-south-west, a cool sky through the windows and a few lamps already on."""
import bpy

from kit import lamp

SUN_AZIMUTH = 248  # degrees from north, clockwise
SUN_ELEVATION = 13


def light(fade=0.0):
    """Sets the world and lights; `fade` (0..1) dims the sun and sky towards dusk for the ending."""
    world = bpy.data.worlds.new("evening")
    world.use_nodes = True
    background = world.node_tree.nodes["Background"]
    background.inputs["Color"].default_value = (0.16, 0.19, 0.26, 1)
    background.inputs["Strength"].default_value = 0.55 * (1 - 0.7 * fade)
    bpy.context.scene.world = world

    # Blender's sun points along its local -Z; tilt it down to the elevation, then turn it to come from the azimuth
    sun = lamp("sun", (0, 0, 10), 3.2 * (1 - 0.85 * fade), colour=(1.0, 0.7, 0.45), kind="SUN", rot=(90 - SUN_ELEVATION, 0, 180 - SUN_AZIMUTH))
    # a slightly soft sun: long evening shadows with a blurred edge
    sun.data.angle = 0.035
    # keeps small things on the sideboard and the shelves from looking stuck on rather than standing
    sun.data.use_contact_shadow = True
    sun.data.contact_shadow_distance = 0.15

    sky = (0.7, 0.8, 1.0)
    # only the sun casts shadows: each shadow-casting lamp costs six shadow renders of the flat per frame
    dim = 1 - 0.6 * fade
    # skylight at the windows: an area light shines along its local -Z, turned here to face into each
    # room (one facing out would light the pane and curtains from behind and blow the window to white)
    lamp("sky/living_w", (0.15, 3.4, 1.6), 60 * dim, sky, kind="AREA", rot=(0, -90, 0), size=(1.4, 1.6))
    lamp("sky/living_s", (2.1, 0.15, 1.6), 50 * dim, sky, kind="AREA", rot=(90, 0, 0), size=(1.4, 1.4))
    lamp("sky/kitchen", (0.15, 7.7, 1.5), 60 * dim, sky, kind="AREA", rot=(0, -90, 0), size=(1.2, 1.3))
    lamp("sky/bedroom", (3.05, 15.85, 1.6), 35 * dim, sky, kind="AREA", rot=(-90, 0, 0), size=(1.3, 1.4))

    warm = (1.0, 0.72, 0.45)
    lamp("lamp/living", (2.3, 2.8, 2.15), 45, warm, radius=0.25)
    lamp("lamp/living_floor", (0.35, 4.9, 1.45), 35, warm, radius=0.15)
    lamp("lamp/kitchen", (1.0, 7.6, 1.9), 60, warm, radius=0.2)
    lamp("lamp/kitchen_counter", (1.6, 9.2, 2.1), 40, warm, radius=0.3)
    lamp("lamp/hall", (4.25, 7.0, 2.45), 45, warm, radius=0.2)
    lamp("lamp/hall_far", (4.25, 10.2, 2.45), 45, warm, radius=0.2)
    lamp("lamp/bedroom", (3.2, 14.0, 2.4), 45, warm, radius=0.2)
    lamp("lamp/nightstand", (3.7, 15.75, 0.95), 12, warm, radius=0.08)
    for obj in bpy.context.scene.objects:
        if obj.type == "LIGHT" and obj.data.type != "SUN":
            obj.data.use_shadow = False


def eevee(samples):
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_EEVEE"
    e = scene.eevee
    e.taa_render_samples = samples
    e.use_gtao = True
    e.gtao_distance = 0.5
    e.gtao_factor = 1.2
    e.use_gtao_bent_normals = True
    # soft shadows jitter the sun across the samples: the edge is blurred by the time the frame is done
    e.use_soft_shadows = True
    e.shadow_cube_size = "512"
    e.shadow_cascade_size = "2048"
    e.use_shadow_high_bitdepth = True
    e.use_bloom = True
    e.bloom_threshold = 1.2
    e.bloom_intensity = 0.04
    e.bloom_radius = 5.0
    e.use_ssr = False
    scene.view_settings.view_transform = "Filmic"
    scene.view_settings.look = "Medium High Contrast"
    scene.view_settings.exposure = 0.35
