"""The boards the levels stand in their pictures: a billboard on two posts whose face is the 3 x
2.25 units of an in-scene ad at scale 0.375 (300 x 225 px), with the level's own poster on it.
The face's centre lies 71.5 px above the file's centre.
"""
from rig import svg


def billboard(poster, backing="#BFE8F7"):
    """`poster`: SVG drawn in the face's own 300 x 225 frame."""
    return svg(340, 420, f'''<ellipse cx="170" cy="408" rx="140" ry="12" fill="#2E2440" fill-opacity=".2" stroke="none"/>
<path d="M80 260V404M260 260V404" fill="none" stroke-width="30"/><path d="M80 260V404M260 260V404" fill="none" stroke="#6B4A3A" stroke-width="14"/>
<rect x="8" y="14" width="324" height="250" rx="14" fill="#6B4A3A"/>
<rect x="20" y="26" width="300" height="225" rx="6" fill="{backing}" stroke="none"/>
<g transform="translate(20 26)">{poster}</g>''')


def star(x, y, s=1.0, fill="#FFD24D"):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0-20l6 13 14 2-10 10 3 15-13-7-13 7 3-15-10-10 14-2Z" '
            f'fill="{fill}" stroke="none"/>')


def screen(picture, backing="#BFE8F7"):
    """A flat screen hung on a wall by two cords: `picture` in the same 300 x 225 face frame,
    whose centre is the file's centre (340 x 330)."""
    return svg(340, 330, f'''<path d="M90 52L150 6M250 52L190 6" fill="none" stroke-width="6"/><circle cx="170" cy="6" r="0"/>
<rect x="8" y="40" width="324" height="250" rx="18" fill="#3D3551"/>
<rect x="20" y="52" width="300" height="225" rx="6" fill="{backing}" stroke="none"/>
<g transform="translate(20 52)">{picture}</g>
<rect x="140" y="290" width="60" height="16" rx="6" fill="#3D3551"/>''')
