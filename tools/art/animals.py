"""Cat, dog and bird, sitting, each on its own small rig.

    python3 tools/art/animals.py   # writes content/art/cast/{cat,dog,bird}/
"""
import os
from rig import design_rig

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "cast")
NOTES = """Face slots share the head's frame (pivot and attach are the head's neck point), so they overlay it.
Faces: idle = eyes_open + mouth_smile; blink = eyes_closed; worry = brows_worry + mouth_worry (+ sweat);
surprise = eyes_wide + mouth_o; cheer = eyes_happy + mouth_cheer. Breathing scales the body about its pivot."""

SHADOW = '<ellipse cx="200" cy="404" rx="{rx}" ry="18" fill="#2E2440" fill-opacity=".16" stroke="none"/>'
SWEAT = '<path d="M{x} {y}q-14 20-14 30a14 14 0 0 0 28 0q0-10-14-30Z" fill="#BFE8F7" stroke-width="6"/>'


def face_set(ex, ey, gap, mouth_y, r=(15, 20), brow_y=None):
    """Eyes, brows and mouths centred on x = ex, eyes `gap` apart at height ey."""
    l, rr = ex - gap / 2, ex + gap / 2
    rx, ry = r
    by = brow_y if brow_y is not None else ey - ry - 14
    m = mouth_y
    return {
        "eyes_open": f'''<g stroke="none"><ellipse cx="{l}" cy="{ey}" rx="{rx}" ry="{ry}" fill="#2E2440"/><ellipse cx="{rr}" cy="{ey}" rx="{rx}" ry="{ry}" fill="#2E2440"/>
<circle cx="{l + 5}" cy="{ey - 7}" r="6" fill="#FFF"/><circle cx="{rr + 5}" cy="{ey - 7}" r="6" fill="#FFF"/></g>''',
        "eyes_closed": f'<path d="M{l - 16} {ey + 2}q16 13 32 0M{rr - 16} {ey + 2}q16 13 32 0" fill="none" stroke-width="8"/>',
        "eyes_happy": f'<path d="M{l - 16} {ey + 8}q16-20 32 0M{rr - 16} {ey + 8}q16-20 32 0" fill="none" stroke-width="8"/>',
        "eyes_wide": f'''<g stroke="none"><ellipse cx="{l}" cy="{ey - 2}" rx="{rx + 4}" ry="{ry + 5}" fill="#2E2440"/><ellipse cx="{rr}" cy="{ey - 2}" rx="{rx + 4}" ry="{ry + 5}" fill="#2E2440"/>
<circle cx="{l + 6}" cy="{ey - 11}" r="7" fill="#FFF"/><circle cx="{rr + 6}" cy="{ey - 11}" r="7" fill="#FFF"/>
<circle cx="{l - 6}" cy="{ey + 9}" r="3" fill="#FFF"/><circle cx="{rr - 6}" cy="{ey + 9}" r="3" fill="#FFF"/></g>''',
        "brows_worry": f'<path d="M{l - 18} {by + 6}l30-10M{rr + 18} {by + 6}l-30-10" fill="none" stroke-width="7"/>',
        "mouth_smile": f'<path d="M{ex - 18} {m}q9 10 18 0q9 10 18 0" fill="none" stroke-width="7"/>',
        "mouth_worry": f'<path d="M{ex - 18} {m + 8}q5-8 12-4t12 0t12 4" fill="none" stroke-width="7"/>',
        "mouth_o": f'<ellipse cx="{ex}" cy="{m + 8}" rx="10" ry="13" fill="#2E2440" stroke="none"/>',
        "mouth_cheer": f'''<path d="M{ex - 20} {m}h40q0 32-20 32t-20-32Z" fill="#2E2440" stroke-width="6"/>
<path d="M{ex - 11} {m + 24}q11-11 22 0q-4 6-11 6t-11-6Z" fill="#F0785A" stroke="none"/>''',
    }


