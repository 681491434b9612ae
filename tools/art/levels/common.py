"""Small helpers for the pictures a level draws for itself: the house style's ink, palette,
file frame, faces and boards. Each level's script (L_NNN.py) writes its SVGs into
content/levels/L_NNN/art/."""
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


def write(level, files, w=None, h=None, body=None):
    """Writes into the level's art folder either {file name: svg text}, or one picture `files`
    (a name without .svg) of w x h px drawn from `body` in ink."""
    if not isinstance(files, dict):
        files = {files + ".svg": svg(w, h, body.strip())}
    folder = os.path.join(ROOT, "content", "levels", level, "art")
    os.makedirs(folder, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as f:
            f.write(text)


def billboard(poster, legs=300):
    """A billboard on two posts whose face is 300 x 225 px (3 x 2.25 units: the in-scene ad's
    face at scale 0.375), centred at (190, 146) of the file; `poster` is drawn inside the face,
    in face coordinates (0..300, 0..225). The posts go `legs` px below the frame."""
    h = 280 + legs
    return svg(380, h, f"""
{shadow(190, h - 12, 150, 12)}
<path d="M90 260V{h - 14}M290 260V{h - 14}" fill="none" stroke-width="34"/>
<path d="M90 260V{h - 14}M290 260V{h - 14}" fill="none" stroke="{WOOD_D}" stroke-width="18"/>
<rect x="20" y="14" width="340" height="265" rx="18" fill="{SLATE}"/>
<path d="M320 18h22q14 0 14 14v230q0 14-14 14h-22Z" fill="{SLATE_D}" stroke="none"/>
<rect x="40" y="34" width="300" height="225" rx="6" fill="{PAGE}"/>
<g transform="translate(40 34)">{poster}</g>
<rect x="40" y="34" width="300" height="225" rx="6" fill="none"/>
"""), h


def poster_frame(poster):
    """A framed poster for a wall: the same 300 x 225 px face as `billboard`, centred in a
    340 x 265 px file."""
    return svg(340, 265, f"""
<rect x="4" y="4" width="332" height="257" rx="14" fill="{WOOD}"/>
<path d="M300 8h22q10 0 10 10v225q0 10-10 10h-22Z" fill="{WOOD_D}" stroke="none"/>
<rect x="20" y="20" width="300" height="225" rx="4" fill="{PAGE}"/>
<g transform="translate(20 20)">{poster}</g>
<rect x="20" y="20" width="300" height="225" rx="4" fill="none"/>
""")


def eye(cx, cy, r=13, look=(0, 0)):
    """A round ink eye with its shine."""
    return (f'<circle cx="{cx + look[0]}" cy="{cy + look[1]}" r="{r}" fill="{INK}" stroke="none"/>'
            f'<circle cx="{cx + look[0] + r * .35}" cy="{cy + look[1] - r * .35}" r="{r * .33}" fill="#FFF" stroke="none"/>')


def blush(cx, cy, rx=14, ry=9):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#F0785A" fill-opacity=".45" stroke="none"/>'
