"""L_024 (shop): the snow globe on the counter. The globe with its little winter village and
settled snow, and the shaking phone the hint shows."""
from common import write, shadow, INK

L = "L_024"

# 340 x 400; the base's foot line at y = 384.
GLOBE = shadow(170, 386, 140, 16) + '''
<circle cx="170" cy="160" r="140" fill="#DFF3FB"/>
<path d="M36 200q134 40 268 0q-6 60-50 90q-84 40-168 0q-44-30-50-90Z" fill="#FFF"/>
<path d="M62 230q108 26 216 0" fill="none" stroke="#CFE4EE" stroke-width="8"/>
<path d="M112 212v-64l36-30 36 30v64Z" fill="#F0785A"/><path d="M104 152l44-40 44 40" fill="#FFF" stroke-width="9"/>
<rect x="136" y="170" width="24" height="42" rx="4" fill="#6B4A3A"/><rect x="160" y="144" width="18" height="18" fill="#FFD24D" stroke-width="6"/>
<path d="M236 210l-30 0l30-40l-22 0l30-44l-18 0l30-44l30 44l-18 0l30 44l-22 0l30 40Z" fill="#62B25C" transform="translate(-14 0) scale(0.9)"/>
<path d="M244 72q40 30 44 88q0 40-20 70q50-90-24-158Z" fill="#BFE8F7" fill-opacity=".8" stroke="none"/>
<path d="M78 74q24-30 60-40" fill="none" stroke="#FFF" stroke-width="14" stroke-opacity=".9"/>
<circle cx="170" cy="160" r="140" fill="none"/>
<path d="M46 286h248l22 88H24Z" fill="#B9784A"/><path d="M250 286h44l22 88h-48Z" fill="#6B4A3A" stroke="none"/>
<path d="M46 286h248l22 88H24Z" fill="none"/>
<rect x="70" y="316" width="200" height="26" rx="10" fill="#FFD24D"/>'''

# The hint's picture: a phone rocking side to side between motion marks, over a space bar (the
# shake on a computer). 260 x 260.
SHAKE = '''<g transform="rotate(-14 130 110)"><rect x="90" y="20" width="80" height="150" rx="18" fill="#3B3052"/>
<rect x="102" y="38" width="56" height="104" rx="6" fill="#4FA8E0" stroke="none"/><circle cx="130" cy="156" r="6" fill="#FFF" stroke="none"/></g>
<g fill="none" stroke="#FFF" stroke-width="22"><path d="M48 60q-24 40 0 80"/><path d="M22 40q-36 60 0 120"/><path d="M212 60q24 40 0 80"/><path d="M238 40q36 60 0 120"/></g>
<g fill="none" stroke-width="10"><path d="M48 60q-24 40 0 80"/><path d="M22 40q-36 60 0 120"/><path d="M212 60q24 40 0 80"/><path d="M238 40q36 60 0 120"/></g>
<rect x="40" y="200" width="180" height="48" rx="14" fill="#FFF4E0"/><rect x="40" y="232" width="180" height="16" rx="8" fill="#9C9BB8" stroke="none"/>
<rect x="40" y="200" width="180" height="48" rx="14" fill="none"/><path d="M96 222h68" fill="none" stroke="#9C9BB8" stroke-width="8"/>'''

write(L, "snow_globe", 340, 400, GLOBE)
write(L, "shake_phone", 260, 260, SHAKE)
