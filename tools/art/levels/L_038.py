"""L_038 (kitchen): three piles of cake crumbs by the cupboard; one hides the mouse's hole (its tail
pokes out), the others a lost button and a pea. The mouse, out with her prize, for the pay-off."""
from common import write, eye, blush, shadow, INK

L = "L_038"

CRUMBS = '''<path d="M20 120q10-50 60-62q24-40 70-34q40 4 56 40q40 8 44 56Z" fill="#E3A862"/>
<path d="M170 60q40 8 44 56l-6 4h-50q30-30 12-60Z" fill="#C98A45" stroke="none"/>
<g fill="#F2C27E" stroke-width="5"><circle cx="70" cy="84" r="11"/><circle cx="116" cy="56" r="10"/><circle cx="146" cy="92" r="12"/><circle cx="98" cy="104" r="8"/></g>
<g fill="#C98A45" stroke="none"><circle cx="14" cy="124" r="6"/><circle cx="240" cy="126" r="6"/><circle cx="226" cy="110" r="4"/></g>'''

# The hole in the cupboard's kick plate with the mouse peeking out of it.
HOLE = '''<path d="M40 150V90q0-70 70-70t70 70v60Z" fill="#3B3052"/>
<circle cx="72" cy="70" r="24" fill="#9C9BB8"/><circle cx="148" cy="70" r="24" fill="#9C9BB8"/>
<circle cx="72" cy="70" r="12" fill="#F6A3A0" stroke="none"/><circle cx="148" cy="70" r="12" fill="#F6A3A0" stroke="none"/>
<path d="M60 150q-6-70 50-70t50 70Z" fill="#B5B4CC"/>''' + eye(92, 112, 10) + eye(128, 112, 10) + '''
<circle cx="110" cy="132" r="8" fill="#F0785A"/><path d="M70 136l-22-4M70 142l-20 6M150 136l22-4M150 142l20 6" fill="none" stroke-width="4"/>'''

# The mouse out of her hole, holding up a crumb. 220 x 240, feet at y = 228.
MOUSE = shadow(110, 228, 70, 12) + '''
<path d="M150 200q60 0 56-40q-2-24 20-26" fill="none" stroke-width="14"/><path d="M150 200q60 0 56-40q-2-24 20-26" fill="none" stroke="#F6A3A0" stroke-width="6"/>
<path d="M56 226q-16-96 54-96t54 96Z" fill="#B5B4CC"/><path d="M130 140q40 30 32 86h-30q14-50-2-86Z" fill="#9C9BB8" stroke="none"/>
<path d="M56 226q-16-96 54-96t54 96Z" fill="none"/>
<circle cx="62" cy="50" r="30" fill="#9C9BB8"/><circle cx="158" cy="50" r="30" fill="#9C9BB8"/>
<circle cx="62" cy="50" r="15" fill="#F6A3A0" stroke="none"/><circle cx="158" cy="50" r="15" fill="#F6A3A0" stroke="none"/>
<ellipse cx="110" cy="96" rx="58" ry="50" fill="#B5B4CC"/>
<path d="M92 90q8-10 16 0M114 90q8-10 16 0" fill="none" stroke-width="6"/>''' + blush(78, 110) + blush(142, 110) + '''
<circle cx="110" cy="112" r="8" fill="#F0785A"/><path d="M96 124q14 12 28 0" fill="none" stroke-width="5"/>
<path d="M150 170q30-20 44-56" fill="none" stroke-width="14"/><path d="M150 170q30-20 44-56" fill="none" stroke="#B5B4CC" stroke-width="5"/><circle cx="200" cy="104" r="20" fill="#E3A862"/>'''

BUTTON = '''<circle cx="40" cy="40" r="30" fill="#4FA8E0" stroke-width="6"/><g fill="#2E2440" stroke="none"><circle cx="31" cy="31" r="6"/><circle cx="49" cy="31" r="6"/><circle cx="31" cy="49" r="6"/><circle cx="49" cy="49" r="6"/></g>'''
PEA = '''<circle cx="30" cy="30" r="20" fill="#7CC96B" stroke-width="6"/><circle cx="24" cy="24" r="6" fill="#FFF" fill-opacity=".6" stroke="none"/>'''

write(L, "crumbs", 260, 140, CRUMBS)
write(L, "mouse_hole", 220, 160, HOLE)
# The tip of her tail, which lies out on the floor past the crumbs.
write(L, "tail", 160, 70, '''<path d="M14 40q50 20 84 0q22-14 44-4" fill="none" stroke-width="16"/>
<path d="M14 40q50 20 84 0q22-14 44-4" fill="none" stroke="#F6A3A0" stroke-width="7"/>''')
write(L, "mouse", 240, 240, MOUSE)
write(L, "button", 80, 80, BUTTON)
write(L, "pea", 60, 60, PEA)
