"""Building blocks for the flat: bevelled boxes, turned shapes, tubes and cards, all placed in metres.

Objects are named by group path ("kitchen/kettle", "kitchen/kettle/lid"): a hotspot names a group, and
every object whose name is the group or lies under it belongs to it.
"""
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from materials import paint

_counts = {}


def _unique(name):
    """Group paths may repeat (several planks of one shelf); Blender names must not."""
    count = _counts.get(name, 0)
    _counts[name] = count + 1
    return name if count == 0 else f"{name}#{count}"


def _link(name, mesh, at, rot, mat):
    obj = bpy.data.objects.new(_unique(name), mesh)
    obj.location = Vector(at)
    obj.rotation_euler = Euler([math.radians(a) for a in rot])
    if mat is not None:
        paint(obj, mat)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def _mesh_from(bm, name):
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(35)
    return mesh


def _bevel(obj, width, segments=1):
    if width > 0:
        mod = obj.modifiers.new("bevel", "BEVEL")
        mod.width = width
        mod.segments = segments
        mod.limit_method = "ANGLE"
        mod.harden_normals = False
    return obj


def box(name, size, at, mat, bevel=0.008, rot=(0, 0, 0), origin="bottom"):
    """A box of size (x, y, z) standing on `at` (origin "bottom") or centred on it."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    lift = 0.5 if origin == "bottom" else 0.0
    bmesh.ops.transform(bm, matrix=Matrix.Translation((0, 0, lift)), verts=bm.verts)
    bmesh.ops.scale(bm, vec=Vector(size), verts=bm.verts)
    obj = _link(name, _mesh_from(bm, name), at, rot, mat)
    # wood grain and floor planks run along a board's longest side
    longest = max(range(3), key=lambda axis: size[axis])
    obj["grain"] = [1.0 if axis == longest else 0.0 for axis in range(3)]
    return _bevel(obj, min(bevel, min(size) * 0.45))


def cylinder(name, radius, height, at, mat, top=None, segments=24, bevel=0.004, rot=(0, 0, 0)):
    """An upright cylinder or cone (top radius) standing on `at`."""
    bm = bmesh.new()
    bmesh.ops.create_cone(
        bm, cap_ends=True, segments=segments, radius1=radius, radius2=radius if top is None else top, depth=height
    )
    bmesh.ops.translate(bm, vec=(0, 0, height / 2), verts=bm.verts)
    obj = _link(name, _mesh_from(bm, name), at, rot, mat)
    obj["grain"] = [0.0, 0.0, 1.0]
    return _bevel(obj, min(bevel, radius * 0.3, height * 0.3))


def ball(name, radius, at, mat, scale=(1, 1, 1), rot=(0, 0, 0), segments=16):
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2, radius=radius)
    bmesh.ops.scale(bm, vec=Vector(scale), verts=bm.verts)
    return _link(name, _mesh_from(bm, name), at, rot, mat)


def lathe(name, profile, at, mat, segments=24, rot=(0, 0, 0)):
    """A turned shape from (radius, height) points, bottom to top (vases, bottles, mugs, lamps)."""
    bm = bmesh.new()
    rings = []
    for k in range(segments):
        a = 2 * math.pi * k / segments
        rings.append([bm.verts.new((r * math.cos(a), r * math.sin(a), z)) for r, z in profile])
    for k in range(segments):
        ring, nxt = rings[k], rings[(k + 1) % segments]
        for i in range(len(profile) - 1):
            bm.faces.new((ring[i], nxt[i], nxt[i + 1], ring[i + 1]))
    if profile[0][0] > 0:
        bm.faces.new([ring[0] for ring in reversed(rings)])
    if profile[-1][0] > 0:
        bm.faces.new([ring[-1] for ring in rings])
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _link(name, _mesh_from(bm, name), at, rot, mat)


def tube(name, points, radius, mat, closed=False, at=(0, 0, 0), rot=(0, 0, 0)):
    """A round tube along points (cables, handles, hoops, hangers)."""
    curve = bpy.data.curves.new(name, "CURVE")
    curve.dimensions = "3D"
    curve.bevel_depth = radius
    curve.bevel_resolution = 3
    spline = curve.splines.new("POLY" if len(points) < 3 else "NURBS")
    spline.points.add(len(points) - 1)
    for point, co in zip(spline.points, points):
        point.co = (*co, 1.0)
    spline.use_cyclic_u = closed
    spline.use_endpoint_u = not closed
    spline.order_u = min(4, len(points))
    spline.resolution_u = 8
    return _link(name, curve, at, rot, mat)


def ring(name, radius, thickness, at, mat, rot=(0, 0, 0)):
    bm = bmesh.new()
    major, minor = 24, 8
    verts = []
    for i in range(major):
        a = 2 * math.pi * i / major
        row = []
        for j in range(minor):
            b = 2 * math.pi * j / minor
            r = radius + thickness * math.cos(b)
            row.append(bm.verts.new((r * math.cos(a), r * math.sin(a), thickness * math.sin(b))))
        verts.append(row)
    for i in range(major):
        for j in range(minor):
            a, b = verts[i], verts[(i + 1) % major]
            bm.faces.new((a[j], b[j], b[(j + 1) % minor], a[(j + 1) % minor]))
    return _link(name, _mesh_from(bm, name), at, rot, mat)


def card(name, size, at, mat, rot=(90, 0, 0), thickness=0.002):
    """A thin sheet (paper, pictures, posters) of size (width, height), standing upright by default."""
    w, h = size
    # rot is given as for a sheet lying flat and stood up by 90 degrees about x
    return box(name, (w, thickness, h), at, mat, bevel=0.0, rot=(rot[0] - 90, rot[1], rot[2]), origin="centre")


def polygon_slab(name, outline, depth, at, mat, rot=(0, 0, 0)):
    """A flat outline (x, y points) extruded upwards by depth: leaves, scissor blades, cut-outs."""
    bm = bmesh.new()
    verts = [bm.verts.new((x, y, 0)) for x, y in outline]
    face = bm.faces.new(verts)
    result = bmesh.ops.extrude_face_region(bm, geom=[face])
    moved = [g for g in result["geom"] if isinstance(g, bmesh.types.BMVert)]
    bmesh.ops.translate(bm, vec=(0, 0, depth), verts=moved)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    return _link(name, _mesh_from(bm, name), at, rot, mat)


def wall(name, start, end, height, mat, thickness=0.1, holes=()):
    """A wall from start to end (x, y) with rectangular openings (along, bottom, width, height)."""
    sx, sy = start
    ex, ey = end
    length = math.hypot(ex - sx, ey - sy)
    angle = math.degrees(math.atan2(ey - sy, ex - sx))
    pieces = []
    cuts = sorted(holes)
    cursor = 0.0
    for along, bottom, width, h in cuts:
        if along > cursor:
            pieces.append((cursor, 0, along - cursor, height))
        if bottom > 0:
            pieces.append((along, 0, width, bottom))
        if bottom + h < height:
            pieces.append((along, bottom + h, width, height - bottom - h))
        cursor = along + width
    if cursor < length:
        pieces.append((cursor, 0, length - cursor, height))
    ux, uy = (ex - sx) / length, (ey - sy) / length
    for along, bottom, width, h in pieces:
        cx, cy = sx + ux * (along + width / 2), sy + uy * (along + width / 2)
        box(name, (width, thickness, h), (cx, cy, bottom), mat, bevel=0.0, rot=(0, 0, angle))


def lamp(name, at, power, colour=(1.0, 0.78, 0.55), radius=0.1, kind="POINT", rot=(0, 0, 0), size=None):
    data = bpy.data.lights.new(name, kind)
    data.energy = power
    data.color = colour
    if kind == "AREA":
        data.shape = "RECTANGLE"
        data.size, data.size_y = size
    elif kind != "SUN":
        data.shadow_soft_size = radius
    obj = bpy.data.objects.new(name, data)
    obj.location = at
    obj.rotation_euler = Euler([math.radians(a) for a in rot])
    bpy.context.scene.collection.objects.link(obj)
    return obj


def members(group):
    """The objects of a group: the group itself and everything under it."""
    prefix = group + "/"
    return [o for o in bpy.context.scene.objects if o.name.split("#")[0] == group or o.name.startswith(prefix)]
