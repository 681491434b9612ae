"""L_044, who ate the cookie: the empty plate with its crumbs, the crumbs on the thief's snout,
the speech bubble of an innocent suspect (a cookie crossed out) and the thief's own (a cookie
with a guilty drop).

    python3 tools/art/levels/L_044.py   # writes content/levels/L_044/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_044", "art")
COOKIE = '''<circle cx="0" cy="0" r="34" fill="#D9A066"/><path d="M20 -24q20 24 0 48q-14 10-30 8q34-20 30-56Z" fill="#B9784A" stroke="none"/>
<g fill="#6B4A3A" stroke="none"><circle cx="-12" cy="-10" r="6"/><circle cx="10" cy="-4" r="5"/><circle cx="-4" cy="14" r="6"/></g>'''


def crumbs(spread=1.0):
    pts = [(-30, 4, 7), (-12, -6, 5), (6, 8, 8), (24, -2, 6), (40, 10, 5), (-40, 14, 4), (14, 20, 5)]
    return "".join(f'<circle cx="{x * spread:.0f}" cy="{y}" r="{r}" fill="#F2C27A" stroke-width="3"/>' for x, y, r in pts)


def plate():
    return svg(300, 110, f'''<ellipse cx="150" cy="66" rx="132" ry="34" fill="#FFF"/><ellipse cx="150" cy="62" rx="92" ry="20" fill="#E4EEF5" stroke="none"/>
<g transform="translate(150 60)">{crumbs(1.4)}</g>''')


def snout():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60" width="120" height="60">'
            f'<g stroke="#2E2440" transform="translate(60 28)">{crumbs(1.0)}</g></svg>\n')


def bubble(inner):
    return svg(220, 200, f'''<path d="M30 20h160q20 0 20 20v100q0 20-20 20H96l-36 30 6-30H30q-20 0-20-20V40q0-20 20-20Z" fill="#FFF"/>
<g transform="translate(110 90)">{inner}</g>''')


NOT_ME = COOKIE + '<path d="M-40 -40L40 40" fill="none" stroke="#D25B45" stroke-width="14"/>'
GUILTY = '<g transform="translate(-14 0) rotate(-20)">' + COOKIE + '<path d="M34 -20l-26 14 24 10-26 12" fill="#F6E7C8" stroke-width="6"/></g>' + \
    '<path d="M52 -30q12 18 0 26q-12-8 0-26Z" fill="#4FA8E0" stroke-width="6"/>'


def chalk():
    """A cookie and a question mark in chalk, for the board."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 170" width="300" height="170">'
            '<g fill="none" stroke="#FFF" stroke-opacity=".85" stroke-width="9" stroke-linecap="round" stroke-linejoin="round">'
            '<circle cx="80" cy="86" r="60"/><circle cx="60" cy="66" r="6"/><circle cx="98" cy="76" r="6"/><circle cx="72" cy="112" r="6"/>'
            '<path d="M200 56q6-30 36-30q30 0 30 28q0 20-26 30q-10 4-10 22"/><circle cx="230" cy="140" r="4"/></g></svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"plate.svg": plate(), "snout_crumbs.svg": snout(), "not_me.svg": bubble(NOT_ME),
                       "guilty.svg": bubble(GUILTY), "chalk.svg": chalk()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
