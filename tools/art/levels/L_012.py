"""L_012, paying for the cake: the front of the shop counter (laid over the shop backdrop in its
frame, so the baker stands behind it), the kid's coin tray, and the screen on the wall with its
own picture (a cupcake).

    python3 tools/art/levels/L_012.py   # writes content/levels/L_012/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import svg  # noqa: E402
import boards  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_012", "art")


def counter_front():
    # The backdrop's counter, drawn again above the baker: the same shapes in the same 1000 x 1100 frame.
    return svg(1000, 1100, '''<path d="M40 690H960V900H40Z" fill="#B9784A"/><path d="M880 700h76v196h-76Z" fill="#9A5F38" stroke="none"/>
<rect x="20" y="660" width="960" height="40" rx="10" fill="#E3A676"/>
<path d="M200 790h160M200 830h120" fill="none" stroke="#9A5F38" stroke-width="10"/>''')


def tray():
    return svg(260, 120, '''<ellipse cx="130" cy="104" rx="110" ry="12" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M20 40h220l-20 56H40Z" fill="#F0785A"/><path d="M196 44h40l-18 50h-30Z" fill="#D25B45" stroke="none"/>
<rect x="10" y="30" width="240" height="22" rx="10" fill="#F7A68E"/>''')


def cupcake():
    return ('<path d="M0 175h300v50H0Z" fill="#FFE1A0" stroke="none"/>'
            '<g transform="translate(150 120)" stroke="#2E2440" stroke-width="8" stroke-linejoin="round">'
            '<path d="M-50 0h100l-14 64h-72Z" fill="#4FA8E0"/><path d="M-62 4q-10-50 40-52q22-34 44 0q50 2 40 52Z" fill="#FFF4E0"/>'
            '<circle cx="0" cy="-64" r="14" fill="#F0785A"/></g>')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"counter_front.svg": counter_front(), "tray.svg": tray(),
                       "screen.svg": boards.screen(cupcake(), "#FFDCC2")}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
