"""L_004's billboard on the hill: its own poster is a sunny day with a smiling flower."""
from common import *

poster = f"""
<rect width="300" height="225" fill="{SKY}" stroke="none"/>
<path d="M0 170q150-40 300 0v55H0Z" fill="{GRASS}" stroke="none"/>
<circle cx="230" cy="60" r="34" fill="{YELLOW}" stroke-width="6"/>
<path d="M110 190V120" fill="none" stroke="{GRASS_D}" stroke-width="10"/>
<g stroke-width="6"><circle cx="92" cy="100" r="18" fill="{CORAL}"/><circle cx="128" cy="100" r="18" fill="{CORAL}"/>
<circle cx="110" cy="82" r="18" fill="{CORAL}"/><circle cx="110" cy="118" r="18" fill="{CORAL}"/>
<circle cx="110" cy="100" r="16" fill="{YELLOW}"/></g>
<path d="M102 100q8 8 16 0" fill="none" stroke-width="5"/>
"""
board, h = billboard(poster, legs=330)
write("L_004", {"billboard.svg": board})
print(h)
