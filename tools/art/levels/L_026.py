"""L_026, the apple out of reach: the hint's phone with its shake marks (a small rig of the
level), and the apple tree's big crown."""
from common import *

phone = svg(180, 300, f"""
<rect x="20" y="20" width="140" height="260" rx="26" fill="{INK}"/>
<rect x="34" y="52" width="112" height="184" rx="8" fill="{BLUE}" stroke="none"/>
<circle cx="90" cy="258" r="10" fill="{SLATE}" stroke="none"/>
<path d="M70 36h40" fill="none" stroke="{SLATE}" stroke-width="8"/>
<path d="M54 150l36-50 36 50M90 100v90" fill="none" stroke="#FFFFFF" stroke-width="12" opacity=".9"/>
""")
marks = svg(360, 300, f"""
<g fill="none" stroke="{CORAL}" stroke-width="14" stroke-linecap="round">
<path d="M60 90q-30 60 0 120M30 60q-44 90 0 180"/>
<path d="M300 90q30 60 0 120M330 60q44 90 0 180"/>
</g>
""", ink=False)
write("L_026", {"phone.svg": phone, "marks.svg": marks})
