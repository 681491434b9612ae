"""L_015, the missing moon: the patch of night sky that hides the moon (flat sky colour, with the
faint dashed crescent to rub along), the billboard on the hill with its own poster (a rocket),
and the boy's telescope.

    python3 tools/art/levels/L_015.py   # writes content/levels/L_015/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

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
    stars = "".join(f'<path transform="translate({x} {y}) scale({s})" d="M0-20l6 13 14 2-10 10 3 15-13-7-13 7 3-15-10-10 14-2Z" fill="#FFD24D" stroke="none"/>'
                    for x, y, s in ((50, 50, 1), (250, 70, .8), (70, 170, .7), (240, 180, 1)))
    return svg(340, 420, f'''<ellipse cx="170" cy="408" rx="140" ry="12" fill="#2E2440" fill-opacity=".2" stroke="none"/>
<path d="M80 260V404M260 260V404" fill="none" stroke-width="30"/><path d="M80 260V404M260 260V404" fill="none" stroke="#6B4A3A" stroke-width="14"/>
<rect x="8" y="14" width="324" height="250" rx="14" fill="#6B4A3A"/>
<rect x="20" y="26" width="300" height="225" rx="6" fill="#BFE8F7" stroke="none"/>
<g transform="translate(20 26)"><path d="M0 170q80-30 150 0t150 0v55H0Z" fill="#A5DCC0" stroke="none"/>{stars}{rocket}</g>
<path d="M150 14v-10h40v10" fill="none" stroke-width="7"/><circle cx="170" cy="0" r="0"/>''')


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
