"""L_008, the caged bird: the cage's back and its bars with the door swung open, and the kitchen
poster of a bird flying free."""
from common import *

BRASS, BRASS_D = "#F2C14D", "#C98F2E"
W, H = 300, 400
# Back: the floor tray and the perch; the bird sits between back and bars.
back = svg(W + 40, H, f"""<g transform="translate(40 0)">
{shadow(150, 388, 130, 12)}
<path d="M20 330h260v40q0 14-14 14H34q-14 0-14-14Z" fill="{BRASS}"/>
<path d="M240 334h40v36q0 14-14 14h-26Z" fill="{BRASS_D}" stroke="none"/>
<path d="M60 270H240" fill="none" stroke="{WOOD}" stroke-width="14"/></g>
""")
# Front: the dome, the bars and the little door open on the left.
bars = "".join(f'<path d="M{x} {110 if 60 < x < 240 else 150}V330" fill="none" stroke-width="7"/>'
               for x in range(40, 280, 40) if x not in (40,))
front = svg(W + 40, H, f"""<g transform="translate(40 0)">
<path d="M30 330V150Q30 40 150 40T270 150V330" fill="none" stroke-width="12"/>
<path d="M30 330V150Q30 40 150 40T270 150V330" fill="none" stroke="{BRASS}" stroke-width="5"/>
{bars}
<path d="M30 150H270" fill="none" stroke-width="8"/>
<circle cx="150" cy="22" r="18" fill="none" stroke-width="9"/>
<path d="M30 190L-24 214V326L30 310" fill="none" stroke-width="8"/>
<path d="M-6 210V320M12 200V316" fill="none" stroke-width="6"/></g>
""")
poster = f"""
<rect width="300" height="225" fill="{SKY}" stroke="none"/>
<circle cx="240" cy="60" r="30" fill="{YELLOW}" stroke="none"/>
<path d="M0 190q80-50 160-10t140 0v45H0Z" fill="{GRASS}" stroke="none"/>
<g stroke-width="6"><path d="M120 110q-40-50-80-30q40 10 60 50Z" fill="{BLUE}"/>
<ellipse cx="140" cy="120" rx="40" ry="28" fill="{BLUE}"/><path d="M150 110q30-60 70-50q-30 20-50 62Z" fill="{BLUE_D}"/>
<path d="M178 118l18 6-18 6Z" fill="{YELLOW}"/></g>
<circle cx="160" cy="112" r="5" fill="{INK}" stroke="none"/>
"""
write("L_008", {"cage_back.svg": back, "cage_front.svg": front, "poster.svg": poster_frame(poster)})
