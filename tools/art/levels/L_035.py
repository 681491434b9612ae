"""L_035, the buried ball: two sand mounds (the dog's, and the kid's with a spade in it), the
trail of paw prints, and the crab that lives in the wrong one.

    python3 tools/art/levels/L_035.py   # writes content/levels/L_035/art/*.svg
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_035", "art")
SAND, SAND_SHADE, SAND_DARK = "#F7D78E", "#E8B964", "#D9A24F"


def mound(w, h):
    """A round heap: half an ellipse on the ground, its right side in shade."""
    cx, yb, rx, ry = w / 2, h - 20, w / 2 - 14, h - 44

    def at(deg, sx=1.0, sy=1.0):
        t = math.radians(deg)
        return f"{cx + rx * sx * math.cos(t):.1f} {yb - ry * sy * math.sin(t):.1f}"
    outline = "M" + " L".join(at(d) for d in range(180, -1, -6)) + "Z"
    shade = ("M" + " L".join(at(d) for d in range(62, -1, -6)) + " L" +
             " L".join(at(d, 0.62, 0.9) for d in range(0, 63, 6)) + "Z")
    return svg(w, h, f'''<ellipse cx="{w/2}" cy="{h-18}" rx="{w/2-8}" ry="16" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="{outline}" fill="{SAND}"/><path d="{shade}" fill="{SAND_SHADE}" stroke="none"/><path d="{outline}" fill="none"/>
<g fill="{SAND_DARK}" stroke="none"><circle cx="{w*0.3}" cy="{h*0.55}" r="6"/><circle cx="{w*0.45}" cy="{h*0.4}" r="5"/><circle cx="{w*0.38}" cy="{h*0.72}" r="6"/>
<circle cx="{w*0.7}" cy="{h*0.62}" r="5"/><circle cx="{w*0.55}" cy="{h*0.78}" r="5"/></g>''')


def spade():
    return svg(120, 260, '''<path d="M56 20h12v140h-12Z" fill="#B9784A"/><rect x="34" y="8" width="56" height="22" rx="10" fill="#F0785A"/>
<path d="M22 150h80v40q0 50-40 62q-40-12-40-62Z" fill="#F0785A"/><path d="M76 152h26v38q0 44-34 60q18-40 8-98Z" fill="#D25B45" stroke="none"/>''')


def paws():
    def paw(x, y, turn):
        return (f'<g transform="translate({x} {y}) rotate({turn})"><ellipse cx="0" cy="8" rx="13" ry="11"/>'
                '<circle cx="-13" cy="-8" r="5"/><circle cx="-4" cy="-14" r="5"/><circle cx="6" cy="-14" r="5"/><circle cx="14" cy="-7" r="5"/></g>')
    steps = [(40, 250, 60), (100, 270, 75), (170, 240, 60), (220, 190, 40), (280, 170, 60), (330, 120, 35), (390, 100, 55), (430, 50, 30)]
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 480 300" width="480" height="300">'
            f'<g fill="{SAND_DARK}" fill-opacity=".85" stroke="none">' + "".join(paw(*s) for s in steps) + '</g></svg>\n')


def crab(cross):
    face = ('<path d="M88 58l20 10M152 58l-20 10" fill="none" stroke-width="8"/><path d="M104 104q16-12 32 0" fill="none" stroke-width="8"/>'
            if cross else '<path d="M104 98q16 12 32 0" fill="none" stroke-width="8"/>')
    return svg(240, 170, f'''<ellipse cx="120" cy="156" rx="90" ry="10" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M60 130l-30 20M70 140l-20 22M180 130l30 20M170 140l20 22" fill="none" stroke-width="10"/>
<path d="M50 96q-40-10-36-50q20 10 30 0q-4-26 20-30q12 40-14 80Z" fill="#F0785A"/>
<path d="M190 96q40-10 36-50q-20 10-30 0q4-26-20-30q-12 40 14 80Z" fill="#F0785A"/>
<ellipse cx="120" cy="104" rx="70" ry="42" fill="#F0785A"/><path d="M164 78q30 30 0 62q-20 8-40 6q44-20 40-68Z" fill="#D25B45" stroke="none"/>
<path d="M100 66v-26M140 66v-26" fill="none" stroke-width="8"/><circle cx="100" cy="34" r="12" fill="#FFF"/><circle cx="140" cy="34" r="12" fill="#FFF"/>
<circle cx="102" cy="36" r="5" fill="#2E2440" stroke="none"/><circle cx="138" cy="36" r="5" fill="#2E2440" stroke="none"/>{face}''')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    files = {"mound_big.svg": mound(380, 200), "mound_small.svg": mound(300, 160), "spade.svg": spade(),
             "paws.svg": paws(), "crab.svg": crab(True)}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
