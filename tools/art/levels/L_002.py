"""L_002's billboard in the park: its own poster is a kid walking happily under an umbrella."""
from common import *

poster = f"""
<rect width="300" height="225" fill="#DDEFF7" stroke="none"/>
<g stroke="{BLUE}" stroke-width="6" stroke-linecap="round"><path d="M40 30l-8 20M80 60l-8 20M230 40l-8 20M260 90l-8 20M30 120l-8 20"/></g>
<path d="M150 120V190q0 14 14 14" fill="none" stroke-width="8"/>
<path d="M80 120q0-70 70-70t70 70q-18-14-35 0q-17-14-35 0q-17-14-35 0q-17-14-35 0Z" fill="{CORAL}" stroke-width="6"/>
<circle cx="128" cy="150" r="20" fill="#F6C9A0" stroke-width="6"/>
<path d="M120 150q8 8 16 0" fill="none" stroke-width="4"/>
<path d="M112 172h32l6 40h-44Z" fill="{YELLOW}" stroke-width="6"/>
"""
board, h = billboard(poster, legs=250)
write("L_002", {"billboard.svg": board})
print(h)
