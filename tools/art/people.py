"""People: one rig for every person, with skins for skin tone, hair, outfit and shoes.

    python3 tools/art/people.py   # writes content/art/cast/people/
"""
import os
from rig import Part, Bone, Rig

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "cast", "people")

SKIN = {"light": "#F7C59F", "tan": "#E3A676", "brown": "#B57A4E", "deep": "#7E4E33"}
BLUSH = {"light": "#F0785A", "tan": "#F0785A", "brown": "#D25B45", "deep": "#D25B45"}
HAIR = {  # colour and shine
    "brown": ("#6B4A3A", "#93705B"), "black": ("#3A2F45", "#5E5270"), "grey": ("#DCD8EA", "#FFFFFF"),
    "ginger": ("#D9743A", "#F2A066"), "blonde": ("#F2C45A", "#FFE39A"),
}

parts = []


def P(name, w, h, pivot, body, note=""):
    parts.append(Part(name, w, h, pivot, body, note))


# ---- head frame: 360 x 420, pivot at the neck (180, 372). Hair, eyes, brows, mouths and extras share it.
HF = (360, 420)
HP = (180, 372)
for tone, c in SKIN.items():
    P("head_" + tone, *HF, HP, f'''
<circle cx="48" cy="272" r="26" fill="{c}"/><circle cx="312" cy="272" r="26" fill="{c}"/>
<path d="M48 250q0-130 132-130t132 130q0 140-132 140T48 250Z" fill="{c}"/>
<g stroke="none" fill="{BLUSH[tone]}" fill-opacity=".4"><ellipse cx="104" cy="320" rx="22" ry="13"/><ellipse cx="268" cy="320" rx="22" ry="13"/></g>''',
      "face with ears and blush; face parts share this frame")

P("eyes_open", *HF, HP, '''
<g stroke="none"><ellipse cx="140" cy="280" rx="17" ry="23" fill="#2E2440"/><ellipse cx="236" cy="280" rx="17" ry="23" fill="#2E2440"/>
<circle cx="146" cy="271" r="7" fill="#FFF"/><circle cx="242" cy="271" r="7" fill="#FFF"/></g>''')
P("eyes_closed", *HF, HP, '''
<path d="M122 282q18 14 36 0M218 282q18 14 36 0" fill="none" stroke-width="8"/>''', "blink")
P("eyes_happy", *HF, HP, '''
<path d="M122 288q18-22 36 0M218 288q18-22 36 0" fill="none" stroke-width="8"/>''', "cheer")
P("eyes_wide", *HF, HP, '''
<g stroke="none"><ellipse cx="140" cy="278" rx="21" ry="28" fill="#2E2440"/><ellipse cx="236" cy="278" rx="21" ry="28" fill="#2E2440"/>
<circle cx="147" cy="267" r="8" fill="#FFF"/><circle cx="243" cy="267" r="8" fill="#FFF"/>
<circle cx="133" cy="291" r="3.5" fill="#FFF"/><circle cx="229" cy="291" r="3.5" fill="#FFF"/></g>''', "surprise")

P("brows_calm", *HF, HP, '<path d="M120 236q20-12 40 0M216 236q20-12 40 0" fill="none" stroke-width="8"/>')
P("brows_worry", *HF, HP, '<path d="M118 244l36-12M258 244l-36-12" fill="none" stroke-width="8"/>')
P("brows_up", *HF, HP, '<path d="M118 222q22-16 44 0M214 222q22-16 44 0" fill="none" stroke-width="8"/>', "surprise")
P("brows_cross", *HF, HP, '<path d="M120 232l36 12M256 232l-36 12" fill="none" stroke-width="8"/>', "frown")

