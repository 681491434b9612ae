"""L_117 (underwater): the octopus hid in its own ink. An ink cloud, the octopus under it (shy,
then waving) and the worried little fish with its question mark."""
from common import write, eye, blush, INK

L = "L_117"

# The octopus: a round coral head, six curled arms. 380 x 380, centre of the head at (190, 150).
ARMS = '''
<path d="M92 220q-60 40-52 100q6 30 34 22q-26-20-4-58q14-24 50-40Z" fill="#F0785A"/>
<path d="M130 236q-30 60-10 110q14 26 36 10q-22-30-6-70q8-22 12-46Z" fill="#F0785A"/>
<path d="M176 244q-6 64 14 100q16 22 34 2q-24-26-18-62q2-20-2-40Z" fill="#F0785A"/>
<path d="M222 240q26 58 10 100q-8 26 16 26q30-10 12-58q-10-28-14-62Z" fill="#D25B45"/>
<path d="M262 224q56 30 62 86q2 32 28 22q14-28-16-66q-22-28-60-44Z" fill="#D25B45"/>
'''
HEAD = '''<path d="M60 180q-10-150 130-156q140 6 130 156q-4 70-130 72q-126-2-130-72Z" fill="#F0785A"/>
<path d="M250 44q76 40 66 140q-8 56-70 66q56-40 50-110q-4-60-46-96Z" fill="#D25B45" stroke="none"/>
<g fill="#FFF" fill-opacity=".55" stroke="none"><circle cx="104" cy="96" r="12"/><circle cx="130" cy="70" r="7"/></g>'''


def octopus_shy():
    # Eyes to one side, blushing, two arms pressed over the mouth.
    return ARMS + HEAD + eye(150, 150, 15, (-8, 4)) + eye(230, 150, 15, (-8, 4)) + blush(122, 186) + blush(262, 186) + '''
<path d="M150 112q16-10 30 0M214 112q16-10 30 0" fill="none" stroke-width="7"/>
<path d="M120 250q20-50 70-40q-26 18-34 48Z" fill="#F0785A"/><path d="M270 250q-20-50-72-40q26 18 34 48Z" fill="#D25B45"/>'''


def octopus_wave():
    # Found: a big grin and one arm up, waving.
    arms = ARMS.replace('<path d="M262 224q56 30 62 86q2 32 28 22q14-28-16-66q-22-28-60-44Z" fill="#D25B45"/>',
                        '<path d="M300 170q50-30 56-96q2-30 24-22q20 30-8 82q-24 46-62 62Z" fill="#D25B45"/>')
    return arms + HEAD + '''
<path d="M132 150q18-22 36 0M212 150q18-22 36 0" fill="none" stroke-width="9"/>''' + blush(122, 186) + blush(262, 186) + '''
<path d="M150 190q40 46 80 0Z" fill="#6B2E3A"/><path d="M168 214q22 12 44 0q-20-8-44 0Z" fill="#F6A3A0" stroke="none"/>'''


# The ink cloud: a deep violet blot with curls and drips, big enough to hide her. 560 x 500.
INK_CLOUD = '''
<path d="M96 300q-80-20-62-100q18-62 92-52q8-92 110-102q80-6 118 62q92-34 142 36q52 72-6 130q60 40 26 104q-34 54-104 36q-10 62-90 64q-64 0-88-42q-56 48-120 12q-58-36-18-98Z" fill="#3B3052"/>
<path d="M420 176q52 72-6 130q60 40 26 104q-34 54-104 36q38-34 24-80q64-26 48-88q-10-60 12-102Z" fill="#2E2440" fill-opacity=".5" stroke="none"/>
<g fill="none" stroke="#5C4F80" stroke-width="12"><path d="M170 200q40-40 80 0q20 30-10 46"/><path d="M330 290q-40 10-30 50q14 30 46 14"/><path d="M150 360q30 30 70 6"/></g>
<g fill="#3B3052"><circle cx="60" cy="400" r="22"/><circle cx="500" cy="90" r="18"/><circle cx="520" cy="420" r="14"/></g>
<g fill="#FFF" fill-opacity=".35" stroke="none"><circle cx="140" cy="150" r="14"/><circle cx="166" cy="128" r="7"/></g>'''

QUESTION = '''<path d="M40 60q0-40 44-40q44 0 44 38q0 26-30 38q-14 6-14 26v8" fill="none" stroke-width="24"/>
<path d="M40 60q0-40 44-40q44 0 44 38q0 26-30 38q-14 6-14 26v8" fill="none" stroke="#FFD24D" stroke-width="11"/>
<circle cx="84" cy="170" r="14" fill="#FFD24D"/>'''

# The little fish of this level, turned to look at the ink, with big worried eyes.
FISH = '''<path d="M60 80q70-66 160-14q-80 70-160 14Z" fill="#FFD24D"/>
<path d="M180 48q30 12 40 18q-30 26-68 34q40-22 28-52Z" fill="#F2A03D" stroke="none"/>
<path d="M60 80q-30-34-52-30q12 30 0 62q22 0 52-32Z" fill="#F2A03D"/>
<path d="M124 40q12-26 40-22q-4 20-16 30Z" fill="#F2A03D"/>
<path d="M120 100q10 12 24 10" fill="none" stroke-width="6"/>''' + eye(184, 66, 12, (4, 0)) + '''
<path d="M168 44q14-8 28 4" fill="none" stroke-width="6"/>'''

BUBBLE = '''<circle cx="30" cy="30" r="22" fill="#BFE8F7" fill-opacity=".5" stroke-width="5"/><circle cx="22" cy="22" r="6" fill="#FFF" stroke="none"/>'''

write(L, "octopus_shy", 380, 380, octopus_shy())
write(L, "octopus_wave", 400, 380, octopus_wave())
write(L, "ink", 560, 500, INK_CLOUD)
write(L, "question", 170, 200, QUESTION)
write(L, "fish", 240, 140, FISH)
write(L, "bubble", 60, 60, BUBBLE)
