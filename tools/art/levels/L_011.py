"""L_011, the muddy dog: mud splats to rub off, the puddle he rolled in, the street billboard
(its own poster: a dog in a bubble bath) and the sparkles of a clean coat."""
from common import *

MUD, MUD_D = "#8A5A3A", "#6B4A3A"
def splat(seed):
    blobs = [(60, 60, 44), (104, 48, 26), (30, 90, 20), (96, 96, 24)][: 3 + seed % 2]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{MUD}"/>' for x, y, r in blobs)
    return svg(150, 150, f"""{body}
<circle cx="128" cy="20" r="9" fill="{MUD}"/><circle cx="18" cy="30" r="7" fill="{MUD}"/>
<path d="M44 50q8-10 20-8" fill="none" stroke="#B58A66" stroke-width="8"/>""")

puddle = svg(420, 110, f"""<ellipse cx="210" cy="60" rx="200" ry="42" fill="{MUD_D}" fill-opacity=".75" stroke="none"/>
<ellipse cx="170" cy="50" rx="80" ry="12" fill="#B58A66" fill-opacity=".6" stroke="none"/>""", ink=False)
poster = f"""
<rect width="300" height="225" fill="#DDF2FB" stroke="none"/>
<path d="M40 150h220v30q0 30-30 30H70q-30 0-30-30Z" fill="#FFFFFF" stroke-width="6"/>
<g fill="#FFFFFF" stroke="{BLUE}" stroke-width="5"><circle cx="70" cy="140" r="22"/><circle cx="110" cy="130" r="26"/>
<circle cx="200" cy="132" r="24"/><circle cx="236" cy="142" r="20"/><circle cx="250" cy="80" r="12"/><circle cx="40" cy="90" r="10"/></g>
<g stroke-width="6"><path d="M122 80q-20 0-22 40h20Z" fill="{WOOD}"/><path d="M178 80q20 0 22 40h-20Z" fill="{WOOD}"/>
<ellipse cx="150" cy="104" rx="40" ry="36" fill="#F4E3C8"/></g>
<circle cx="136" cy="98" r="6" fill="{INK}" stroke="none"/><circle cx="164" cy="98" r="6" fill="{INK}" stroke="none"/>
<path d="M138 116q12 10 24 0" fill="none" stroke-width="5"/>
"""
sparkle = svg(200, 200, f"""<path d="M100 10l18 64 64 26-64 26-18 64-18-64-64-26 64-26Z" fill="#FFFFFF"/>""")
board, h = billboard(poster, legs=330)
write("L_011", {"splat1.svg": splat(0), "splat2.svg": splat(1), "splat3.svg": splat(2), "puddle.svg": puddle,
                "billboard.svg": board, "sparkle.svg": sparkle})
print(h)
