"""L_037 (street): three wrapped boxes on the pavement and what is inside each (a ball, a book, a
sleeping puppy), the X-ray viewer that shows the inside, and a billboard on the house wall."""
from common import write, shadow, eye, blush, INK

L = "L_037"


def box(main, shade, ribbon, holes=False):
    # 260 x 250, standing on y = 236; the lid from y = 40 to 90.
    extra = ('<g fill="#2E2440" stroke="none"><circle cx="70" cy="66" r="6"/><circle cx="96" cy="60" r="6"/>'
             '<circle cx="170" cy="64" r="6"/><circle cx="196" cy="68" r="6"/></g>') if holes else ""
    return shadow(130, 238, 116, 14) + f'''<rect x="26" y="84" width="208" height="152" rx="8" fill="{main}"/>
<path d="M196 88h34v144h-34Z" fill="{shade}" stroke="none"/><rect x="112" y="84" width="36" height="152" fill="{ribbon}"/>
<rect x="26" y="84" width="208" height="152" rx="8" fill="none"/>
<rect x="14" y="44" width="232" height="48" rx="10" fill="{main}"/><rect x="112" y="44" width="36" height="48" fill="{ribbon}"/>
<rect x="14" y="44" width="232" height="48" rx="10" fill="none"/>
<path d="M130 44q-50-46-70-18q-10 18 70 18Z" fill="{ribbon}"/><path d="M130 44q50-46 70-18q10 18-70 18Z" fill="{ribbon}"/>''' + extra


# Inside a box, as the X-ray shows it: the box's inner wall and what lies in it. 260 x 250.
def inside(body):
    return '''<rect x="26" y="84" width="208" height="152" rx="8" fill="#E9E3F5"/>
<path d="M26 84h208v20H26Z" fill="#C9C8DC" stroke="none"/><rect x="26" y="84" width="208" height="152" rx="8" fill="none" stroke="#9C9BB8"/>
<rect x="14" y="44" width="232" height="48" rx="10" fill="#E9E3F5" stroke="#9C9BB8"/>''' + body


PUPPY = '''<path d="M60 226q-10-90 80-96q80 0 70 96Z" fill="#B9784A"/><path d="M170 140q40 30 36 86h-26q10-50-10-86Z" fill="#6B4A3A" stroke="none"/>
<path d="M60 226q-10-90 80-96q80 0 70 96Z" fill="none"/>
<path d="M190 210q40 0 30-40" fill="none" stroke-width="14"/><path d="M190 210q40 0 30-40" fill="none" stroke="#B9784A" stroke-width="6"/>
<ellipse cx="110" cy="178" rx="50" ry="42" fill="#E8C08A"/>
<path d="M64 160q-24 10-20 50q20 4 30-20Z" fill="#6B4A3A"/><path d="M156 160q24 10 20 50q-20 4-30-20Z" fill="#6B4A3A"/>
<path d="M88 174q8 6 16 0M118 174q8 6 16 0" fill="none" stroke-width="5"/>
<ellipse cx="111" cy="194" rx="10" ry="7" fill="#2E2440"/>''' + blush(84, 196, 9, 6) + blush(138, 196, 9, 6) + '''
<g fill="none" stroke="#4FA8E0" stroke-width="6"><path d="M170 104h20l-20 20h20"/></g>'''

BALL = '''<circle cx="130" cy="166" r="58" fill="#F0785A"/><path d="M82 140q48 30 96 0M80 186q50 30 100 0" fill="none" stroke="#FFF" stroke-width="12"/>
<circle cx="130" cy="166" r="58" fill="none"/>'''
BOOK = '''<path d="M40 210l90-20 90 20v-70l-90-20-90 20Z" fill="#4FA8E0"/><path d="M130 120v90" fill="none"/>
<path d="M60 150l50-10M60 170l50-10M150 140l50 10M150 160l50 10" fill="none" stroke="#FFF" stroke-width="6"/>'''

# The X-ray viewer: a round glass with a thick rim and a handle; the glass itself is empty (a mask
# shows the inside through it). 300 x 300, the glass's centre at (120, 120), radius 96.
XRAY = '''<path d="M190 190l80 80" fill="none" stroke-width="44"/><path d="M190 190l80 80" fill="none" stroke="#F0785A" stroke-width="28"/>
<circle cx="120" cy="120" r="104" fill="none" stroke-width="34"/><circle cx="120" cy="120" r="104" fill="none" stroke="#4FA8E0" stroke-width="18"/>
<path d="M60 70q24-30 60-34" fill="none" stroke="#FFF" stroke-width="10" stroke-opacity=".8"/>'''
# The glass's faint blue, under what it shows.
GLASS = '<circle cx="120" cy="120" r="100" fill="#BFE8F7" fill-opacity=".55" stroke="none"/>'

# A billboard on the house wall: a frame on brackets, the face 300 x 225 (centre (170, 150))
# showing a birthday cake.
BOARD = '''<path d="M60 276v24M280 276v24" fill="none" stroke-width="14"/>
<rect x="8" y="26" width="324" height="250" rx="14" fill="#FFD24D"/><rect x="8" y="26" width="324" height="250" rx="14" fill="none"/>
<rect x="20" y="38" width="300" height="225" rx="8" fill="#F6A3A0"/>
<rect x="110" y="150" width="120" height="80" rx="8" fill="#FFF4E0"/><path d="M110 170q30 20 60 0t60 0" fill="none" stroke="#F0785A" stroke-width="10"/>
<rect x="110" y="150" width="120" height="80" rx="8" fill="none"/>
<path d="M170 150v-40" fill="none" stroke-width="12"/><path d="M170 96q-12 14 0 22q12-8 0-22Z" fill="#FFD24D"/>
<g fill="#FFF" stroke="none"><circle cx="60" cy="80" r="10"/><circle cx="280" cy="110" r="8"/><circle cx="70" cy="220" r="7"/><circle cx="270" cy="210" r="9"/></g>
<rect x="20" y="38" width="300" height="225" rx="8" fill="none"/>'''

write(L, "box_blue", 260, 250, box("#4FA8E0", "#3884BD", "#FFD24D"))
write(L, "box_yellow", 260, 250, box("#FFD24D", "#F2A03D", "#F0785A", holes=True))
write(L, "box_coral", 260, 250, box("#F0785A", "#D25B45", "#4FA8E0"))
write(L, "inside_puppy", 260, 250, inside(PUPPY))
write(L, "inside_ball", 260, 250, inside(BALL))
write(L, "inside_book", 260, 250, inside(BOOK))
write(L, "xray", 300, 300, XRAY)
write(L, "xray_glass", 300, 300, GLASS)
write(L, "billboard", 340, 300, BOARD)
