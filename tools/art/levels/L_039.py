"""L_039 (forest at night): three owls hiding in the dark wood, their glowing eyes (all the dark
lets one see of them), the night that covers the card, and the lantern the player carries."""
from common import write, shadow, eye, blush, INK

L = "L_039"


def owl(body, shade, belly):
    # 180 x 200, sitting on a branch at y = 186.
    return f'''<path d="M20 186h140" fill="none" stroke="#6B4A3A" stroke-width="22"/><path d="M20 186h140" fill="none" stroke="#B9784A" stroke-width="10"/>
<path d="M40 60q-6-40 20-46l12 24q18-8 36 0l12-24q26 6 20 46q24 40 10 90q-10 30-60 32q-50-2-60-32q-14-50 10-90Z" fill="{body}"/>
<path d="M130 70q24 40 10 86q-8 24-30 28q30-40 20-114Z" fill="{shade}" stroke="none"/>
<ellipse cx="90" cy="140" rx="36" ry="36" fill="{belly}"/>
<path d="M74 130q6 6 12 0M94 130q6 6 12 0M78 150q6 6 12 0M98 150q6 6 12 0" fill="none" stroke="{shade}" stroke-width="5"/>
<circle cx="66" cy="78" r="24" fill="#FFF4E0"/><circle cx="114" cy="78" r="24" fill="#FFF4E0"/>''' + eye(66, 80, 12) + eye(114, 80, 12) + '''
<path d="M82 96l8 14 8-14Z" fill="#F2A03D"/>
<path d="M66 186v-12M80 186v-12M104 186v-12M118 186v-12" fill="none" stroke="#F2A03D" stroke-width="8"/>'''


# What one sees of an owl in the dark: two round yellow eyes. 180 x 200, the eyes where the owl's are.
EYES = '''<g fill="#FFD24D" stroke="none"><circle cx="66" cy="78" r="14"/><circle cx="114" cy="78" r="14"/></g>
<g fill="#2E2440" stroke="none"><circle cx="66" cy="80" r="6"/><circle cx="114" cy="80" r="6"/></g>'''

# The night over the card: 1000 x 1100 with the card's rounded corners.
NIGHT = '<rect x="0" y="0" width="1000" height="1100" rx="56" fill="#15112B" fill-opacity=".97" stroke="none"/>'

# The lantern: 200 x 280; its flame at (100, 170).
LANTERN = '''<path d="M60 60q40-70 80 0" fill="none" stroke-width="12"/>
<rect x="50" y="60" width="100" height="28" rx="8" fill="#3B3052"/>
<path d="M56 88h88l-8 150H64Z" fill="#FFE9A0"/><path d="M120 92h22l-6 142h-16Z" fill="#FFD24D" stroke="none"/>
<path d="M56 88h88l-8 150H64Z" fill="none"/>
<path d="M100 130q-26 34 0 60q26-26 0-60Z" fill="#F2A03D"/><path d="M100 150q-10 18 0 30q10-12 0-30Z" fill="#FFF4E0" stroke="none"/>
<rect x="44" y="236" width="112" height="26" rx="8" fill="#3B3052"/>'''

# The lantern's glow, under the lantern and over the lit wood.
GLOW = '''<circle cx="150" cy="150" r="140" fill="#FFD24D" fill-opacity=".14" stroke="none"/>
<circle cx="150" cy="150" r="100" fill="#FFD24D" fill-opacity=".12" stroke="none"/>'''

write(L, "owl_brown", 180, 200, owl("#B9784A", "#6B4A3A", "#E8C08A"))
write(L, "owl_grey", 180, 200, owl("#9C9BB8", "#817FA3", "#E4E2F0"))
write(L, "owl_coral", 180, 200, owl("#F0785A", "#D25B45", "#F6C2A8"))
write(L, "owl_eyes", 180, 200, EYES)
write(L, "night", 1000, 1100, NIGHT)
write(L, "lantern", 200, 280, LANTERN)
write(L, "glow", 300, 300, GLOW)
