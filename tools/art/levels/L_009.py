"""L_009, the hiding cat: the forest's notice board with its own lost-cat poster, and the sparkle
that marks the cat once found."""
from common import *

# A notice board on two posts. The face (300 x 225 px inside the frame) is where an in-scene ad
# may hang; under it the board's own poster: a cat's face and a big question mark.
W, H = 380, 560
board = svg(W, H, f"""
{shadow(190, 546, 150, 14)}
<path d="M70 250V540M310 250V540" fill="none" stroke-width="34"/>
<path d="M70 250V540M310 250V540" fill="none" stroke="{WOOD_D}" stroke-width="18"/>
<rect x="20" y="14" width="340" height="265" rx="18" fill="{WOOD}"/>
<path d="M320 18h22q14 0 14 14v230q0 14-14 14h-22Z" fill="{WOOD_D}" stroke="none"/>
<rect x="40" y="34" width="300" height="225" rx="6" fill="{PAGE}"/>
<g transform="translate(130 150)">
<path d="M-62 -24l-8-52 40 26M62 -24l8-52-40 26" fill="#F5AA55"/>
<ellipse cx="0" cy="6" rx="70" ry="58" fill="#F5AA55"/>
<circle cx="-24" cy="0" r="8" fill="{INK}" stroke="none"/><circle cx="24" cy="0" r="8" fill="{INK}" stroke="none"/>
<path d="M-8 22l8 8 8-8Z" fill="{CORAL}" stroke-width="5"/>
<path d="M-40 28h-34M-40 40l-30 10M40 28h34M40 40l30 10" fill="none" stroke-width="5"/>
</g>
<path d="M232 112q0-40 40-40t40 36q0 26-28 36q-12 6-12 24v10" fill="none" stroke="{CORAL}" stroke-width="22"/>
<circle cx="272" cy="214" r="13" fill="{CORAL}" stroke="none"/>
<circle cx="60" cy="50" r="8" fill="{SLATE}" stroke-width="5"/><circle cx="320" cy="50" r="8" fill="{SLATE}" stroke-width="5"/>
""")

sparkle = svg(200, 200, f"""
<path d="M100 10l18 64 64 26-64 26-18 64-18-64-64-26 64-26Z" fill="{YELLOW}"/>
""")

# The tip of the cat's striped tail, curling out from behind her bush.
tail = svg(170, 150, f"""
<path d="M20 130q80 0 100-50q12-34 36-50" fill="none" stroke-width="40"/>
<path d="M20 130q80 0 100-50q12-34 36-50" fill="none" stroke="#F5AA55" stroke-width="24"/>
<path d="M96 100l14 22M122 70l20 12" fill="none" stroke="#D9833A" stroke-width="9"/>
<path d="M146 40q8-8 12-12" fill="none" stroke="#FFF4E0" stroke-width="14"/>
""")

write("L_009", {"board.svg": board, "sparkle.svg": sparkle, "tail.svg": tail})
