"""L_025, the shy octopus: the octopus peeking over its rock, the same octopus blushing and
waving.

    python3 tools/art/levels/L_025.py   # writes content/levels/L_025/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_025", "art")
BODY, SHADE = "#B57BD6", "#9159B3"


def arm(d, width=38):
    """A tentacle: an ink tube with the body colour inside and a row of pale suckers."""
    return (f'<path d="{d}" fill="none" stroke-width="{width + 18}"/>'
            f'<path d="{d}" fill="none" stroke="{BODY}" stroke-width="{width}"/>')


def octopus(face, arms, cheeks):
    head = f'''<path d="M90 214q-18-150 110-156q128 6 110 156q-4 34-110 36q-106-2-110-36Z" fill="{BODY}"/>
<path d="M262 84q58 50 40 130q-8 26-60 32q50-50 20-162Z" fill="{SHADE}" stroke="none"/>
<g fill="#E7C6F2" stroke="none" opacity=".9"><ellipse cx="150" cy="96" rx="22" ry="13" transform="rotate(-25 150 96)"/><circle cx="120" cy="130" r="7"/></g>'''
    blush = ('<g fill="#F0785A" fill-opacity=".75" stroke="none"><ellipse cx="128" cy="196" rx="24" ry="14"/>'
             '<ellipse cx="272" cy="196" rx="24" ry="14"/></g>') if cheeks else ''
    return svg(400, 400, arms + head + blush + face)


LOW_ARMS = "".join(arm(d) for d in (
    "M118 222q-40 60-80 76q-20 10-10 30", "M160 236q-16 70-50 104", "M210 240q6 74 30 110",
    "M256 234q30 60 74 82q22 12 14 34", "M290 216q46 30 72 24"))
SHY_FACE = '''<ellipse cx="160" cy="160" rx="30" ry="36" fill="#FFF"/><ellipse cx="240" cy="160" rx="30" ry="36" fill="#FFF"/>
<circle cx="150" cy="174" r="15" fill="#2E2440" stroke="none"/><circle cx="230" cy="174" r="15" fill="#2E2440" stroke="none"/>
<circle cx="145" cy="168" r="5" fill="#FFF" stroke="none"/><circle cx="225" cy="168" r="5" fill="#FFF" stroke="none"/>
<path d="M134 120q18-4 38-16M266 120q-18-4-38-16" fill="none" stroke-width="8"/>
<path d="M186 218q14 8 28 0" fill="none" stroke-width="8"/>'''
WAVE_ARMS = "".join(arm(d) for d in (
    "M118 222q-40 60-80 76q-20 10-10 30", "M160 236q-16 70-50 104", "M210 240q6 74 30 110",
    "M256 234q30 60 74 82q22 12 14 34", "M296 200q54-20 64-80q6-40 -10-70"))
WAVE_FACE = '''<path d="M134 166q26-34 52 0M214 166q26-34 52 0" fill="none" stroke-width="10"/>
<path d="M164 204q36 34 72 0" fill="#D25B45" stroke-width="8"/>'''


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    files = {"octopus_shy.svg": octopus(SHY_FACE, LOW_ARMS, False),
             "octopus_wave.svg": octopus(WAVE_FACE, WAVE_ARMS, True)}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
