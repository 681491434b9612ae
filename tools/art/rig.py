"""Writes rigged cast art: one SVG per part, a parts.yaml, and assembled full figures.

A part is drawn in its own pixel frame (1 px = 1 reference pixel, 100 px = 1 world unit) around a pivot.
A bone places a part's pivot on a point of its parent's frame, turned by a rest angle (degrees, clockwise
on screen) and optionally mirrored. The root bone's frame is the ground: origin between the feet, y down.
Full figures are the same parts composed with these transforms, so they always match the rig.
"""
import math
import os

INK = "#2E2440"
HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
        '<g stroke="{ink}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round">\n')
TAIL = '</g>\n</svg>\n'


class Part:
    def __init__(self, name, w, h, pivot, body, note=""):
        self.name, self.w, self.h, self.pivot, self.body, self.note = name, w, h, pivot, body.strip(), note


class Bone:
    def __init__(self, name, parent, attach, rot=0.0, mirror=False, slot=None):
        self.name, self.parent, self.attach, self.rot, self.mirror = name, parent, attach, rot, mirror
        self.slot = slot or name  # which slot of a skin fills this bone


def svg(w, h, body):
    return HEAD.format(w=w, h=h, ink=INK) + body + "\n" + TAIL


def mul(a, b):
    # 2x3 affine matrices (a, b, c, d, e, f) as in SVG's matrix().
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def T(x, y):
    return (1, 0, 0, 1, x, y)


def R(deg):
    r = math.radians(deg)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def S(sx, sy):
    return (sx, 0, 0, sy, 0, 0)


def apply(m, x, y):
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


