"""L_049 (beach): the ship leaving the bay (its cabin and its hull apart, so a sailor can stand on
deck between them) and the beach billboard with its own poster of an ice cream."""
from common import write, shadow, INK

L = "L_049"

# Cabin, funnel and mast: 420 x 260, sits on the hull's deck line at y = 240.
CABIN = '''<path d="M250 240V60h50v180Z" fill="#F0785A"/><path d="M250 60h50v36h-50Z" fill="#2E2440"/>
<path d="M282 64h18v176h-18Z" fill="#D25B45" stroke="none"/>
<rect x="110" y="140" width="200" height="100" rx="14" fill="#FFF4E0"/><path d="M280 144h26v96h-26Z" fill="#E8D9C0" stroke="none"/>
<rect x="110" y="140" width="200" height="100" rx="14" fill="none"/>
<g fill="#BFE8F7"><circle cx="150" cy="184" r="16"/><circle cx="200" cy="184" r="16"/><circle cx="250" cy="184" r="16"/></g>
<path d="M80 240V30" fill="none"/><path d="M84 36l70 22-70 22Z" fill="#FFD24D"/>
<g fill="#FFF" fill-opacity=".85" stroke="none"><circle cx="292" cy="30" r="18"/><circle cx="318" cy="14" r="12"/></g>'''

# The hull: 460 x 170; the deck line at y = 20.
HULL = '''<path d="M10 20h440l-50 130H70Z" fill="#FFF"/><path d="M360 20h90l-50 130h-60Z" fill="#E4EEF5" stroke="none"/>
<path d="M26 62h408l-12 32H40Z" fill="#F0785A" stroke="none"/>
<path d="M10 20h440l-50 130H70Z" fill="none"/>
<g fill="#4FA8E0"><circle cx="120" cy="118" r="12"/><circle cx="190" cy="118" r="12"/><circle cx="260" cy="118" r="12"/><circle cx="330" cy="118" r="12"/></g>
<path d="M40 162q30-16 60 0t60 0t60 0t60 0t60 0t60 0" fill="none" stroke="#FFF" stroke-width="10"/>'''

# The billboard: a wooden frame on two short posts; the face (300 x 225 inside, its centre at
# (170, 142)) shows an ice cream on a sunny beach. 340 x 360, the posts' foot line at y = 346.
BOARD = shadow(170, 348, 130, 12) + '''
<path d="M80 260v86M260 260v86" fill="none" stroke-width="30"/><path d="M80 260v86M260 260v86" fill="none" stroke="#B9784A" stroke-width="14"/>
<rect x="10" y="12" width="320" height="260" rx="20" fill="#B9784A"/><path d="M292 16q36 0 36 36v184q0 36-36 36h-16V16Z" fill="#6B4A3A" stroke="none"/>
<rect x="10" y="12" width="320" height="260" rx="20" fill="none"/>
<rect x="20" y="30" width="300" height="225" rx="10" fill="#BFE8F7"/>
<path d="M20 200h300v45q0 10-10 10H30q-10 0-10-10Z" fill="#FFD24D" stroke="none"/>
<path d="M140 150l30 90 30-90Z" fill="#F2A03D"/><path d="M150 166h40M156 186h28" fill="none" stroke="#B9784A" stroke-width="6"/>
<circle cx="170" cy="114" r="42" fill="#F6A3A0"/><circle cx="148" cy="98" r="9" fill="#FFF" fill-opacity=".7" stroke="none"/>
<path d="M130 132q40 26 80 0" fill="none" stroke="#D25B45" stroke-width="8"/>
<circle cx="170" cy="66" r="11" fill="#F0785A"/>
<circle cx="66" cy="74" r="24" fill="#FFD24D" stroke="none"/>
<rect x="20" y="30" width="300" height="225" rx="10" fill="none"/>'''

write(L, "ship_cabin", 420, 260, CABIN)
write(L, "ship_hull", 460, 180, HULL)
write(L, "billboard", 340, 360, BOARD)
