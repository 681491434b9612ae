"""L_046 (shop): the big gift box with a kitten shut inside (the body and the lid apart), the paw
that pokes out of the gap, and the shop's poster of a wrapped present."""
from common import write, shadow, INK

L = "L_046"

# The box body: 380 x 300, standing on y = 290; its open top at y = 20.
BODY = shadow(190, 292, 170, 14) + '''<rect x="30" y="20" width="320" height="270" rx="10" fill="#4FA8E0"/>
<path d="M290 24h56v262h-56Z" fill="#3884BD" stroke="none"/>
<rect x="160" y="20" width="60" height="270" fill="#FFD24D"/><path d="M200 24h20v262h-20Z" fill="#F2A03D" stroke="none"/>
<rect x="30" y="20" width="320" height="270" rx="10" fill="none"/>
<g fill="#FFF" fill-opacity=".6" stroke="none"><circle cx="80" cy="80" r="10"/><circle cx="110" cy="200" r="8"/><circle cx="260" cy="120" r="9"/><circle cx="90" cy="140" r="6"/></g>'''

# The lid with its bow: 420 x 200; the lid's underside at y = 190.
LID = '''<path d="M210 100q-90-90-120-40q-20 40 120 40Z" fill="#FFD24D"/><path d="M210 100q90-90 120-40q20 40-120 40Z" fill="#FFD24D"/>
<path d="M210 100q-60-50-86-34" fill="none" stroke="#F2A03D" stroke-width="8"/><path d="M210 100q60-50 86-34" fill="none" stroke="#F2A03D" stroke-width="8"/>
<rect x="14" y="100" width="392" height="90" rx="14" fill="#4FA8E0"/><path d="M360 104h42v82h-42Z" fill="#3884BD" stroke="none"/>
<rect x="180" y="100" width="60" height="90" fill="#FFD24D"/>
<rect x="14" y="100" width="392" height="90" rx="14" fill="none"/>
<circle cx="210" cy="100" r="22" fill="#F2A03D"/>'''

# A ginger paw poking out between the lid and the box. 120 x 80.
PAW = '''<path d="M10 70q0-50 50-56q50 6 50 56Z" fill="#F2A03D"/><g fill="#F6A3A0" stroke="none"><circle cx="40" cy="46" r="8"/><circle cx="60" cy="38" r="8"/><circle cx="80" cy="46" r="8"/></g>'''

# The poster: a frame with a wrapped present and hearts; its face 300 x 225, centre (170, 140).
POSTER = '''<rect x="8" y="16" width="324" height="248" rx="14" fill="#F0785A"/><rect x="8" y="16" width="324" height="248" rx="14" fill="none"/>
<rect x="20" y="28" width="300" height="225" rx="8" fill="#FFF4E0"/>
<rect x="110" y="120" width="120" height="100" rx="8" fill="#F0785A"/><rect x="160" y="120" width="20" height="100" fill="#FFD24D"/>
<rect x="100" y="96" width="140" height="30" rx="8" fill="#F0785A"/><rect x="160" y="96" width="20" height="30" fill="#FFD24D"/>
<path d="M170 96q-40-40-56-16q-6 16 56 16Z" fill="#FFD24D"/><path d="M170 96q40-40 56-16q6 16-56 16Z" fill="#FFD24D"/>
<g fill="#F0785A"><path d="M66 80q-20-14-20-28q0-12 12-12q8 0 8 8q0-8 8-8q12 0 12 12q0 14-20 28Z"/><path d="M276 190q-16-11-16-22q0-10 10-10q6 0 6 6q0-6 6-6q10 0 10 10q0 11-16 22Z"/></g>
<rect x="20" y="28" width="300" height="225" rx="8" fill="none"/>
<path d="M170 2l-60 14h120Z" fill="none" stroke-width="6"/>'''

write(L, "box", 380, 310, BODY)
write(L, "lid", 420, 200, LID)
write(L, "paw", 120, 80, PAW)
write(L, "poster", 340, 280, POSTER)
