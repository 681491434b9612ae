"""L_021, the kid who cannot sleep: the bed seen from its foot, the blanket, the lamp's light,
the room's darkness and the sleepy Zs."""
from common import *

headboard = svg(560, 420, f"""
<path d="M30 410V120q0-90 250-90t250 90v290" fill="{WOOD}"/>
<path d="M420 48q110 20 110 72v290h-70V70Z" fill="{WOOD_D}" stroke="none"/>
<path d="M80 400V140q0-60 200-60t200 60v260" fill="none" stroke="{WOOD_D}" stroke-width="8" opacity=".5"/>
<path d="M120 250q0-60 160-60t160 60q0 40-160 40t-160-40Z" fill="#FFFFFF"/>
<path d="M360 200q80 16 80 50q0 30-90 38q50-30 10-88Z" fill="#E4E2F0" stroke="none"/>
""")

blanket = svg(640, 330, f"""
{shadow(320, 312, 300, 18)}
<path d="M20 90q0-60 60-64q240-20 480 0q60 4 60 64v210H20Z" fill="{BLUE}"/>
<path d="M500 28q60 6 60 62v210h60V90q0-60-60-64Z" fill="{BLUE_D}" stroke="none"/>
<path d="M40 60q280-30 560 0" fill="none" stroke="#FFFFFF" stroke-width="22" opacity=".85"/>
<g fill="{YELLOW}" stroke="none">
<path d="M130 150l12 26 28 3-21 19 6 28-25-14-25 14 6-28-21-19 28-3Z"/>
<path d="M320 190l12 26 28 3-21 19 6 28-25-14-25 14 6-28-21-19 28-3Z"/>
<path d="M480 140l12 26 28 3-21 19 6 28-25-14-25 14 6-28-21-19 28-3Z"/>
</g>
<rect x="8" y="250" width="624" height="62" rx="14" fill="{WOOD}"/>
<path d="M520 254h100q8 0 8 10v36q0 8-8 8H520Z" fill="{WOOD_D}" stroke="none"/>
""")

# The warm pool of lamplight around the shade and on the floor; no outline, it is light.
glow = svg(700, 760, f"""
<path d="M270 170L450 170L640 700Q360 760 80 700Z" fill="{YELLOW}" opacity=".18"/>
<ellipse cx="340" cy="690" rx="230" ry="44" fill="{YELLOW}" opacity=".22"/>
<circle cx="360" cy="150" r="150" fill="{YELLOW}" opacity=".25"/>
<circle cx="360" cy="150" r="105" fill="#FFF4B0" opacity=".4"/>
<g stroke="{YELLOW_D}" stroke-width="14" stroke-linecap="round">
<path d="M360 20v-18"/>
<path d="M196 70l-34-22M524 70l34-22M160 170h-44M560 170h44M200 268l-34 22M520 268l34 22"/>
</g>
""", ink=False)

# The room with the light off: the card's shape in night blue, see-through.
dark = svg(1000, 1100, f"""<rect width="1000" height="1100" rx="56" fill="#1A1C3A" opacity=".55"/>""", ink=False)

# Three Zs rising from the sleeper, growing as they go.
zzz = svg(240, 260, f"""
<path d="M30 200h50l-50 50h50" fill="none" stroke="#FFFFFF" stroke-width="14"/>
<path d="M100 120h70l-70 70h70" fill="none" stroke="#FFFFFF" stroke-width="16"/>
<path d="M150 20h80l-80 80h80" fill="none" stroke="#FFFFFF" stroke-width="18"/>
""", ink=False)

write("L_021", {"headboard.svg": headboard, "blanket.svg": blanket, "glow.svg": glow, "dark.svg": dark,
                "zzz.svg": zzz})