P("mouth_smile", *HF, HP, '<path d="M164 334q24 24 48 0" fill="none" stroke-width="8"/>')
P("mouth_worry", *HF, HP, '<path d="M166 350q6-10 14-6t12 2t12-2t10 6" fill="none" stroke-width="7"/>')
P("mouth_o", *HF, HP, '''
<ellipse cx="188" cy="344" rx="14" ry="18" fill="#2E2440" stroke="none"/>
<path d="M178 354q10-8 20 0q-4 6-10 6t-10-6Z" fill="#F0785A" stroke="none"/>''', "surprise")
P("mouth_cheer", *HF, HP, '''
<path d="M156 326h64q0 46-32 46t-32-46Z" fill="#2E2440" stroke-width="6"/>
<path d="M170 358q18-16 36 0q-6 10-18 10t-18-10Z" fill="#F0785A" stroke="none"/>''', "open grin")
P("mouth_frown", *HF, HP, '<path d="M166 350q22-20 44 0" fill="none" stroke-width="8"/>')

# Hair: the front piece over the face, and for some styles a back piece behind the head.
def hair(style, colour):
    c, s = HAIR[colour]
    if style == "tuft":
        return f'''<path d="M40 256q-26-160 124-166q10-40 52-34q-16 14-12 34q140 16 116 166q-34-30-46-76q-60 44-170 22q-20 40-64 54Z" fill="{c}"/>
<path d="M96 146q30-28 72-30" fill="none" stroke="{s}" stroke-width="12"/>'''
    if style == "bob":
        return f'''<path d="M30 330q-40-220 150-222q190 2 150 222q-26 8-46-6q10-80-24-126q-70 46-178 26q-22 40-12 100q-18 12-40 6Z" fill="{c}"/>
<path d="M90 150q34-22 80-24" fill="none" stroke="{s}" stroke-width="12"/>'''
    if style == "puffs":
        return f'''<circle cx="62" cy="140" r="52" fill="{c}"/><circle cx="298" cy="140" r="52" fill="{c}"/>
<path d="M46 236q-8-116 134-120q142 4 134 120q-22-34-44-52q-80 26-176 0q-26 22-48 52Z" fill="{c}"/>
<path d="M40 118q10-22 34-28M274 112q12-16 32-18M120 136q30-12 64-12" fill="none" stroke="{s}" stroke-width="10"/>'''
    if style == "short":
        return f'''<path d="M42 250q-22-152 138-152q158 0 138 152q-16-4-22-42q-8-36-30-52q-90 34-176 2q-20 20-26 88q-12 6-22 4Z" fill="{c}"/>
<path d="M200 116q40 4 66 30" fill="none" stroke="{s}" stroke-width="12"/>'''
    if style == "bun":
        return f'''<circle cx="180" cy="84" r="46" fill="{c}"/>
<path d="M42 262q-24-156 138-156t138 156q-18-8-28-48q-40-56-110-56q-70 0-110 56q-10 40-28 48Z" fill="{c}"/>
<path d="M158 62q14-10 32-8M96 154q28-26 64-30" fill="none" stroke="{s}" stroke-width="10"/>'''
    if style == "bald":
        return f'''<path d="M36 270q-12-70 34-92q6 40 -2 96q-18 10-32-4ZM324 270q12-70-34-92q-6 40 2 96q18 10 32-4Z" fill="{c}"/>
<path d="M104 160q20-20 46-26" fill="none" stroke="#FFF" stroke-opacity=".55" stroke-width="12"/>'''
    if style == "long":
        return f'''<path d="M38 270q-22-170 142-170t142 170q-12 6-24-4q-14-60-48-96q-40 40-150 40q-30 20-38 62q-12 6-24-2Z" fill="{c}"/>
<path d="M96 146q32-26 76-28" fill="none" stroke="{s}" stroke-width="12"/>'''
    raise KeyError(style)


def hair_back(style, colour):
    c, s = HAIR[colour]
    if style == "long":
        return f'<path d="M32 250q-20-126 148-130q168 4 148 130q20 80 22 150q-24 16-48 4q-20 14-44 2q-78 14-156 0q-24 12-44-2q-24 12-48-4q2-70 22-150Z" fill="{c}"/>'
    return None


STYLES = {"tuft": ["brown", "ginger", "black"], "bob": ["black", "ginger", "blonde"], "puffs": ["black", "brown"],
          "short": ["black", "brown", "ginger", "blonde"], "bun": ["grey", "brown"], "bald": ["grey"], "long": ["blonde", "brown", "black"]}
