"""L_001, the kite without a string: the kite (worried, then happy), its bow tail and the marks
the string must pass through."""
from common import *

def kite(mouth):
    return svg(260, 420, f"""
<path d="M130 10L240 140L130 300L20 140Z" fill="{YELLOW}"/>
<path d="M130 10L240 140L130 300Z" fill="{YELLOW_D}" stroke="none"/>
<path d="M130 10L240 140L130 300L20 140Z" fill="none"/>

<circle cx="100" cy="120" r="9" fill="{INK}" stroke="none"/><circle cx="160" cy="120" r="9" fill="{INK}" stroke="none"/>
{mouth}
<path d="M130 300q-30 30 0 56t0 56" fill="none" stroke-width="6"/>
<path d="M112 330l18 8-18 10ZM148 330l-18 8 18 10Z" fill="{CORAL}" stroke-width="5"/>
<path d="M112 384l18 8-18 10ZM148 384l-18 8 18 10Z" fill="{BLUE}" stroke-width="5"/>
""")

sad = kite('<path d="M108 176q22-18 44 0" fill="none" stroke-width="7"/><path d="M84 104l24 -10M176 104l-24 -10" fill="none" stroke-width="6"/>')
happy = kite('<path d="M104 160q26 30 52 0Z" fill="{CORAL}" stroke-width="6"/>')
mark = svg(120, 120, f"""
<circle cx="60" cy="60" r="44" fill="#FFFFFF" fill-opacity=".35" stroke="#FFFFFF" stroke-width="10" stroke-dasharray="16 12"/>
<circle cx="60" cy="60" r="12" fill="#FFFFFF" stroke="none"/>
""", ink=False)
write("L_001", {"kite_sad.svg": sad, "kite_happy.svg": happy, "mark.svg": mark})
