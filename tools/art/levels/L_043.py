"""L_043, ready before the bell: the chalk doodle on the board, a school desk to sit behind,
the open school bag and the sleeper's Zs."""
from common import *

CHALK = "#F4F1E6"
doodle = svg(560, 300, f"""
<g fill="none" stroke="{CHALK}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">
<circle cx="170" cy="150" r="100"/>
<path d="M90 70l-20-50 60 30M250 70l20-50-60 30"/>
<circle cx="130" cy="130" r="14"/><circle cx="210" cy="130" r="14"/>
<path d="M130 195q40 30 80 0M100 160h-70M100 180l-60 20M240 160h70M240 180l60 20"/>
<path d="M340 60q40 40 0 80t0 80M380 80l40 60 40-60 40 60M380 200q30-40 60 0t60 0"/>
</g>
""", ink=False)
# A clean board face laid over the backdrop's own, so a wiped board is really clean.
board = svg(716, 356, f"""<rect width="716" height="356" rx="8" fill="#3F7F5E"/>""", ink=False)
desk = svg(320, 220, f"""
{shadow(160, 206, 140, 12)}
<rect x="30" y="50" width="260" height="110" rx="6" fill="#D9995F"/>
<path d="M40 40V200M280 40V200" fill="none" stroke-width="24"/>
<path d="M40 40V200M280 40V200" fill="none" stroke="{WOOD_D}" stroke-width="10"/>
<rect x="10" y="10" width="300" height="44" rx="10" fill="#EDB98A"/>
<path d="M250 14h46q10 0 10 10v20q0 8-10 8h-46Z" fill="#D9995F" stroke="none"/>
""")
bag = svg(260, 280, f"""
{shadow(130, 266, 110, 12)}
<path d="M40 110q0-50 90-50t90 50v140q0 14-14 14H54q-14 0-14-14Z" fill="{BLUE}"/>
<path d="M180 66q40 14 40 44v140q0 14-14 14h-26Z" fill="{BLUE_D}" stroke="none"/>
<path d="M60 110h140" fill="none" stroke-width="7"/>
<rect x="80" y="160" width="100" height="60" rx="12" fill="{YELLOW}"/>
<path d="M100 60q0-40 30-40t30 40" fill="none" stroke-width="10"/>
<path d="M40 110q-30-60 10-90q40 10 50 40" fill="{BLUE_D}" stroke-width="9"/>
""")
zzz = svg(200, 200, f"""
<g fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round">
<path d="M20 150h40l-40 40h40M80 90h50l-50 50h50M130 20h56l-56 56h56"/></g>
<g fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round">
<path d="M20 150h40l-40 40h40M80 90h50l-50 50h50M130 20h56l-56 56h56"/></g>
""", ink=False)
write("L_043", {"board.svg": board, "doodle.svg": doodle, "desk.svg": desk, "bag.svg": bag, "zzz.svg": zzz})
