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


def _along_grain(g, along, across):
    """Object coordinates stretched so that patterns run along the object's "grain" axis (set by the
    kit on boxes and cylinders: a board's longest side); objects without one get an even pattern."""
    grain = g.node("ShaderNodeAttribute", attribute_type="OBJECT", attribute_name="grain").outputs["Vector"]
    scale = g.node("ShaderNodeVectorMath", operation="MULTIPLY_ADD")
    g.link(grain, scale.inputs[0])
    scale.inputs[1].default_value = (along - across,) * 3
    scale.inputs[2].default_value = (across,) * 3
    stretched = g.node("ShaderNodeVectorMath", operation="MULTIPLY")
    g.link(g.obj, stretched.inputs[0])
    g.link(scale.outputs["Vector"], stretched.inputs[1])
    return stretched.outputs["Vector"]


def _grain(g, coords):
    """Fine fibres along the board with slow, wider bands of earlywood and latewood between them."""
    fibres = g.node("ShaderNodeTexNoise", Scale=1.0, Detail=8.0, Roughness=0.6)
    g.link(coords, fibres.inputs["Vector"])
    bands = g.node("ShaderNodeTexWave", wave_type="BANDS", bands_direction="Z", Scale=0.35, Distortion=6.0, Detail=2.0)
    g.link(coords, bands.inputs["Vector"])
    mix = g.node("ShaderNodeMix", data_type="FLOAT")
    mix.inputs[0].default_value = 0.45
    g.link(fibres.outputs["Fac"], mix.inputs[2])
    g.link(bands.outputs["Fac"], mix.inputs[3])
    return mix.outputs[0]


def _wood(g):
    grain = _grain(g, _along_grain(g, along=1.5, across=40.0))
    g.ramp(grain, _grey(0.82), _grey(1.08), (0.3, 0.75))
    g.bsdf.inputs["Roughness"].default_value = 0.45
    g.bump(grain, 0.04)


def _floor(g):
    """Oak planks along the room's longer side, staggered, each a little lighter or darker."""
    coords = _along_grain(g, along=1.0, across=1.0)
    planks = g.node(
        "ShaderNodeTexBrick", offset=0.5, Scale=1.0, **{"Mortar Size": 0.0015, "Bias": 0.0, "Brick Width": 1.4, "Row Height": 0.16}
    )
    planks.inputs["Color1"].default_value = _grey(0.9)
    planks.inputs["Color2"].default_value = _grey(1.08)
    planks.inputs["Mortar"].default_value = _grey(0.45)
    # the brick pattern runs along X: turn the coordinates when the room is longer along Y
    grain = g.node("ShaderNodeAttribute", attribute_type="OBJECT", attribute_name="grain").outputs["Vector"]
    split = g.node("ShaderNodeSeparateXYZ")
    g.link(coords, split.inputs[0])
    turned = g.node("ShaderNodeCombineXYZ")
    g.link(split.outputs["Y"], turned.inputs["X"])
    g.link(split.outputs["X"], turned.inputs["Y"])
    along_y = g.node("ShaderNodeSeparateXYZ")
    g.link(grain, along_y.inputs[0])
    pick = g.node("ShaderNodeMix", data_type="VECTOR")
    g.link(along_y.outputs["Y"], pick.inputs["Factor"])
    g.link(coords, pick.inputs[4])
    g.link(turned.outputs["Vector"], pick.inputs[5])
    g.link(pick.outputs[1], planks.inputs["Vector"])
    fibres = _grain(g, _along_grain(g, along=1.5, across=40.0))
    shade = g.ramp(fibres, _grey(0.86), _grey(1.06), (0.3, 0.75))
    both = g.node("ShaderNodeMixRGB", blend_type="MULTIPLY")
    both.inputs["Fac"].default_value = 1.0
    g.link(shade.outputs["Color"], both.inputs["Color1"])
    g.link(planks.outputs["Color"], both.inputs["Color2"])
    g.link(both.outputs["Color"], g.bsdf.inputs["Base Color"])
    g.bsdf.inputs["Roughness"].default_value = 0.4
    g.bump(planks.outputs["Fac"], 0.3)


def _fabric(g):
    # a plain weave: warp and weft threads about 2 mm apart, crossing over and under
    warp = g.node("ShaderNodeTexWave", bands_direction="X", Scale=250.0, Distortion=0.3)
    weft = g.node("ShaderNodeTexWave", bands_direction="Y", Scale=250.0, Distortion=0.3)
    for wave in (warp, weft):
        g.link(g.obj, wave.inputs["Vector"])
    weave = g.node("ShaderNodeMath", operation="MAXIMUM")
    g.link(warp.outputs["Fac"], weave.inputs[0])
    g.link(weft.outputs["Fac"], weave.inputs[1])
    # the weave shows in close-ups; seen across a room it averages out instead of making moiré
    faint = g.node("ShaderNodeMath", operation="MULTIPLY_ADD")
    g.link(weave.outputs[0], faint.inputs[0])
    faint.inputs[1].default_value = 0.12
    faint.inputs[2].default_value = 0.88
    coarse = g.noise(9.0, 3.0)
    mix = g.node("ShaderNodeMath", operation="MULTIPLY")
    g.link(faint.outputs[0], mix.inputs[0])
    g.link(coarse, mix.inputs[1])
    g.ramp(mix.outputs[0], _grey(0.8), _grey(1.12), (0.1, 0.6))
    g.bsdf.inputs["Roughness"].default_value = 0.95
    g.bsdf.inputs["Sheen"].default_value = 0.6
    g.bump(weave.outputs[0], 0.04)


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


def _see_through(alpha):
    def build(g):
        g.link(g.colour, g.bsdf.inputs["Base Color"])
        g.bsdf.inputs["Roughness"].default_value = 0.05
        g.bsdf.inputs["Transmission"].default_value = 0.0
        g.bsdf.inputs["Alpha"].default_value = alpha
        g.material.blend_method = "BLEND"
        # the evening sun must reach the room through the pane
        g.material.shadow_method = "NONE"

    return build


def _glow(g):
    g.link(g.colour, g.bsdf.inputs["Base Color"])
    g.link(g.colour, g.bsdf.inputs["Emission"])
    g.bsdf.inputs["Emission Strength"].default_value = 2.5


def _sky(g):
    """What a window looks out on, lit by itself: warm haze low down, a cooler evening sky higher up
    (object height in metres), never brighter than a lit wall so the window keeps its colours."""
    height = g.node("ShaderNodeSeparateXYZ")
    g.link(g.obj, height.inputs[0])
    rise = g.node("ShaderNodeMapRange", **{"From Min": 0.0, "From Max": 7.0})
    g.link(height.outputs["Z"], rise.inputs["Value"])
    noise = g.noise(1.5, 2.0)
    wobble = g.node("ShaderNodeMath", operation="MULTIPLY_ADD")
    g.link(noise, wobble.inputs[0])
    wobble.inputs[1].default_value = 0.15
    g.link(rise.outputs["Result"], wobble.inputs[2])
    tint = g.ramp(wobble.outputs[0], [1.08, 0.92, 0.78, 1.0], [0.78, 0.88, 1.06, 1.0])
    g.link(tint.outputs["Color"], g.bsdf.inputs["Emission"])
    g.bsdf.inputs["Emission Strength"].default_value = 0.55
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
    "floor": _floor,
    "wallpaper": _wallpaper,
    "tiles": _tiles,
    "glass": _see_through(0.35),
    # window panes: clear enough that the evening outside shows through, not a milky sheet
    "pane": _see_through(0.08),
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
