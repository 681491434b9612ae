"""L_007, the balloons: the park billboard (its poster: a balloon over the hills) and the burst
of a popped balloon."""
from common import *

poster = f"""
<rect width="300" height="225" fill="{SKY}" stroke="none"/>
<path d="M0 170q80-40 160-10t140-10v75H0Z" fill="{GRASS}" stroke="none"/>
<g stroke-width="6"><ellipse cx="150" cy="80" rx="40" ry="50" fill="{CORAL}"/>
<path d="M142 128h16l-8 10Z" fill="{CORAL}"/></g>
<path d="M150 138q-10 20 0 40" fill="none" stroke-width="4"/>
<path d="M130 60q6-14 18-16" fill="none" stroke="#FFFFFF" stroke-width="8" opacity=".8"/>
"""
burst = svg(200, 200, f"""
<g fill="none" stroke="{YELLOW_D}" stroke-width="12" stroke-linecap="round">
<path d="M100 20v36M100 144v36M20 100h36M144 100h36M44 44l24 24M132 132l24 24M156 44l-24 24M44 156l24-24"/></g>
""", ink=False)
def balloon(fill, shade):
    return svg(140, 300, f"""
<path d="M70 200q-18 40 4 70t-4 24" fill="none" stroke-width="5"/>
<ellipse cx="70" cy="100" rx="60" ry="78" fill="{fill}"/>
<path d="M96 30q34 30 34 70t-40 74q30-40 22-84t-16-60Z" fill="{shade}" stroke="none"/>
<ellipse cx="70" cy="100" rx="60" ry="78" fill="none"/>
<path d="M60 176h20l-10 16Z" fill="{fill}" stroke-width="6"/>
<path d="M40 60q8-18 24-22" fill="none" stroke="#FFFFFF" stroke-width="10" opacity=".75"/>
""")

board, h = billboard(poster, legs=300)
write("L_007", {"billboard.svg": board, "burst.svg": burst,
                "balloon_coral.svg": balloon(CORAL, CORAL_D), "balloon_yellow.svg": balloon(YELLOW, YELLOW_D),
                "balloon_blue.svg": balloon(BLUE, BLUE_D), "balloon_green.svg": balloon(GRASS, GRASS_D),
                "balloon_purple.svg": balloon("#B48CE0", "#9270C4")})
print(h)