def animal(name, title, frames, bones, parts, face, full_skin, head_frame):
    for k in face:
        frames.setdefault(k.split("_")[0], frames[head_frame])
    frames.setdefault("sweat", frames[head_frame])
    for k, body in face.items():
        parts.append((k, k.split("_")[0], body, ""))
    rig = design_rig(name, title, (200, 400), frames, bones, parts)
    skins = {"idle": full_skin}
    rig.write(os.path.join(OUT, name), skins, {"full": "idle"}, extra_notes=NOTES)
    return rig


FACE_BONES = [("eyes", "head", "eyes"), ("brows", "head", "brows"), ("mouth", "head", "mouth"), ("sweat", "head", "sweat")]

# ---------------- cat: ginger, sitting
C, CS, CD, CREAM, PINK = "#F5AA55", "#DB8A3C", "#C46A2C", "#FFF1DA", "#F5A3A0"
cat_frames = {
    "shadow": ((80, 380, 320, 430), (200, 404)),
    "tail": ((236, 216, 372, 404), (262, 378)),
    "body": ((96, 186, 304, 412), (200, 398)),
    "paw_l": ((140, 370, 204, 412), (172, 390)),
    "paw_r": ((196, 370, 260, 412), (228, 390)),
    "ear_l": ((96, 20, 180, 120), (140, 96)),
    "ear_r": ((220, 20, 304, 120), (260, 96)),
    "head": ((70, 40, 330, 240), (200, 214)),
}
cat_parts = [
    ("shadow", "shadow", SHADOW.format(rx=112), "soft ground shadow"),
    ("tail", "tail", f'''<path d="M262 378q76 4 76-72q0-44 22-62" fill="none" stroke-width="34"/>
<path d="M262 378q76 4 76-72q0-44 22-62" fill="none" stroke="{C}" stroke-width="16"/>''', "swishes about its base"),
    ("body", "body", f'''<path d="M200 196q-66 0-82 92q-14 78 4 106h156q18-28 4-106q-16-92-82-92Z" fill="{C}"/>
<path d="M258 226q30 50 26 168h-30q8-100-18-156Z" fill="{CS}" stroke="none"/>
<path d="M200 244q-36 0-38 62q0 52 38 60q38-8 38-60q-2-62-38-62Z" fill="{CREAM}" stroke="none"/>
<path d="M122 300l24 8M118 332l28 4M276 300l-22 8" fill="none" stroke="{CD}" stroke-width="8"/>''', "breathes about the bottom"),
    ("paw_l", "paw_l", f'<ellipse cx="172" cy="392" rx="24" ry="14" fill="{CREAM}"/><path d="M168 384v10M178 384v10" fill="none" stroke-width="5"/>', ""),
    ("paw_r", "paw_r", f'<ellipse cx="228" cy="392" rx="24" ry="14" fill="{CREAM}"/><path d="M222 384v10M232 384v10" fill="none" stroke-width="5"/>', ""),
    ("ear_l", "ear_l", f'<path d="M108 110l8-84 58 44Z" fill="{C}"/><path d="M122 94l4-44 30 24Z" fill="{PINK}" stroke="none"/>', "twitches"),
    ("ear_r", "ear_r", f'<path d="M292 110l-8-84-58 44Z" fill="{C}"/><path d="M278 94l-4-44-30 24Z" fill="{PINK}" stroke="none"/>', "twitches"),
    ("head", "head", f'''<path d="M200 62q-100 0-112 82q-6 40 18 60l-22 16q30 16 62 14q24 12 54 12t54-12q32 2 62-14l-22-16q24-20 18-60q-12-82-112-82Z" fill="{C}"/>
<path d="M262 74q50 24 48 84q-2 40-30 52l-26 10q44-30 34-90q-6-40-26-56Z" fill="{CS}" stroke="none"/>
<path d="M200 64v22M184 66l4 18M216 66l-4 18" fill="none" stroke="{CD}" stroke-width="7"/>
<ellipse cx="200" cy="178" rx="44" ry="30" fill="{CREAM}" stroke="none"/>
<path d="M190 160h20l-10 12Z" fill="#F0785A" stroke-width="5"/>
<path d="M140 170l-50-6M140 184l-48 10M260 170l50-6M260 184l48 10" fill="none" stroke-width="5"/>
<g fill="#F0785A" fill-opacity=".35" stroke="none"><ellipse cx="124" cy="164" rx="16" ry="10"/><ellipse cx="276" cy="164" rx="16" ry="10"/></g>''', "nose, whiskers and blush"),
]
cat_face = face_set(200, 134, 84, 172, r=(14, 19))
cat_face["sweat"] = SWEAT.format(x=292, y=96)
cat_bones = [("shadow", "root", "shadow"), ("tail", "body", "tail"), ("body", "root", "body"),
             ("paw_l", "body", "paw_l"), ("paw_r", "body", "paw_r"), ("ear_l", "head", "ear_l"),
             ("ear_r", "head", "ear_r"), ("head", "body", "head")] + FACE_BONES
