"""L_052 (classroom): the class fish bowl under the sink's tap (a small rig: glass, water that
rises, the fish, the rim with its fill line), the sink and tap, the stream, and the projector
screen that hangs over the chalkboard."""
from common import write, eye, blush, shadow, INK

L = "L_052"

# The bowl: 360 x 330, resting on y = 316. Glass circle centre (180, 180), radius 150, cut flat at
# the top (y = 44) and the bottom (y = 306).
GLASS = "M96 56q-96 66-66 180q22 70 70 70h160q48 0 70-70q30-114-66-180Z"
BACK = shadow(180, 318, 140, 14) + f'<path d="{GLASS}" fill="#DFF3FB" fill-opacity=".7" stroke="none"/>'
FRONT = f'''<path d="{GLASS}" fill="none"/>
<rect x="76" y="36" width="208" height="26" rx="13" fill="#BFE8F7"/>
<path d="M58 130q-20 50 0 110" fill="none" stroke="#FFF" stroke-width="14" stroke-opacity=".9"/>
<path d="M40 110h34M286 110h34" fill="none" stroke="#F0785A" stroke-width="10"/>
<path d="M100 306h160l14 14H86Z" fill="#9C9BB8"/>'''
# Water: the bowl's lower part up to the fill line (y = 110), drawn from its bottom (pivot there).
WATER = '''<path d="M34 10h292q14 120-50 186H84Q20 130 34 10Z" fill="#4FA8E0" fill-opacity=".75" stroke="none"/>
<path d="M34 10h292" fill="none" stroke="#BFE8F7" stroke-width="8"/>'''


def fish(happy):
    face = ('<path d="M88 30q6-8 12 0" fill="none" stroke-width="5"/><path d="M94 46q8 6 14-2" fill="none" stroke-width="5"/>'
            if happy else eye(94, 32, 7) + '<circle cx="108" cy="46" r="6" fill="#6B2E3A" stroke-width="4"/>')
    return '''<path d="M30 40q40-40 86-4q-40 40-86 4Z" fill="#F2A03D"/>
<path d="M30 40q-18-20-28-16q6 16 0 34q12 0 28-18Z" fill="#F0785A"/><path d="M64 14q10-12 26-6q-8 10-12 14Z" fill="#F0785A"/>''' + face + (blush(80, 44, 7, 5) if happy else "")


# The sink: a little cupboard with a basin top. 300 x 260, standing on y = 250.
SINK = shadow(150, 252, 130, 12) + '''<rect x="30" y="60" width="240" height="190" rx="10" fill="#9C9BB8"/>
<path d="M230 64h36v182h-36Z" fill="#817FA3" stroke="none"/><rect x="30" y="60" width="240" height="190" rx="10" fill="none"/>
<rect x="12" y="30" width="276" height="40" rx="12" fill="#FFF4E0"/><path d="M60 150h60M180 150h60" fill="none" stroke-width="8"/>'''

# The sink's tall faucet: it stands on the counter at the right (base at (205, 392)) and bends over
# to the left; the spout's mouth is at (85, 112), pointing down. 260 x 400.
FAUCET = '''<path d="M205 350V90q0-60-60-60t-60 60v18" fill="none" stroke-width="46"/>
<path d="M205 350V90q0-60-60-60t-60 60v18" fill="none" stroke="#C9C8DC" stroke-width="28"/>
<path d="M214 350V90q0-40-30-56" fill="none" stroke="#9C9BB8" stroke-width="8"/>
<rect x="64" y="100" width="42" height="16" rx="6" fill="#9C9BB8"/>
<rect x="160" y="340" width="90" height="52" rx="12" fill="#9C9BB8"/>
<rect x="222" y="286" width="34" height="40" rx="10" fill="#F0785A"/><path d="M222 306h-12" fill="none" stroke-width="12"/>'''

# The stream from the spout while the tap is held: 60 x 200, from the top.
STREAM = '''<path d="M18 0h24q-4 100 4 196H14q8-96 4-196Z" fill="#4FA8E0" fill-opacity=".8"/>
<path d="M26 20q-2 60 2 150" fill="none" stroke="#FFF" stroke-width="6" stroke-opacity=".8"/>'''

# The projector screen over the chalkboard: its face 300 x 225 with its centre at (170, 152); it
# shows a fish poster while the in-scene ad is off. 340 x 300.
SCREEN = '''<rect x="6" y="10" width="328" height="26" rx="12" fill="#9C9BB8"/><path d="M170 36v4" fill="none"/>
<rect x="20" y="40" width="300" height="225" rx="6" fill="#FFF"/>
<path d="M20 200h300v59q0 6-6 6H26q-6 0-6-6Z" fill="#BFE8F7" stroke="none"/>
<path d="M110 130q60-56 130-6q-70 56-130 6Z" fill="#F2A03D"/><path d="M110 130q-30-30-46-24q10 24 0 50q20 0 46-26Z" fill="#F0785A"/>
''' + eye(206, 118, 10) + '''
<g fill="#BFE8F7"><circle cx="260" cy="86" r="10"/><circle cx="276" cy="60" r="7"/></g>
<rect x="20" y="40" width="300" height="225" rx="6" fill="none"/>
<path d="M164 265h12v22h-12Z" fill="#9C9BB8"/><circle cx="170" cy="290" r="8" fill="#F0785A"/>'''

write(L, "bowl_back", 360, 330, BACK)
write(L, "bowl_front", 360, 330, FRONT)
write(L, "water", 360, 200, WATER)
write(L, "fish_sad", 130, 80, fish(False))
write(L, "fish_happy", 130, 80, fish(True))
write(L, "sink", 300, 260, SINK)
write(L, "faucet", 260, 400, FAUCET)
write(L, "stream", 60, 200, STREAM)
write(L, "screen", 340, 300, SCREEN)
