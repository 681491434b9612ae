"""L_036 (street): the bus stop, the lost shoe with its loose lace and its tied bow, and the bus."""
from common import write, shadow, INK

L = "L_036"

# The lost shoe lying on its side: 140 x 90.
SHOE = shadow(70, 82, 56, 8) + '''<path d="M14 76q-6-40 30-44l30-16q20 24 50 30q16 4 12 30Z" fill="#4FA8E0"/>
<path d="M14 76h122" fill="none"/><path d="M10 70h128v12H10Z" fill="#FFF"/><path d="M10 70h128v12H10Z" fill="none"/>
<path d="M60 30l14 14M74 24l14 14" fill="none" stroke="#FFF" stroke-width="6"/>'''
# The loose lace trailing from the shoe on the foot: 160 x 70.
LOOSE = '''<path d="M40 14q-20 30-34 40M56 14q30 20 40 44q20 8 50 2" fill="none" stroke-width="12"/>
<path d="M40 14q-20 30-34 40M56 14q30 20 40 44q20 8 50 2" fill="none" stroke="#FFF" stroke-width="5"/>'''
# The tied bow: 100 x 60.
BOW = '''<path d="M50 30q-40-30-44 0q4 30 44 0Z" fill="#FFF" stroke-width="5"/><path d="M50 30q40-30 44 0q-4 30-44 0Z" fill="#FFF" stroke-width="5"/>
<circle cx="50" cy="30" r="8" fill="#FFF" stroke-width="5"/>'''
# The bus stop sign: a pole and a round board with a little bus on it. 140 x 420, foot at y = 410.
STOP = shadow(70, 412, 40, 8) + '''<path d="M70 120v290" fill="none" stroke-width="22"/><path d="M70 120v290" fill="none" stroke="#9C9BB8" stroke-width="10"/>
<circle cx="70" cy="70" r="60" fill="#4FA8E0"/><circle cx="70" cy="70" r="60" fill="none"/>
<rect x="36" y="48" width="68" height="40" rx="8" fill="#FFF"/><circle cx="50" cy="92" r="8" fill="#2E2440"/><circle cx="90" cy="92" r="8" fill="#2E2440"/>
<path d="M44 58h52" fill="none" stroke="#4FA8E0" stroke-width="8"/>'''
# The bus: 560 x 300, wheels on y = 290.
BUS = shadow(280, 292, 250, 12) + '''<path d="M20 250V70q0-40 40-40h440q40 0 40 60v160Z" fill="#FFD24D"/>
<path d="M470 34q70 10 70 56v160h-70Z" fill="#F2A03D" stroke="none"/>
<path d="M20 250V70q0-40 40-40h440q40 0 40 60v160Z" fill="none"/>
<g fill="#BFE8F7"><rect x="50" y="60" width="90" height="80" rx="10"/><rect x="160" y="60" width="90" height="80" rx="10"/><rect x="270" y="60" width="90" height="80" rx="10"/><rect x="380" y="60" width="130" height="80" rx="10"/></g>
<rect x="20" y="180" width="520" height="22" fill="#F0785A" stroke="none"/>
<g fill="#3B3052"><circle cx="120" cy="256" r="36"/><circle cx="440" cy="256" r="36"/></g><g fill="#9C9BB8" stroke="none"><circle cx="120" cy="256" r="14"/><circle cx="440" cy="256" r="14"/></g>
<circle cx="528" cy="210" r="12" fill="#FFF4E0"/>'''

write(L, "shoe", 140, 90, SHOE)
write(L, "lace_loose", 160, 70, LOOSE)
write(L, "lace_bow", 100, 60, BOW)
write(L, "bus_stop", 140, 420, STOP)
write(L, "bus", 560, 300, BUS)