IDLE = {"eyes": "eyes_open", "mouth": "mouth_smile"}


def full_skin(bones, extra=None):
    s = {b: b for b, _, _ in bones}
    s.update(IDLE)
    s["brows"] = None
    s["sweat"] = None
    s.update(extra or {})
    return s


animal("cat", "Cat", cat_frames, cat_bones, cat_parts, cat_face, full_skin(cat_bones), "head")

# ---------------- dog: cream with brown ears and patch, sitting
D, DS, DB, DBS = "#F6DDB8", "#E3BF8E", "#B9784A", "#9A5F38"
dog_frames = {
    "shadow": ((80, 380, 320, 430), (200, 404)),
    "tail": ((236, 250, 350, 400), (270, 370)),
    "body": ((96, 196, 304, 412), (200, 398)),
    "leg_l": ((140, 290, 204, 414), (172, 312)),
    "leg_r": ((196, 290, 260, 414), (228, 312)),
    "head": ((80, 40, 320, 250), (200, 224)),
    "ear_l": ((56, 60, 150, 220), (116, 82)),
    "ear_r": ((250, 60, 344, 220), (284, 82)),
}
dog_parts = [
    ("shadow", "shadow", SHADOW.format(rx=118), "soft ground shadow"),
    ("tail", "tail", f'''<path d="M270 370q50-10 58-90" fill="none" stroke-width="34"/>
<path d="M270 370q50-10 58-90" fill="none" stroke="{D}" stroke-width="16"/>
<path d="M326 300q2-10 2-20" fill="none" stroke="{DB}" stroke-width="16" stroke-linecap="round"/>''', "wags about its base"),
    ("body", "body", f'''<path d="M200 204q-74 0-88 96q-10 70 8 96h160q18-26 8-96q-14-96-88-96Z" fill="{D}"/>
<path d="M262 236q26 50 24 160h-28q8-96-14-150Z" fill="{DS}" stroke="none"/>
<path d="M120 330q10-40 40-46q6 36-14 70q-16 8-26-24Z" fill="{DB}" stroke="none"/>
<path d="M138 226q62 28 124 0" fill="none" stroke-width="30"/><path d="M138 226q62 28 124 0" fill="none" stroke="#F0785A" stroke-width="14"/>
<circle cx="200" cy="252" r="14" fill="#FFD24D" stroke-width="6"/>''', "collar and tag; breathes about the bottom"),
    ("leg_l", "leg_l", f'<path d="M150 326q0-22 22-22t22 22v60q0 14-22 14t-22-14Z" fill="{D}"/><path d="M166 386v12M178 386v12" fill="none" stroke-width="5"/>', "front leg"),
    ("leg_r", "leg_r", f'<path d="M206 326q0-22 22-22t22 22v60q0 14-22 14t-22-14Z" fill="{D}"/><path d="M222 386v12M234 386v12" fill="none" stroke-width="5"/><path d="M240 318v66" fill="none" stroke="{DS}" stroke-width="10"/>', "front leg"),
    ("head", "head", f'''<path d="M200 56q-96 0-100 96q-2 80 100 82q102-2 100-82q-4-96-100-96Z" fill="{D}"/>
<path d="M258 70q40 30 38 86q-4 60-60 74q44-30 44-84q0-44-22-76Z" fill="{DS}" stroke="none"/>
<path d="M214 60q50 6 62 58q-12 40-54 30q-14-30-8-88Z" fill="{DB}" stroke="none"/>
<ellipse cx="200" cy="186" rx="52" ry="36" fill="#FFF4E0"/>
<path d="M184 166q16-8 32 0q0 14-16 18q-16-4-16-18Z" fill="#2E2440" stroke-width="5"/>
<circle cx="206" cy="168" r="3.5" fill="#FFF" stroke="none"/>
<g fill="#F0785A" fill-opacity=".35" stroke="none"><ellipse cx="128" cy="176" rx="16" ry="10"/><ellipse cx="272" cy="176" rx="16" ry="10"/></g>''', "muzzle, nose, eye patch"),
    ("ear_l", "ear_l", f'<path d="M126 76q-56-8-62 70q-2 50 28 58q26-4 34-60q4-40 0-68Z" fill="{DB}"/><path d="M108 110q-20 30-10 70" fill="none" stroke="{DBS}" stroke-width="10"/>', "floppy; swings from the top"),
    ("ear_r", "ear_r", f'<path d="M274 76q56-8 62 70q2 50-28 58q-26-4-34-60q-4-40 0-68Z" fill="{DB}"/><path d="M292 110q20 30 10 70" fill="none" stroke="{DBS}" stroke-width="10"/>', "floppy; swings from the top"),
]
dog_face = face_set(200, 136, 84, 196, r=(14, 19))
dog_face["mouth_smile"] = '<path d="M200 184v14M176 196q12 14 24 2q12 12 24-2" fill="none" stroke-width="7"/>'
dog_face["mouth_cheer"] = '''<path d="M174 196h52q0 34-26 34t-26-34Z" fill="#2E2440" stroke-width="6"/>
<path d="M186 214q14-12 28 0v8q0 14-14 14t-14-14Z" fill="#F0785A" stroke-width="5"/><path d="M200 184v12" fill="none" stroke-width="7"/>'''
dog_face["mouth_worry"] = '<path d="M200 184v12M180 208q5-8 10-4t10 0t10 0t10 4" fill="none" stroke-width="7"/>'
dog_face["mouth_o"] = '<path d="M200 184v10" fill="none" stroke-width="7"/><ellipse cx="200" cy="208" rx="10" ry="13" fill="#2E2440" stroke="none"/>'
dog_face["sweat"] = SWEAT.format(x=300, y=96)
dog_bones = [("shadow", "root", "shadow"), ("tail", "body", "tail"), ("body", "root", "body"),
             ("leg_l", "body", "leg_l"), ("leg_r", "body", "leg_r"), ("head", "body", "head"),
             ("ear_l", "head", "ear_l"), ("ear_r", "head", "ear_r")] + FACE_BONES