for style, colours in STYLES.items():
    for colour in colours:
        P(f"hair_{style}_{colour}", *HF, HP, hair(style, colour))
        back = hair_back(style, colour)
        if back:
            P(f"hairback_{style}_{colour}", *HF, HP, back, "drawn behind the head")

P("glasses", *HF, HP, '''
<g fill="#FFF" fill-opacity=".35" stroke-width="7"><circle cx="140" cy="280" r="34"/><circle cx="236" cy="280" r="34"/></g>
<path d="M174 276q14-10 28 0M106 276l-50-10M270 276l50-10" fill="none" stroke-width="7"/>''')
P("mustache_grey", *HF, HP, '''
<path d="M188 316q-20-12-44 0q-22 12-36 4q10 30 44 26q24-2 36-16q12 14 36 16q34 4 44-26q-14 8-36-4q-24-12-44 0Z" fill="#DCD8EA" stroke-width="7"/>''')
P("mustache_black", *HF, HP, '''
<path d="M188 318q-16-10-36-2q-18 8-30 2q8 24 36 22q20-2 30-12q10 10 30 12q28 2 36-22q-12 6-30-2q-20-8-36 2Z" fill="#3A2F45" stroke-width="7"/>''')
P("face_lines", *HF, HP, '''
<path d="M92 268l-14-6M92 282l-14 4M284 268l14-6M284 282l14 4M150 222q38-10 76 0" fill="none" stroke-width="5" stroke-opacity=".5"/>''', "wrinkles for an older face")

# ---- torso frame: 220 x 240, pivot at the waist (110, 205). Neck (110, 22), shoulders (40, 60), (182, 60).
TF = (220, 240)
TP = (110, 205)
COAT = "M52 20h116q30 20 34 190q-92 26-184 0q4-170 34-190Z"
P("torso_raincoat", *TF, TP, f'''
<path d="{COAT}" fill="#FFD24D"/>
<path d="M156 30q32 40 40 176l-34 8q8-110-6-184Z" fill="#F2A03D" stroke="none"/>
<path d="M70 80v110q40 10 80 0v-110Z" fill="#4FA8E0"/><path d="M74 80l-8-52M146 80l8-52" fill="none"/>''',
  "yellow raincoat over a blue bib")
P("torso_tee", *TF, TP, f'''
<path d="M20 150q2-50 14-60h152q12 10 14 60q0 40-4 62q-86 22-172 0q-4-22-4-62Z" fill="#4FA8E0"/>
<path d="M172 140q14 40 12 72l-30 6q6-40 0-78Z" fill="#3884BD" stroke="none"/>
<path d="M110 170v44" fill="none" stroke-width="6"/>
<path d="M52 20h116q30 20 32 140q-90 20-180 0q2-120 32-140Z" fill="#F0785A"/>
<path d="M160 28q30 34 36 128l-34 6q6-80-2-134Z" fill="#D25B45" stroke="none"/>
<path d="M82 22q28 30 56 0" fill="none" stroke-width="7"/>
<path d="M110 68l10 20 22 3-16 15 4 22-20-11-20 11 4-22-16-15 22-3Z" fill="#FFD24D" stroke-width="6"/>''',
  "coral tee with a star over blue shorts")
P("torso_dress", *TF, TP, '''
<path d="M58 20h104q24 26 24 84q26 50 30 112q-106 20-212 0q4-62 30-112q0-58 24-84Z" fill="#7CC96B"/>
<path d="M164 30q22 30 22 80q22 46 28 102l-36 6q2-60-22-110q6-48 8-78Z" fill="#62B25C" stroke="none"/>
<path d="M36 110q74 14 148 0" fill="none" stroke="#FFF4E0" stroke-width="12"/>
<path d="M80 22l30 30 30-30" fill="#FFF" stroke-width="7"/>
<g fill="#FFD24D" stroke="none"><circle cx="70" cy="170" r="9"/><circle cx="118" cy="184" r="9"/><circle cx="164" cy="166" r="9"/></g>''',
  "green dress with a sash")
