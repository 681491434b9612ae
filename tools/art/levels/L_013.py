"""L_013's kitchen poster (a happy dog with a bone) and the hearts of a fed dog."""
from common import *

poster = f"""
<rect width="300" height="225" fill="#FDE3C8" stroke="none"/>
<circle cx="150" cy="112" r="84" fill="{YELLOW}" stroke="none" opacity=".6"/>
<g stroke-width="6">
<path d="M90 70q-30 10-26 60q20 6 34-20Z" fill="{WOOD}"/><path d="M210 70q30 10 26 60q-20 6-34-20Z" fill="{WOOD}"/>
<ellipse cx="150" cy="110" rx="62" ry="56" fill="#F4E3C8"/>
<circle cx="128" cy="100" r="8" fill="{INK}" stroke="none"/><circle cx="172" cy="100" r="8" fill="{INK}" stroke="none"/>
<ellipse cx="150" cy="124" rx="12" ry="9" fill="{INK}"/>
<path d="M136 140q14 14 28 0" fill="none"/>
<path d="M96 186h108q14 0 14-12t-14-12H96q-14 0-14 12t14 12Z" fill="#FFFFFF"/>
</g>
"""
heart = svg(120, 110, f"""<path d="M60 100Q10 66 10 36Q10 10 34 10Q52 10 60 30Q68 10 86 10Q110 10 110 36Q110 66 60 100Z" fill="{CORAL}"/>""")
write("L_013", {"poster.svg": poster_frame(poster), "heart.svg": heart})
