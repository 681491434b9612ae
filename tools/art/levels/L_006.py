"""L_006, the curtain kept shut: a sunny morning window, the curtain and its rail, the sunbeam on
the floor, and the bedroom poster (a rocket among stars)."""
from common import *

window = svg(340, 340, f"""
<rect x="8" y="8" width="324" height="324" rx="14" fill="#FFFFFF"/>
<rect x="26" y="26" width="288" height="288" rx="6" fill="{SKY}" stroke="none"/>
<circle cx="230" cy="110" r="46" fill="{YELLOW}" stroke="none"/>
<path d="M26 250q80-50 150-10t138-10v84H26Z" fill="#A5DCC0" stroke="none"/>
<path d="M170 26v288M26 170h288" fill="none" stroke="#FFFFFF" stroke-width="14"/>
<rect x="8" y="8" width="324" height="324" rx="14" fill="none"/>
<rect x="-4" y="318" width="348" height="22" rx="8" fill="#FFFFFF"/>
""")
folds = "".join(f'<path d="M{x} 40V360" fill="none" stroke="{CORAL_D}" stroke-width="10" opacity=".7"/>' for x in (80, 150, 220, 290))
curtain = svg(360, 390, f"""
<path d="M14 30h332v340q-40 14-83 0t-83 0-83 0-83 0Z" fill="{CORAL}"/>
{folds}
<path d="M300 34h46v336q-20 8-46 2Z" fill="{CORAL_D}" stroke="none"/>
<path d="M14 30h332v340q-40 14-83 0t-83 0-83 0-83 0Z" fill="none"/>
""" + "".join(f'<circle cx="{x}" cy="22" r="14" fill="{SLATE}"/>' for x in (40, 120, 200, 280, 340)))
rail = svg(660, 40, f"""<rect x="10" y="12" width="640" height="16" rx="8" fill="{WOOD}"/>
<circle cx="16" cy="20" r="14" fill="{WOOD_D}"/><circle cx="644" cy="20" r="14" fill="{WOOD_D}"/>""")
beam = svg(520, 560, f"""<path d="M60 0H400L520 560H0Z" fill="{YELLOW}" opacity=".35"/>""", ink=False)
poster = f"""
<rect width="300" height="225" fill="#2E3E70" stroke="none"/>
<g fill="{YELLOW}" stroke="none"><circle cx="40" cy="40" r="5"/><circle cx="250" cy="30" r="6"/><circle cx="270" cy="170" r="4"/><circle cx="60" cy="180" r="5"/></g>
<g stroke-width="6"><path d="M150 30q40 40 30 120h-60q-10-80 30-120Z" fill="#FFFFFF"/>
<circle cx="150" cy="90" r="16" fill="{BLUE}"/>
<path d="M120 130l-26 40h30ZM180 130l26 40h-30Z" fill="{CORAL}"/>
<path d="M136 154q14 40 28 0Z" fill="{YELLOW}"/></g>
"""
# The room with the curtain drawn: the card's shape in dusky blue, see-through.
dark = svg(1000, 1100, f"""<rect width="1000" height="1100" rx="56" fill="#1A1C3A" opacity=".55"/>""", ink=False)
write("L_006", {"dark.svg": dark, "window.svg": window, "curtain.svg": curtain, "rail.svg": rail, "beam.svg": beam,
                "poster.svg": poster_frame(poster)})
