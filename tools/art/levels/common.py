"""Small helpers for the pictures a level draws for itself: the house style's ink, palette and
file frame. Each level's script (L_NNN.py) writes its SVGs into content/levels/L_NNN/art/."""
import os

INK = "#2E2440"
PAGE = "#FFF4E0"
SKY = "#BFE8F7"
YELLOW, YELLOW_D = "#FFD24D", "#F2A03D"
CORAL, CORAL_D = "#F0785A", "#D25B45"
BLUE, BLUE_D = "#4FA8E0", "#3884BD"
SLATE, SLATE_D = "#9C9BB8", "#817FA3"
WOOD, WOOD_D = "#B9784A", "#6B4A3A"
GRASS, GRASS_D = "#7CC96B", "#62B25C"

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))


def svg(w, h, body, ink=True):
    """One picture: `body` inside the ink group (9 px outline, round joins) unless `ink` is off."""
    group = (f'<g stroke="{INK}" stroke-width="9" stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>'
             if ink else body)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n'
            f'{group}\n</svg>\n')


def shadow(cx, cy, rx, ry=16):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{INK}" fill-opacity=".16" stroke="none"/>'


def write(level, files):
    """Writes {name: svg text} into the level's art folder."""
    folder = os.path.join(ROOT, "content", "levels", level, "art")
    os.makedirs(folder, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)
