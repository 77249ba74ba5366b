"""Shared procedural materials, asked for as "kind:#rrggbb" (for example "wood:#8a5a32").

There is one material per kind; the colour is the object's own colour, which the material reads, so the
whole flat compiles a dozen shaders rather than hundreds. Every kind adds texture noise so no surface is
a flat colour: grain for wood, weave for fabric, a faint pattern for wallpaper, grout for tiles.
Coordinates are object space, so a pattern keeps its real size.
"""
import bpy

_cache = {}


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    srgb = [int(h[i : i + 2], 16) / 255 for i in (0, 2, 4)]
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb] + [1.0]


def _grey(factor):
    """A grey that the ramp multiplies with the object's colour."""
    return [factor, factor, factor, 1.0]


class _Graph:
    def __init__(self, mat):
        self.nodes = mat.node_tree.nodes
        self.links = mat.node_tree.links
        self.bsdf = self.nodes["Principled BSDF"]
        coords = self.nodes.new("ShaderNodeTexCoord")
        self.obj = coords.outputs["Object"]
        self.colour = self.nodes.new("ShaderNodeObjectInfo").outputs["Color"]

    def node(self, kind, **inputs):
        node = self.nodes.new(kind)
        for key, value in inputs.items():
            if hasattr(node, key):
                setattr(node, key, value)
            else:
                node.inputs[key].default_value = value
        return node

    def link(self, out, into):
        self.links.new(out, into)

    def ramp(self, factor, a, b, positions=(0.0, 1.0)):
        node = self.node("ShaderNodeValToRGB")
        elements = node.color_ramp.elements
        elements[0].position, elements[0].color = positions[0], a
        elements[1].position, elements[1].color = positions[1], b
        self.link(factor, node.inputs["Fac"])
        tint = self.node("ShaderNodeMixRGB", blend_type="MULTIPLY")
        tint.inputs["Fac"].default_value = 1.0
        self.link(self.colour, tint.inputs["Color1"])
        self.link(node.outputs["Color"], tint.inputs["Color2"])
        self.link(tint.outputs["Color"], self.bsdf.inputs["Base Color"])
        return tint

    def bump(self, height, strength):
        node = self.node("ShaderNodeBump", Strength=strength, Distance=0.02)
        self.link(height, node.inputs["Height"])
        self.link(node.outputs["Normal"], self.bsdf.inputs["Normal"])

    def noise(self, scale, detail=4.0, coords=None):
        node = self.node("ShaderNodeTexNoise", Scale=scale, Detail=detail)
        self.link(coords or self.obj, node.inputs["Vector"])
        return node.outputs["Fac"]


def _wood(g):
    mapping = g.node("ShaderNodeMapping")
    mapping.inputs["Scale"].default_value = (1.0, 1.0, 9.0)
    g.link(g.obj, mapping.inputs["Vector"])
    distort = g.node("ShaderNodeTexNoise", Scale=3.0, Detail=6.0)
    g.link(mapping.outputs["Vector"], distort.inputs["Vector"])
    wave = g.node("ShaderNodeTexWave", wave_type="RINGS", Scale=14.0, Distortion=3.0, Detail=3.0)
    g.link(distort.outputs["Color"], wave.inputs["Vector"])
    g.ramp(wave.outputs["Fac"], _grey(0.85), _grey(1.06))
    g.bsdf.inputs["Roughness"].default_value = 0.45
    g.bump(wave.outputs["Fac"], 0.05)


def _fabric(g):
    fine = g.noise(180.0, 2.0)
    coarse = g.noise(9.0, 3.0)
    mix = g.node("ShaderNodeMath", operation="MULTIPLY")
    g.link(fine, mix.inputs[0])
    g.link(coarse, mix.inputs[1])
    g.ramp(mix.outputs[0], _grey(0.8), _grey(1.15), (0.1, 0.5))
    g.bsdf.inputs["Roughness"].default_value = 0.95
    g.bsdf.inputs["Sheen"].default_value = 0.6
    g.bump(fine, 0.25)


def _plain(roughness, metallic=0.0, grain=25.0, spread=(0.9, 1.06), bump=0.03):
    def build(g):
        noise = g.noise(grain, 3.0)
        g.ramp(noise, _grey(spread[0]), _grey(spread[1]), (0.3, 0.7))
        g.bsdf.inputs["Roughness"].default_value = roughness
        g.bsdf.inputs["Metallic"].default_value = metallic
        g.bump(noise, bump)

    return build


