"""L_020 (park): the bird that hides in the tree (only its head and tail peep out of the leaves),
and the cross that flashes at a wrong count."""
from common import write, eye, INK

L = "L_020"

# Peeping out of the foliage: a round blue head with an eye and a beak, and, a little apart, a tail
# with three feathers. 260 x 160.
PEEK = '''<path d="M200 110l40-40M206 120l52-18M200 128l44 14" fill="none" stroke-width="22"/>
<path d="M200 110l40-40M206 120l52-18M200 128l44 14" fill="none" stroke="#4FA8E0" stroke-width="10"/>
<circle cx="60" cy="70" r="40" fill="#4FA8E0"/><path d="M80 36q26 20 16 56q-10 14-26 18q30-30 10-74Z" fill="#3884BD" stroke="none"/>
<circle cx="60" cy="70" r="40" fill="none"/>''' + eye(48, 62, 9) + '''
<path d="M18 74l-22 8 22 8Z" fill="#F2A03D"/>'''

CROSS = '''<circle cx="100" cy="100" r="86" fill="#FFF4E0"/>
<path d="M62 62L138 138M138 62L62 138" fill="none" stroke="#D25B45" stroke-width="24"/>'''

write(L, "bird_peek", 260, 160, PEEK)
write(L, "cross", 200, 200, CROSS)
