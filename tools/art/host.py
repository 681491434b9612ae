"""The host of the door corridor: a small hooded figure in a plum cloak, with glowing eyes in a dark hood.

    python3 tools/art/host.py   # writes content/art/cast/host/
"""
import os
from rig import design_rig

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "cast", "host")
CL, CLS, CLD, GLOW = "#7A63B8", "#5F4A9A", "#4A3A7E", "#FFD24D"

frames = {
    "shadow": ((70, 380, 330, 430), (200, 404)),
    "feet": ((120, 350, 280, 412), (200, 372)),
    "body": ((90, 190, 310, 396), (200, 384)),
    "hand_l": ((62, 250, 138, 330), (104, 262)),
    "hand_r": ((262, 250, 338, 330), (296, 262)),
    "brush": ((270, 150, 380, 320), (300, 296)),
    "tip": ((196, 0, 330, 110), (226, 86)),
    "head": ((60, 40, 340, 250), (200, 222)),
}
for k in ("eyes", "mouth", "brows"):
    frames[k] = frames["head"]

parts = [
    ("shadow", "shadow", '<ellipse cx="200" cy="404" rx="118" ry="18" fill="#2E2440" fill-opacity=".16" stroke="none"/>', "soft ground shadow"),
    ("feet", "feet", '<path d="M150 372h40v18q0 12-12 12h-40q-6-26 12-30ZM210 372h40q18 4 12 30h-40q-12 0-12-12Z" fill="#2E2440"/>', "two little boots"),
    ("body", "body", f'''<path d="M150 200h100q30 60 50 182q-100 24-200 0q20-122 50-182Z" fill="{CL}"/>
<path d="M232 206q40 64 56 176l-38 8q-2-100-36-184Z" fill="{CLS}" stroke="none"/>
<path d="M126 300q74 16 148 0" fill="none" stroke="#FFD24D" stroke-width="10"/>
<path d="M150 366q8-18 16 0M186 370q8-18 16 0M222 370q8-18 16 0" fill="none" stroke="{CLD}" stroke-width="7"/>''', "cloak with a yellow cord; breathes about the bottom"),
    ("hand_l", "hand_l", '<path d="M108 258q-40 6-38 38q2 26 32 24q26-6 30-30q2-24-24-32Z" fill="#FFF"/><path d="M84 286q10 6 22 4" fill="none" stroke-width="5"/>', "white glove"),
    ("hand_r", "hand_r", '<path d="M292 258q40 6 38 38q-2 26-32 24q-26-6-30-30q-2-24 24-32Z" fill="#FFF"/><path d="M316 286q-10 6-22 4" fill="none" stroke-width="5"/>', "white glove"),
    ("brush", "brush", '''<path d="M296 300l50-110" fill="none" stroke-width="26"/><path d="M296 300l50-110" fill="none" stroke="#B9784A" stroke-width="12"/>
<path d="M334 196l26 12 8-18q6-20-12-28l-10-4q-18-4-22 16Z" fill="#F0785A"/><path d="M340 168q8 0 18 6" fill="none" stroke="#FFF" stroke-opacity=".6" stroke-width="6"/>
<path d="M338 194l24 11" fill="none" stroke-width="7"/>
<path d="M366 206q-4 14 0 22q8 0 6-10Z" fill="#F0785A" stroke-width="5"/>''', "red paint brush, held by hand_r"),
    ("tip", "tip", f'<path d="M200 100q0-60 50-80q40-12 70 20q-40 0-56 20q-10 30-30 50Z" fill="{CL}"/><path d="M316 38q4 4 4 10" fill="none"/><circle cx="322" cy="42" r="11" fill="#FFD24D"/>', "floppy hood tip with a bobble; swings from its base"),
    ("head", "head", f'''<path d="M200 52q-130 0-130 118q0 56 50 62q80 10 160 0q50-6 50-62q0-118-130-118Z" fill="{CL}"/>
<path d="M262 66q64 30 64 104q0 52-40 60l-18 2q34-20 30-70q-4-60-36-96Z" fill="{CLS}" stroke="none"/>
<path d="M200 92q-92 0-92 78q0 40 36 44q56 6 112 0q36-4 36-44q0-78-92-78Z" fill="#2E2440"/>''', "hood with the dark face opening; face parts share this frame"),
    ("eyes_open", "eyes", f'<g fill="{GLOW}" stroke="none"><ellipse cx="164" cy="156" rx="16" ry="22"/><ellipse cx="236" cy="156" rx="16" ry="22"/><circle cx="158" cy="146" r="5" fill="#FFF"/><circle cx="230" cy="146" r="5" fill="#FFF"/></g>', "glowing"),
    ("eyes_closed", "eyes", f'<path d="M148 160q16 10 32 0M220 160q16 10 32 0" fill="none" stroke="{GLOW}" stroke-width="8"/>', "blink"),
    ("eyes_happy", "eyes", f'<path d="M148 164q16-22 32 0M220 164q16-22 32 0" fill="none" stroke="{GLOW}" stroke-width="9"/>', "cheer"),
    ("eyes_wide", "eyes", f'<g fill="{GLOW}" stroke="none"><circle cx="162" cy="152" r="24"/><circle cx="238" cy="152" r="24"/></g><g fill="#2E2440" stroke="none"><circle cx="164" cy="154" r="8"/><circle cx="236" cy="154" r="8"/></g>', "surprise"),
    ("eyes_sly", "eyes", f'<g fill="{GLOW}" stroke="none"><path d="M146 150q18-8 36 2q-2 20-18 20t-18-22Z"/><path d="M254 150q-18-8-36 2q2 20 18 20t18-22Z"/></g>', "mischief: half-lidded"),
    ("brows_worry", "brows", f'<path d="M144 124l30-10M256 124l-30-10" fill="none" stroke="{GLOW}" stroke-width="7"/>', "worry"),
    ("mouth_smile", "mouth", f'<path d="M186 190q14 10 28 0" fill="none" stroke="{GLOW}" stroke-width="7"/>', ""),
    ("mouth_grin", "mouth", f'<path d="M172 186q28 26 56 0Z" fill="{GLOW}" stroke="{GLOW}" stroke-width="6"/>', "cheer"),
    ("mouth_o", "mouth", f'<ellipse cx="200" cy="194" rx="9" ry="11" fill="none" stroke="{GLOW}" stroke-width="6"/>', "surprise"),
    ("mouth_worry", "mouth", f'<path d="M182 196q6-8 12-4t12 0t12 4" fill="none" stroke="{GLOW}" stroke-width="6"/>', "worry"),
]
bones = [("shadow", "root", "shadow"), ("feet", "root", "feet"), ("body", "root", "body"),
         ("hand_l", "body", "hand_l"), ("brush", "body", "brush"), ("hand_r", "body", "hand_r"),
         ("tip", "head", "tip"), ("head", "body", "head"), ("eyes", "head", "eyes"), ("brows", "head", "brows"),
         ("mouth", "head", "mouth")]
rig = design_rig("host", "Host", (200, 400), frames, bones, parts)
skin = {b: b for b, _, _ in bones}
skin.update({"eyes": "eyes_open", "mouth": "mouth_smile", "brows": None})
if __name__ == "__main__":
    rig.write(OUT, {"idle": skin}, {"full": "idle"}, extra_notes="""Face slots share the hood's frame. The brush slot is optional (leave it empty for empty hands).
Faces: idle = eyes_open + mouth_smile; blink = eyes_closed; mischief = eyes_sly + mouth_smile;
worry = brows_worry + mouth_worry; surprise = eyes_wide + mouth_o; cheer = eyes_happy + mouth_grin.""")