animal("dog", "Dog", dog_frames, dog_bones, dog_parts, dog_face, full_skin(dog_bones), "head")

# ---------------- bird: a round blue bird; the face sits on the body
B, BS, BELLY, BEAK, BEAKS = "#4FA8E0", "#3884BD", "#FFF4E0", "#FFD24D", "#F2A03D"
bird_frames = {
    "shadow": ((80, 380, 320, 430), (200, 404)),
    "legs": ((150, 320, 250, 412), (200, 340)),
    "tail": ((256, 240, 352, 340), (276, 300)),
    "body": ((96, 120, 304, 356), (200, 346)),
    "crest": ((170, 60, 240, 140), (200, 132)),
    "wing_l": ((76, 210, 156, 320), (134, 226)),
    "wing_r": ((244, 210, 324, 320), (266, 226)),
}
bird_parts = [
    ("shadow", "shadow", SHADOW.format(rx=90), "soft ground shadow"),
    ("legs", "legs", f'<path d="M180 336v54M168 394l12-6 12 6M220 336v54M208 394l12-6 12 6" fill="none" stroke="#2E2440" stroke-width="16"/><path d="M180 336v54M168 394l12-6 12 6M220 336v54M208 394l12-6 12 6" fill="none" stroke="{BEAKS}" stroke-width="7"/>', "both feet"),
    ("tail", "tail", f'<path d="M276 296q40-40 68-40q-6 30-30 44q24 6 30 30q-40 6-68-24Z" fill="{BS}"/>', "flicks"),
    ("body", "body", f'''<path d="M200 130q-100 0-100 110q0 106 100 106t100-106q0-110-100-110Z" fill="{B}"/>
<path d="M256 150q44 40 40 100q-4 70-64 92q44-40 44-96q0-56-20-96Z" fill="{BS}" stroke="none"/>
<path d="M200 236q-58 0-62 52q8 50 62 50t62-50q-4-52-62-52Z" fill="{BELLY}" stroke="none"/>
<g fill="#F0785A" fill-opacity=".35" stroke="none"><ellipse cx="136" cy="222" rx="16" ry="10"/><ellipse cx="264" cy="222" rx="16" ry="10"/></g>''', "head and body in one; breathes about the bottom"),
    ("crest", "crest", f'<path d="M198 134q-26-30-8-62q14 22 12 50q8-30 34-36q0 30-30 50Z" fill="{BS}"/>', "tuft on top"),
    ("wing_l", "wing_l", f'<path d="M134 224q-50 10-56 80q36 4 62-30q10-24-6-50Z" fill="{BS}"/>', "flaps about the shoulder"),
    ("wing_r", "wing_r", f'<path d="M266 224q50 10 56 80q-36 4-62-30q-10-24 6-50Z" fill="{BS}"/>', "flaps about the shoulder"),
]
bird_frames["head"] = bird_frames["body"]
bird_face = face_set(200, 196, 76, 216, r=(13, 18))
bird_face["mouth_smile"] = f'<path d="M182 214q18-8 36 0l-18 24Z" fill="{BEAK}" stroke-width="7"/>'
bird_face["mouth_worry"] = f'<path d="M184 218q16 4 32 0l-16 22Z" fill="{BEAK}" stroke-width="7"/>'
bird_face["mouth_o"] = f'<path d="M180 206h40l-20 18Z" fill="{BEAK}" stroke-width="7"/><path d="M186 230h28l-14 18Z" fill="{BEAKS}" stroke-width="7"/>'
bird_face["mouth_cheer"] = f'<path d="M178 206q22-6 44 0l-22 18Z" fill="{BEAK}" stroke-width="7"/><path d="M184 232q16 16 32 0l-16 22Z" fill="{BEAKS}" stroke-width="7"/>'
bird_face["sweat"] = SWEAT.format(x=280, y=156)
bird_bones = [("shadow", "root", "shadow"), ("legs", "root", "legs"), ("tail", "body", "tail"),
              ("body", "root", "body"), ("crest", "body", "crest"), ("wing_l", "body", "wing_l"),
              ("wing_r", "body", "wing_r"), ("eyes", "body", "eyes"), ("brows", "body", "brows"),
              ("mouth", "body", "mouth"), ("sweat", "body", "sweat")]
animal("bird", "Bird", bird_frames, bird_bones, bird_parts, bird_face, full_skin(bird_bones), "body")
