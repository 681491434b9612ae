"""L_042, the crossing: the pedestrian light (red and green), its push button (off and lit),
the car that waits at the line and the zebra stripes painted on the road.

    python3 tools/art/levels/L_042.py   # writes content/levels/L_042/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_042", "art")

STAND = ('<circle cx="0" cy="-34" r="11" stroke="none"/>'
         '<path d="M-12 -18h24l4 34h-8l-2 34h-12l-2-34h-8Z" stroke="none"/>')
WALK = ('<circle cx="4" cy="-34" r="11" stroke="none"/>'
        '<path d="M-6 -20h16l10 22 14 6-4 8-18-8-2 8 14 34-10 4-16-32-12 32-10-4 14-40 2-16-10 14-8-4Z" stroke="none"/>')


def light(green):
    red_on, green_on = ("#5B4E6E", "#7CC96B") if green else ("#F0785A", "#4E5E58")
    glow = ('<circle cx="110" cy="196" r="62" fill="#7CC96B" fill-opacity=".35" stroke="none"/>' if green else
            '<circle cx="110" cy="86" r="62" fill="#F0785A" fill-opacity=".35" stroke="none"/>')
    return svg(220, 560, f'''<ellipse cx="110" cy="548" rx="60" ry="10" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<rect x="96" y="250" width="28" height="300" rx="8" fill="#9C9BB8"/><rect x="112" y="256" width="10" height="288" fill="#817FA3" stroke="none"/>
{glow}<rect x="40" y="20" width="140" height="240" rx="26" fill="#3D3551"/>
<rect x="58" y="36" width="104" height="100" rx="18" fill="#2E2440" stroke="none"/><rect x="58" y="146" width="104" height="100" rx="18" fill="#2E2440" stroke="none"/>
<g fill="{red_on}" transform="translate(110 88) scale(.95)">{STAND}</g>
<g fill="{green_on}" transform="translate(106 198) scale(.95)">{WALK}</g>''')


def button(lit):
    face = "#FFE9A0" if lit else "#F0785A"
    lamp = "#FFF4E0" if lit else "#B8B5CC"
    halo = '<circle cx="90" cy="96" r="78" fill="#FFD24D" fill-opacity=".45" stroke="none"/>' if lit else ''
    return svg(180, 190, f'''{halo}<rect x="28" y="20" width="124" height="150" rx="20" fill="#FFD24D"/>
<path d="M122 26q24 0 24 24v96q0 18-18 18h-10q14-60 4-138Z" fill="#F2A03D" stroke="none"/>
<rect x="52" y="38" width="76" height="24" rx="10" fill="{lamp}"/>
<circle cx="90" cy="112" r="34" fill="{face}"/><path d="M76 100q8-8 20-6" fill="none" stroke="#FFF" stroke-opacity=".8" stroke-width="7"/>''')


def car():
    return svg(420, 230, '''<ellipse cx="210" cy="214" rx="190" ry="14" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M30 170q-8-60 40-70l60-60q14-12 34-12h120q22 0 34 16l36 56q40 6 40 50v20q0 14-14 14H44q-14 0-14-14Z" fill="#4FA8E0"/>
<path d="M348 104q40 6 40 50v20q0 14-14 14h-40q30-40 14-84Z" fill="#3884BD" stroke="none"/>
<path d="M86 100l52-52q8-8 22-8h52v60Z" fill="#DFF4FF"/><path d="M232 40h60q12 0 20 12l32 48H232Z" fill="#DFF4FF"/>
<rect x="30" y="128" width="34" height="20" rx="8" fill="#FFD24D"/>
<circle cx="104" cy="182" r="34" fill="#3D3551"/><circle cx="104" cy="182" r="12" fill="#9C9BB8"/>
<circle cx="316" cy="182" r="34" fill="#3D3551"/><circle cx="316" cy="182" r="12" fill="#9C9BB8"/>''')


def zebra():
    bars = "".join(f'<rect x="{10 + i * 64}" y="0" width="40" height="240" fill="#FFF4E0"/>' for i in range(5))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 320 240" width="320" height="240">'
            f'<g stroke="none" fill-opacity=".92">{bars}</g></svg>\n')


def hand_press():
    """The hint's hand with its finger pushed down on the button, and a little burst at the tip."""
    kit = os.path.join(OUT, "..", "..", "..", "level-kit", "hints", "hand_tap.svg")
    body = open(kit).read().split(">", 1)[1].rsplit("</svg>", 1)[0]
    burst = ('<path d="M82 4v-0M52 14l-10-10M112 14l10-10M40 40h-14M124 40h14" fill="none" stroke="#FFD24D" '
             'stroke-width="9" stroke-linecap="round"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">'
            f'<g transform="translate(6 14) scale(.95)">{body}</g>{burst}</svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    files = {"light_red.svg": light(False), "light_green.svg": light(True), "button.svg": button(False),
             "button_lit.svg": button(True), "car.svg": car(), "zebra.svg": zebra(), "hand_press.svg": hand_press()}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
