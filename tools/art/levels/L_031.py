"""L_031 (night): the front of the house at night (its wall, with a step), the wall lamp unlit
and lit with its pool of light, the flower pot by the door, and the dark over the garden."""
from common import write, shadow, INK

L = "L_031"

# The house front: 560 x 760; the ground line at y = 740. A plain wall under the eaves.
HOUSE = '''<path d="M10 120h540v620H10Z" fill="#C9B79A"/><path d="M470 124h76v612h-76Z" fill="#A8977D" stroke="none"/>
<path d="M10 120h540v620H10Z" fill="none"/>
<path d="M0 126L40 20h480l40 106Z" fill="#D25B45"/><path d="M40 20h480l40 106h-60Z" fill="#B04A38" stroke="none"/><path d="M0 126L40 20h480l40 106Z" fill="none"/>
<g fill="none" stroke="#B3A184" stroke-width="6"><path d="M10 240h540M10 380h540M10 520h540M10 660h540"/></g>
<rect x="150" y="700" width="300" height="40" rx="6" fill="#9C9BB8"/><rect x="150" y="700" width="300" height="40" rx="6" fill="none"/>'''

# The wall lamp: a bracket and a glass box. 160 x 220; the glass centre at (90, 130).
def lamp(lit):
    glass = "#FFE9A0" if lit else "#5C5878"
    flame = '<path d="M90 104q-22 28 0 50q22-22 0-50Z" fill="#F2A03D"/><path d="M90 122q-8 14 0 24q8-10 0-24Z" fill="#FFF4E0" stroke="none"/>' if lit else '<path d="M90 150v-20" fill="none" stroke="#2E2440" stroke-width="6"/>'
    return f'''<path d="M10 60h50v20H10Z" fill="#3B3052"/><path d="M40 70q40 0 50 20" fill="none" stroke-width="10"/>
<path d="M56 90h68l-8 90H64Z" fill="{glass}"/><path d="M56 90h68l-8 90H64Z" fill="none"/>{flame}
<path d="M50 84h80l-10-16H60Z" fill="#3B3052"/><rect x="60" y="180" width="60" height="16" rx="6" fill="#3B3052"/>'''

# The lamp's pool of warm light on the wall and the step.
LIGHT = '''<circle cx="300" cy="300" r="290" fill="#FFD24D" fill-opacity=".10" stroke="none"/>
<circle cx="300" cy="300" r="200" fill="#FFD24D" fill-opacity=".12" stroke="none"/><circle cx="300" cy="300" r="110" fill="#FFE9A0" fill-opacity=".18" stroke="none"/>'''

# The flower pot by the door: 200 x 240, standing on y = 228.
POT = shadow(100, 230, 80, 10) + '''<path d="M100 120q-40-60-10-100q30 40 10 100Z" fill="#62B25C"/><path d="M100 130q50-50 80-30q-30 40-80 30Z" fill="#7CC96B"/>
<path d="M100 130q-50-40-80-20q30 40 80 20Z" fill="#7CC96B"/>
<path d="M40 140h120l-16 88H56Z" fill="#F0785A"/><path d="M124 144h32l-14 80h-22Z" fill="#D25B45" stroke="none"/>
<path d="M40 140h120l-16 88H56Z" fill="none"/><rect x="30" y="124" width="140" height="28" rx="8" fill="#F0785A"/>'''

# The dark over the garden, with the card's rounded corners.
DARK = '<rect x="0" y="0" width="1000" height="1100" rx="56" fill="#120E26" fill-opacity=".62" stroke="none"/>'

write(L, "house", 560, 760, HOUSE)
write(L, "lamp_off", 160, 220, lamp(False))
write(L, "lamp_on", 160, 220, lamp(True))
write(L, "lamp_light", 600, 600, LIGHT)
write(L, "pot", 200, 240, POT)
write(L, "dark", 1000, 1100, DARK)
