"""L_075 (park): why the girl sulks: her ice cream, dropped on the path, scoop and cone apart."""
from common import write, shadow

L = "L_075"

DROPPED = shadow(120, 112, 100, 10) + '''<path d="M30 100q-10-40 40-44q10-30 50-26q40 6 40 40q40 4 30 30Z" fill="#F6A3A0"/>
<path d="M40 104q40 10 150-4" fill="none" stroke="#F0785A" stroke-width="8"/>
<circle cx="80" cy="70" r="8" fill="#FFF" fill-opacity=".7" stroke="none"/>
<path d="M150 40l70 30-62 30Z" fill="#F2A03D"/><path d="M168 56l36 16M166 76l28 10" fill="none" stroke="#B9784A" stroke-width="6"/>'''

write(L, "ice_cream_dropped", 240, 130, DROPPED)
