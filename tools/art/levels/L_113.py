"""L_113, counting stars: a night sky with no stars of its own (laid over the night backdrop, in
the same frame, it covers the backdrop's sky up to the hills and keeps the moon and the house on
the hill), the red cross that flashes at a wrong count, and the glow around the stars.

    python3 tools/art/levels/L_113.py   # writes content/levels/L_113/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_113", "art")


def sky():
    # Down to the top of the backdrop's far hills, with its rounded top corners.
    edge = "M0 622Q200 502 420 602T800 562Q900 532 1000 572"
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1100" width="1000" height="1100">'
            '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#22305E"/>'
            '<stop offset="1" stop-color="#3A4C86"/></linearGradient></defs>'
            f'<path d="M56 0H944Q1000 0 1000 56V572Q900 532 800 562T420 602Q200 502 0 622V56Q0 0 56 0Z" fill="url(#s)"/>'
            '<path d="M800 110a90 90 0 1 0 70 150a76 76 0 0 1-70-150Z" fill="#FFE9A0"/>'
            '<g><rect x="620" y="470" width="120" height="110" fill="#293559"/><path d="M610 480l70-60 70 60Z" fill="#293559"/>'
            '<rect x="650" y="500" width="30" height="34" fill="#FFD24D"/></g>'
            f'<path d="{edge}" fill="none" stroke="#3C5A80" stroke-width="2"/></svg>\n')


def cross():
    return svg(200, 200, '''<circle cx="100" cy="100" r="86" fill="#FFF4E0"/>
<path d="M60 60L140 140M140 60L60 140" fill="none" stroke="#D25B45" stroke-width="26"/>''')


def glow():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
            '<circle cx="100" cy="100" r="92" fill="#FFE58A" fill-opacity=".3"/><circle cx="100" cy="100" r="62" fill="#FFE58A" fill-opacity=".45"/></svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"sky.svg": sky(), "cross.svg": cross(), "glow.svg": glow()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