class Rig:
    """Bones in draw order, the parts of every slot, and skins that fill slots with parts."""

    def __init__(self, name, bones, parts, title):
        self.name, self.bones, self.title = name, bones, title
        self.parts = {p.name: p for p in parts}
        self.by_bone = {b.name: b for b in bones}

    def world(self, skin, bone_name, cache):
        if bone_name in cache:
            return cache[bone_name]
        b = self.by_bone[bone_name]
        if b.parent == "root":
            pm = T(0, 0)
        else:
            pm = self.world(skin, b.parent, cache)
        part = self.parts[skin[self.by_bone[b.name].slot]] if skin.get(b.slot) else None
        m = mul(pm, T(*b.attach))
        m = mul(m, R(b.rot))
        if b.mirror:
            m = mul(m, S(-1, 1))
        if part:
            m = mul(m, T(-part.pivot[0], -part.pivot[1]))
        else:
            # An empty slot still carries its children: give it the frame of any part that could fill it.
            m = mul(m, T(-self.empty_pivot.get(b.name, (0, 0))[0], -self.empty_pivot.get(b.name, (0, 0))[1]))
        cache[bone_name] = m
        return m

    empty_pivot = {}

    def full(self, skin, margin=16):
        cache, groups, xs, ys = {}, [], [], []
        for b in self.bones:
            pname = skin.get(b.slot)
            if not pname:
                continue
            p = self.parts[pname]
            m = self.world(skin, b.name, cache)
            for cx, cy in ((0, 0), (p.w, 0), (0, p.h), (p.w, p.h)):
                x, y = apply(m, cx, cy)
                xs.append(x)
                ys.append(y)
            groups.append((m, p))
        x0, y0 = math.floor(min(xs)) - margin, math.floor(min(ys)) - margin
        w, h = math.ceil(max(xs)) + margin - x0, math.ceil(max(ys)) + margin - y0
        out = []
        for m, p in groups:
            mm = mul(T(-x0, -y0), m)
            if abs(mm[0] - 1) < 1e-9 and abs(mm[3] - 1) < 1e-9 and abs(mm[1]) < 1e-9 and abs(mm[2]) < 1e-9:
                tr = "translate(%s %s)" % (fmt(mm[4]), fmt(mm[5]))
            else:
                tr = "matrix(%s)" % " ".join(fmt(v) for v in mm)
            out.append('<g transform="%s">\n%s\n</g>' % (tr, p.body))
        ground = (-x0, -y0)
        return svg(w, h, "\n".join(out)), ground

    def write(self, folder, skins, fulls, extra_notes=""):
        os.makedirs(folder, exist_ok=True)
        for p in self.parts.values():
            with open(os.path.join(folder, p.name + ".svg"), "w") as f:
                f.write(svg(p.w, p.h, p.body))
        lines = ["# %s: parts on one rig. Written by tools/art/rig.py; edit the script, not the SVGs." % self.title,
                 "# Pixels are reference pixels (100 px = 1 world unit), measured from each file's top-left, y down.",
                 "# A bone puts its part's pivot on `attach`, a point in its parent's file (the root's frame is the",
                 "# ground: origin between the feet, y down), turned by `rotate` degrees clockwise; `mirror` flips x.",
                 "# Bones are listed in draw order, back to front."]
        if extra_notes:
            lines += ["# " + l for l in extra_notes.strip().splitlines()]
        lines.append("bones:")
        for b in self.bones:
            s = "  - {bone: %s, parent: %s, attach: [%s, %s]" % (b.name, b.parent, fmt(b.attach[0]), fmt(b.attach[1]))
            if b.rot:
                s += ", rotate: %s" % fmt(b.rot)
            if b.mirror:
                s += ", mirror: true"
            if b.slot != b.name:
                s += ", slot: %s" % b.slot
            lines.append(s + "}")
        lines.append("parts:")
        for p in sorted(self.parts.values(), key=lambda p: p.name):
            s = "  %s: {file: %s.svg, size: [%d, %d], pivot: [%s, %s]" % (
                p.name, p.name, p.w, p.h, fmt(p.pivot[0]), fmt(p.pivot[1]))
            if p.note:
                s += ", note: \"%s\"" % p.note
            lines.append(s + "}")
        lines.append("skins:")
        for sname, skin in skins.items():
            lines.append("  %s:" % sname)
            for b in self.bones:
                if b.slot in skin and skin[b.slot] and b.slot not in [x.slot for x in self.bones[:self.bones.index(b)]]:
                    lines.append("    %s: %s" % (b.slot, skin[b.slot]))
        lines.append("full:")
        for fname, sname in fulls.items():
            text, ground = self.full(skins[sname])
            with open(os.path.join(folder, fname + ".svg"), "w") as f:
                f.write(text)
            lines.append("  %s: {file: %s.svg, skin: %s, ground: [%s, %s]}" % (
                fname, fname, sname, fmt(ground[0]), fmt(ground[1])))
        with open(os.path.join(folder, "parts.yaml"), "w") as f:
            f.write("\n".join(lines) + "\n")


def fmt(v):
    v = round(v, 3)
    return str(int(v)) if v == int(v) else ("%.3f" % v).rstrip("0")


def design_rig(name, title, ground, frames, bones, parts):
    """Builds a rig from art drawn in one design space, in its rest pose.

    `ground` is the design point under the feet (the root's origin). `frames` maps a frame name to
    ((x0, y0, x1, y1), (pivot_x, pivot_y)) in design space; every part of that frame is cropped to the box.
    `bones` are (bone, parent, frame) in draw order; `parts` are (part, frame, body, note).
    """
    made = []
    for pname, frame, body, note in parts:
        (x0, y0, x1, y1), (px, py) = frames[frame]
        made.append(Part(pname, x1 - x0, y1 - y0, (px - x0, py - y0),
                         '<g transform="translate(%s %s)">\n%s\n</g>' % (fmt(-x0), fmt(-y0), body.strip()), note))
    made_bones = []
    for bname, parent, frame in bones:
        (_, (px, py)) = frames[frame]
        if parent == "root":
            attach = (px - ground[0], py - ground[1])
        else:
            pframe = [f for b, p, f in bones if b == parent][0]
            (bx0, by0, _, _), _ = frames[pframe]
            attach = (px - bx0, py - by0)
        made_bones.append(Bone(bname, parent, attach))
    return Rig(name, made_bones, made, title)
