"""L_015, the missing moon: the patch of night sky that hides the moon (flat sky colour, with the
faint dashed crescent to rub along), the billboard on the hill with its own poster (a rocket),
and the boy's telescope.

    python3 tools/art/levels/L_015.py   # writes content/levels/L_015/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import svg  # noqa: E402
import boards  # noqa: E402
from boards import star  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_015", "art")
MOON = "M140 20a92 92 0 1 0 60 150a80 80 0 0 1-60-150Z"  # the shared moon prop's outline


def cover():
    # 3.6 x 3.6 units; the moon it hides sits 10 px left of and below its centre, at 1.5 times size.
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 360 360" width="360" height="360">'
            '<rect width="360" height="360" fill="#2E3E70"/>'
            f'<g transform="translate(5 25) scale(1.5)"><path d="{MOON}" fill="#3A4C86" fill-opacity=".5" stroke="#7D8FC8" '
            'stroke-width="5" stroke-dasharray="12 10" stroke-linecap="round"/></g></svg>\n')


def billboard():
    rocket = '''<g transform="translate(150 118)">
<path d="M0 -70q34 30 30 90H-30q-4-60 30-90Z" fill="#FFF4E0"/><path d="M14 -52q22 30 16 72H8q10-40-2-68Z" fill="#E4E0EC" stroke="none"/>
<circle cx="0" cy="-14" r="14" fill="#4FA8E0"/><path d="M-30 0l-22 34h24ZM30 0l22 34H28Z" fill="#F0785A"/>
<path d="M-16 22q16 40 32 0Z" fill="#FFD24D"/></g>'''
    stars = "".join(star(x, y, s) for x, y, s in ((50, 50, 1), (250, 70, .8), (70, 170, .7), (240, 180, 1)))
    hill = '<path d="M0 170q80-30 150 0t150 0v55H0Z" fill="#A5DCC0" stroke="none"/>'
    return boards.billboard(hill + stars + rocket)


def telescope():
    return svg(260, 280, '''<ellipse cx="120" cy="266" rx="90" ry="10" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M120 150L60 262M120 150l10 112M120 150l66 112" fill="none" stroke-width="14"/><path d="M120 150L60 262M120 150l10 112M120 150l66 112" fill="none" stroke="#9C9BB8" stroke-width="5"/>
<g transform="rotate(-38 120 140)"><rect x="40" y="118" width="170" height="46" rx="12" fill="#4FA8E0"/><rect x="196" y="108" width="34" height="66" rx="10" fill="#3884BD"/>
<rect x="14" y="126" width="30" height="30" rx="8" fill="#FFD24D"/></g>''')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"cover.svg": cover(), "billboard.svg": billboard(), "telescope.svg": telescope()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
