"""Shared bits of the level pictures: each level's script writes its own SVGs into
content/levels/L_NNN/art/ with the same ink, palette and loader limits as the shared art."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
INK = "#2E2440"


def shadow(cx, cy, rx, ry=16):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" fill-opacity=".16" stroke="none"/>'


def eye(cx, cy, r=13, look=(0, 0)):
    """A round ink eye with its shine."""
    return (f'<circle cx="{cx + look[0]}" cy="{cy + look[1]}" r="{r}" fill="{INK}" stroke="none"/>'
            f'<circle cx="{cx + look[0] + r * .35}" cy="{cy + look[1] - r * .35}" r="{r * .33}" fill="#FFF" stroke="none"/>')


def blush(cx, cy, rx=14, ry=9):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#F0785A" fill-opacity=".45" stroke="none"/>'


def write(level, name, w, h, body):
    out = os.path.join(ROOT, "content", "levels", level, "art")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, name + ".svg"), "w") as f:
        f.write(svg(w, h, body.strip()))
