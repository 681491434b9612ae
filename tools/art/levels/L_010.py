"""L_010, the flat beach ball: the ball, the hand pump (body and plunger) and its hose, parts of
the level's own little rig."""
from common import *

ball = svg(300, 300, f"""
<circle cx="150" cy="150" r="138" fill="#FFFFFF"/>
<path d="M150 12q-70 60-70 138t70 138q-130-10-138-138T150 12Z" fill="{CORAL}" stroke="none"/>
<path d="M150 12q70 60 70 138t-70 138q130-10 138-138T150 12Z" fill="{BLUE}" stroke="none"/>
<path d="M150 12q-22 70-22 138t22 138q22-70 22-138T150 12Z" fill="{YELLOW}" stroke="none"/>
<circle cx="150" cy="150" r="138" fill="none"/>
<path d="M150 12q-70 60-70 138t70 138M150 12q70 60 70 138t-70 138M150 12q-22 70-22 138t22 138M150 12q22 70 22 138t-22 138" fill="none" stroke-width="6"/>
<circle cx="150" cy="30" r="12" fill="#FFFFFF" stroke-width="6"/>
<path d="M60 80q20-30 50-40" fill="none" stroke="#FFFFFF" stroke-width="14" opacity=".7"/>
""")
body = svg(140, 300, f"""
{shadow(70, 288, 70, 10)}
<rect x="30" y="20" width="80" height="250" rx="14" fill="{CORAL}"/>
<path d="M86 24h10q14 0 14 14v218q0 14-14 14h-10Z" fill="{CORAL_D}" stroke="none"/>
<rect x="10" y="260" width="120" height="28" rx="10" fill="{SLATE}"/>
""")
plunger = svg(180, 240, f"""
<path d="M90 60V240" fill="none" stroke-width="26"/><path d="M90 60V240" fill="none" stroke="{SLATE}" stroke-width="12"/>
<rect x="10" y="20" width="160" height="44" rx="20" fill="{WOOD}"/>
<path d="M130 24h20q16 0 16 20t-16 16h-20Z" fill="{WOOD_D}" stroke="none"/>
""")
hose = svg(520, 180, f"""
<path d="M20 140q120 30 240 0t220-10" fill="none" stroke-width="26"/>
<path d="M20 140q120 30 240 0t220-10" fill="none" stroke="{INK}" stroke-width="12"/>
""", ink=False)
write("L_010", {"ball.svg": ball, "pump_body.svg": body, "plunger.svg": plunger, "hose.svg": hose})