P("torso_suit", *TF, TP, f'''
<path d="{COAT}" fill="#4FA8E0"/>
<path d="M156 30q32 40 40 176l-34 8q8-110-6-184Z" fill="#3884BD" stroke="none"/>
<path d="M80 20l30 80 30-80Z" fill="#FFF"/>
<path d="M104 34h12l8 52-14 18-14-18Z" fill="#F0785A" stroke-width="6"/>
<path d="M80 20l-6 40 18 6M140 20l6 40-18 6M110 104v104" fill="none" stroke-width="7"/>
<g fill="#2E2440" stroke="none"><circle cx="122" cy="140" r="6"/><circle cx="122" cy="176" r="6"/></g>''',
  "blue jacket, white shirt, coral tie")
P("torso_cardigan", *TF, TP, f'''
<path d="{COAT}" fill="#B7A3DA"/>
<path d="M156 30q32 40 40 176l-34 8q8-110-6-184Z" fill="#9883C2" stroke="none"/>
<path d="M84 20l26 40 26-40Z" fill="#FFF4E0" stroke-width="7"/>
<path d="M110 60v150" fill="none" stroke-width="7"/>
<g fill="#FFD24D" stroke-width="5"><circle cx="126" cy="92" r="8"/><circle cx="126" cy="132" r="8"/><circle cx="126" cy="172" r="8"/></g>
<path d="M40 150h34v34h-34Z" fill="#9883C2" stroke-width="7"/>''',
  "lilac cardigan with a pocket")
P("torso_apron", *TF, TP, f'''
<path d="{COAT}" fill="#F0785A"/>
<path d="M156 30q32 40 40 176l-34 8q8-110-6-184Z" fill="#D25B45" stroke="none"/>
<path d="M62 96h96q4 60 0 116q-48 10-96 0q-4-56 0-116Z" fill="#FFF"/>
<path d="M62 96q-10-30 0-76M158 96q10-30 0-76" fill="none" stroke-width="7"/><path d="M84 136h52v34q-26 8-52 0Z" fill="#FFF" stroke-width="7"/>''',
  "coral top with a white apron (cook, shopkeeper)")

# Arms: one piece each, hanging from the shoulder (pivot) to the wrist (40, 140); the right arm is mirrored.
SLEEVE = {"raincoat": "#FFD24D", "tee": "#F0785A", "dress": "#7CC96B", "suit": "#4FA8E0", "cardigan": "#B7A3DA",
          "apron": "#F0785A"}
for outfit, c in SLEEVE.items():
    P("arm_" + outfit, 80, 170, (40, 30), f'''
<path d="M40 30q-10 56 0 110" fill="none" stroke-width="58"/>
<path d="M40 30q-10 56 0 110" fill="none" stroke="{c}" stroke-width="40"/>''', "wrist at (40, 140)")
for tone, c in SKIN.items():
    P("arm_bare_" + tone, 80, 170, (40, 30), f'''
<path d="M40 30q-10 56 0 110" fill="none" stroke-width="46"/>
<path d="M40 30q-10 56 0 110" fill="none" stroke="{c}" stroke-width="28"/>''', "wrist at (40, 140)")
    P("hand_" + tone, 72, 72, (36, 24), f'<circle cx="36" cy="36" r="27" fill="{c}"/>')
    P("leg_" + tone, 66, 132, (33, 13), f'<rect x="9" y="9" width="48" height="110" rx="22" fill="{c}"/>',
      "ankle at (33, 79)")

PANTS = {"slate": ("#9C9BB8", "#817FA3"), "wood": ("#B9784A", "#9A5F38"), "jeans": ("#3884BD", "#2D6E9F")}
for name, (c, d) in PANTS.items():
    P("leg_pants_" + name, 66, 132, (33, 13), f'''
<path d="M7 9h52v104q0 8-8 8H15q-8 0-8-8Z" fill="{c}"/><path d="M44 14h11v100h-11Z" fill="{d}" stroke="none"/>''',
      "ankle at (33, 79)")

SHOE = {"coral": ("#F0785A", "#D25B45"), "yellow": ("#FFD24D", "#F2A03D"), "blue": ("#4FA8E0", "#3884BD"),
        "brown": ("#6B4A3A", "#4F362B"), "slate": ("#9C9BB8", "#817FA3")}
