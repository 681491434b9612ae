"""L_041, the hungry hedgehog: the hedgehog (hungry and munching), the branch that reaches out
of the apple tree, and the stalk the apple hangs from (the piece the player cuts).

    python3 tools/art/levels/L_041.py   # writes content/levels/L_041/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_041", "art")


def hedgehog(face):
    spikes = "".join(f'<path d="M{70 + i * 22} {70 - (i % 2) * 8}l14-40 14 40Z" fill="#6B4A3A"/>' for i in range(8))
    return svg(320, 220, f'''<ellipse cx="160" cy="206" rx="130" ry="12" fill="#2E2440" fill-opacity=".16" stroke="none"/>
{spikes}<path d="M40 170Q30 70 150 56Q262 50 268 150Q270 196 220 198H70Q40 196 40 170Z" fill="#8A5E45"/>
<path d="M200 70q70 30 64 90q-4 30-40 38q40-60-24-128Z" fill="#6B4A3A" stroke="none"/>
<path d="M190 196Q190 120 250 110Q300 108 306 150Q310 176 280 188Q250 198 190 196Z" fill="#F2D2A9"/>
<circle cx="306" cy="150" r="12" fill="#2E2440" stroke="none"/>
<path d="M210 196v14M240 196v14M80 196v14M110 196v14" fill="none" stroke-width="12"/>{face}''')


HUNGRY = '''<ellipse cx="252" cy="136" rx="10" ry="13" fill="#2E2440" stroke="none"/><circle cx="249" cy="132" r="4" fill="#FFF" stroke="none"/>
<path d="M236 112q14-10 28-4" fill="none" stroke-width="6"/><path d="M270 178q-10-8-20 0" fill="none" stroke-width="6"/>'''
HAPPY = '''<path d="M240 138q12-16 24 0" fill="none" stroke-width="7"/><path d="M252 168q14 16 30 4" fill="#D25B45" stroke-width="6"/>
<ellipse cx="232" cy="160" rx="12" ry="7" fill="#F0785A" fill-opacity=".6" stroke="none"/>'''


def branch():
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="18" transform="rotate({r} {x} {y})" fill="#62B25C"/>'
                     for x, y, r in ((120, 40, -20), (220, 90, 30), (300, 40, -30), (380, 96, 20), (470, 60, -10)))
    return svg(540, 150, f'''<path d="M0 70Q160 60 300 80T520 96" fill="none" stroke-width="40"/>
<path d="M0 70Q160 60 300 80T520 96" fill="none" stroke="#8A5E45" stroke-width="24"/>{leaves}''')


def stalk():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 150" width="30" height="150">'
            '<rect x="4" y="0" width="22" height="150" rx="8" fill="#2E2440"/><rect x="9" y="0" width="12" height="150" rx="5" fill="#7A9A3A"/></svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"hedgehog_hungry.svg": hedgehog(HUNGRY), "hedgehog_happy.svg": hedgehog(HAPPY),
                       "branch.svg": branch(), "stalk.svg": stalk()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