def _wallpaper(g):
    wave = g.node("ShaderNodeTexWave", bands_direction="X", Scale=14.0, Distortion=0.4)
    g.link(g.obj, wave.inputs["Vector"])
    noise = g.noise(60.0, 2.0)
    mix = g.node("ShaderNodeMix", data_type="FLOAT")
    mix.inputs[0].default_value = 0.6
    g.link(wave.outputs["Fac"], mix.inputs[2])
    g.link(noise, mix.inputs[3])
    g.ramp(mix.outputs[0], _grey(0.93), _grey(1.04))
    g.bsdf.inputs["Roughness"].default_value = 0.85


def _tiles(g):
    brick = g.node("ShaderNodeTexBrick", offset=0.0, Scale=6.5, **{"Mortar Size": 0.012, "Bias": 0.0})
    brick.inputs["Color1"].default_value = (1, 1, 1, 1)
    brick.inputs["Color2"].default_value = (0.95, 0.95, 0.95, 1)
    brick.inputs["Mortar"].default_value = (0.7, 0.7, 0.7, 1)
    brick.inputs["Brick Width"].default_value = 0.5
    brick.inputs["Row Height"].default_value = 0.25
    g.link(g.obj, brick.inputs["Vector"])
    tint = g.node("ShaderNodeMixRGB", blend_type="MULTIPLY")
    tint.inputs["Fac"].default_value = 1.0
    g.link(g.colour, tint.inputs["Color1"])
    g.link(brick.outputs["Color"], tint.inputs["Color2"])
    g.link(tint.outputs["Color"], g.bsdf.inputs["Base Color"])
    g.bsdf.inputs["Roughness"].default_value = 0.2
    g.bump(brick.outputs["Fac"], 0.2)


def _glass(g):
    g.link(g.colour, g.bsdf.inputs["Base Color"])
    g.bsdf.inputs["Roughness"].default_value = 0.05
    g.bsdf.inputs["Transmission"].default_value = 0.0
    g.bsdf.inputs["Alpha"].default_value = 0.35
    g.material.blend_method = "BLEND"
    # the evening sun must reach the room through the pane
    g.material.shadow_method = "NONE"


def _glow(g):
    g.link(g.colour, g.bsdf.inputs["Base Color"])
    g.link(g.colour, g.bsdf.inputs["Emission"])
    g.bsdf.inputs["Emission Strength"].default_value = 2.5


def _sky(g):
    noise = g.noise(1.5, 2.0)
    g.ramp(noise, _grey(0.92), _grey(1.05))
    ramp_out = g.bsdf.inputs["Base Color"].links[0].from_socket
    g.link(ramp_out, g.bsdf.inputs["Emission"])
    g.bsdf.inputs["Emission Strength"].default_value = 0.9
    # the sky card stands between the sun and the window: it must not cast the room into shadow
    g.material.shadow_method = "NONE"


_kinds = {
    "wood": _wood,
    "fabric": _fabric,
    "paint": _plain(0.8, grain=40.0, spread=(0.96, 1.03), bump=0.01),
    "plastic": _plain(0.35, grain=30.0, spread=(0.95, 1.04), bump=0.005),
    "metal": _plain(0.3, metallic=1.0, grain=60.0, spread=(0.85, 1.1), bump=0.01),
    "ceramic": _plain(0.12, grain=20.0, spread=(0.97, 1.02), bump=0.004),
    "paper": _plain(0.9, grain=90.0, spread=(0.94, 1.03), bump=0.02),
    "leaf": _plain(0.5, grain=20.0, spread=(0.75, 1.15), bump=0.05),
    "rubber": _plain(0.7, grain=50.0, spread=(0.9, 1.05), bump=0.01),
    "floor": _wood,
    "wallpaper": _wallpaper,
    "tiles": _tiles,
    "glass": _glass,
    "glow": _glow,
    "sky": _sky,
}


def material(finish):
    """The shared material of the kind in "kind:#rrggbb"; the caller gives the object the colour."""
    kind = finish.split(":")[0]
    if kind in _cache:
        return _cache[kind]
    mat = bpy.data.materials.new(kind)
    mat.use_nodes = True
    graph = _Graph(mat)
    graph.material = mat
    _kinds[kind](graph)
    _cache[kind] = mat
    return mat


def paint(obj, finish):
    """Gives the object the material and colour of "kind:#rrggbb" (the colour kept as "tint" for re-painting)."""
    obj.data.materials.append(material(finish))
    colour = rgb(finish.split(":")[1])
    obj.color = colour
    obj["tint"] = colour
