"""L_003, the egg: the nest (its back, behind the egg, and its woven front rim), the speckled egg,
and the billboard on the hill with its own poster (a flower in the sun).

    python3 tools/art/levels/L_003.py   # writes content/levels/L_003/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import svg  # noqa: E402
import boards  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_003", "art")


def nest_back():
    return svg(320, 160, '<path d="M20 90Q160 20 300 90Q290 120 160 124Q30 120 20 90Z" fill="#6B4A3A"/>')


def nest_front():
    twigs = "".join(f'<path d="M{x} {y}q40 -14 80 {6 - (i % 3) * 6}" fill="none" stroke="#D9A066" stroke-width="7"/>'
                    for i, (x, y) in enumerate(((40, 104), (110, 96), (180, 100), (60, 124), (140, 120), (210, 122), (100, 140), (170, 142))))
    return svg(320, 180, f'''<path d="M12 92Q160 130 308 92Q316 150 240 166Q160 178 80 166Q4 150 12 92Z" fill="#B9784A"/>
<path d="M230 104Q300 100 306 110Q300 150 240 164Q280 130 230 104Z" fill="#8A5E45" stroke="none"/>{twigs}''')


def egg():
    return svg(120, 150, '''<ellipse cx="60" cy="138" rx="44" ry="8" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M60 10C100 10 112 76 110 96C108 124 88 136 60 136S12 124 10 96C8 76 20 10 60 10Z" fill="#DFF4FF"/>
<path d="M84 24q30 40 24 80q-6 28-40 32q40-40 16-112Z" fill="#BFD8EC" stroke="none"/>
<g fill="#4FA8E0" stroke="none"><circle cx="44" cy="52" r="7"/><circle cx="70" cy="78" r="6"/><circle cx="40" cy="98" r="5"/><circle cx="78" cy="44" r="4"/></g>''')


def poster():
    petals = "".join(f'<ellipse cx="150" cy="86" rx="14" ry="30" transform="rotate({a} 150 118)" fill="#FFD24D"/>' for a in range(0, 360, 45))
    return ('<circle cx="250" cy="50" r="30" fill="#FFE58A" stroke="none"/><path d="M0 180q80-30 150 0t150 0v45H0Z" fill="#7CC96B" stroke="none"/>'
            f'<path d="M150 130V214" fill="none" stroke="#62B25C" stroke-width="12"/>{petals}'
            '<circle cx="150" cy="118" r="22" fill="#B9784A" stroke="#2E2440" stroke-width="6"/>')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"nest_back.svg": nest_back(), "nest_front.svg": nest_front(), "egg.svg": egg(),
                       "billboard.svg": boards.billboard(poster())}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