for name, (c, d) in SHOE.items():
    P("shoe_" + name, 98, 76, (59, 12), f'''
<path d="M30 10h58v56h-78q-10-28 20-34Z" fill="{c}"/><path d="M14 56h70" fill="none" stroke="{d}" stroke-width="8"/>''',
      "toe points left; the right foot is mirrored")

P("shadow", 280, 60, (140, 24), '<ellipse cx="140" cy="30" rx="130" ry="22" fill="#2E2440" fill-opacity=".16" stroke="none"/>',
  "soft ground shadow")

bones = [
    Bone("shadow", "root", (0, 6)),
    Bone("leg_l", "root", (-34, -122), slot="legs"),
    Bone("leg_r", "root", (34, -122), slot="legs"),
    Bone("shoe_l", "leg_l", (33, 79), slot="shoes"),
    Bone("shoe_r", "leg_r", (33, 79), mirror=True, slot="shoes"),
    Bone("hairback", "head", HP),
    Bone("torso", "root", (0, -101)),
    Bone("arm_l", "torso", (40, 60), rot=22, slot="arms"),
    Bone("arm_r", "torso", (182, 60), rot=-22, mirror=True, slot="arms"),
    Bone("hand_l", "arm_l", (40, 140), slot="hands"),
    Bone("hand_r", "arm_r", (40, 140), slot="hands"),
    Bone("head", "torso", (110, 22)),
    Bone("extra", "head", HP),
    Bone("eyes", "head", HP),
    Bone("brows", "head", HP),
    Bone("mouth", "head", HP),
    Bone("hair", "head", HP),
    Bone("glasses", "head", HP),
]


def skin(tone, hair, torso, arms, legs, shoes, hairback=None, extra=None, glasses=None,
         eyes="eyes_open", brows="brows_calm", mouth="mouth_smile"):
    return {"shadow": "shadow", "legs": legs, "shoes": shoes, "torso": torso, "arms": arms,
            "hands": "hand_" + tone, "hairback": hairback, "head": "head_" + tone, "extra": extra, "eyes": eyes,
            "brows": brows, "mouth": mouth, "hair": hair, "glasses": glasses}


skins = {
    "kid": skin("light", "hair_tuft_brown", "torso_raincoat", "arm_raincoat", "leg_light", "shoe_coral"),
    "girl": skin("brown", "hair_puffs_black", "torso_dress", "arm_dress", "leg_brown", "shoe_yellow"),
    "boy": skin("deep", "hair_tuft_black", "torso_tee", "arm_tee", "leg_deep", "shoe_blue"),
    "mum": skin("tan", "hair_long_brown", "torso_apron", "arm_apron", "leg_pants_jeans", "shoe_coral",
                hairback="hairback_long_brown"),
    "dad": skin("light", "hair_short_ginger", "torso_suit", "arm_suit", "leg_pants_slate", "shoe_brown"),
    "grandma": skin("tan", "hair_bun_grey", "torso_cardigan", "arm_cardigan", "leg_pants_wood", "shoe_slate",
                    extra="face_lines", glasses="glasses"),
    "grandpa": skin("brown", "hair_bald_grey", "torso_cardigan", "arm_cardigan", "leg_pants_slate", "shoe_brown",
                    extra="mustache_grey", glasses="glasses"),
}

rig = Rig("people", bones, parts, "People")
if __name__ == "__main__":
    fulls = {"full_" + k: k for k in skins}
    rig.write(ROOT, skins, fulls, extra_notes="""
Screen-left limbs end in _l, screen-right in _r. Face parts (eyes, brows, mouth, hair, extra, glasses) share
the head's frame: their pivot and attach are the head's neck point, so they overlay it exactly.
Faces: idle = eyes_open + brows_calm + mouth_smile; blink = eyes_closed; worry = brows_worry + mouth_worry;
surprise = eyes_wide + brows_up + mouth_o; cheer = eyes_happy + mouth_cheer; frown = brows_cross + mouth_frown.
Grown-ups are the same rig placed at scale 1.15 to 1.2; the kids at 1.""")
    # The plain full.svg is the kid, for previews and icons.
    import shutil
    shutil.copy(os.path.join(ROOT, "full_kid.svg"), os.path.join(ROOT, "full.svg"))
