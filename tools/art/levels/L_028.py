"""L_028 (bedroom): a big window on a sunny afternoon (its sky, the night sky that replaces it,
the hills in front of the sun, and the frame), for the kid who cannot sleep while it is day."""
from common import write, INK

L = "L_028"
W, H = 440, 400  # the window: glass from (30, 30) to (410, 370)

SKY = '<rect x="30" y="30" width="380" height="340" fill="#BFE8F7" stroke="none"/>'
NIGHT = '''<rect x="30" y="30" width="380" height="340" fill="#2B2950" stroke="none"/>
<g fill="#FFE9A0" stroke="none"><circle cx="90" cy="80" r="6"/><circle cx="200" cy="60" r="4"/><circle cx="330" cy="110" r="5"/><circle cx="150" cy="150" r="4"/><circle cx="370" cy="60" r="4"/></g>
<path d="M290 70a40 40 0 1 0 30 70a34 34 0 0 1-30-70Z" fill="#FFE9A0" stroke="none"/>'''
HILLS = '''<path d="M30 290q80-70 170-30q90-70 210-10v120H30Z" fill="#7CC96B" stroke="none"/>
<path d="M30 330q120-50 240-10q80-30 140 0v50H30Z" fill="#62B25C" stroke="none"/>
<path d="M30 290q80-70 170-30q90-70 210-10" fill="none" stroke="#4E9A4A" stroke-width="6"/>'''
FRAME = '''<rect x="30" y="30" width="380" height="340" fill="none" stroke="#FFF" stroke-width="30"/>
<rect x="12" y="12" width="416" height="376" rx="10" fill="none"/><rect x="46" y="46" width="348" height="308" fill="none" stroke-width="6"/>
<path d="M220 46v308M46 200h348" fill="none" stroke="#FFF" stroke-width="16"/><path d="M220 46v308M46 200h348" fill="none" stroke-width="4" stroke-opacity=".3"/>
<rect x="0" y="372" width="440" height="26" rx="8" fill="#FFF"/><rect x="0" y="372" width="440" height="26" rx="8" fill="none"/>'''

write(L, "window_sky", W, H, SKY)
write(L, "window_night", W, H, NIGHT)
write(L, "window_hills", W, H, HILLS)
write(L, "window_frame", W, H, FRAME)

# The room at bedtime: a soft blue dusk over the whole card (its rounded corners).
write(L, "dusk", 1000, 1100, '<rect x="0" y="0" width="1000" height="1100" rx="56" fill="#2B2950" fill-opacity=".35" stroke="none"/>')
