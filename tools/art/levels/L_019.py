"""L_019, feathers or bricks: the shop's balance with a big sack of feathers on one pan and one
brick on the other, the beam dead level; the shopkeeper's speech bubbles."""
from common import *

BRASS, BRASS_D = "#F2C14D", "#C98F2E"

def pan(cx):
    return (f'<path d="M{cx-44} 150L{cx-70} 330M{cx+44} 150L{cx+70} 330" fill="none" stroke-width="7"/>'
            f'<path d="M{cx-86} 330h172q-14 46-86 46t-86-46Z" fill="{BRASS}"/>'
            f'<path d="M{cx+40} 334h46q-14 42-70 42q40-14 24-42Z" fill="{BRASS_D}" stroke="none"/>')

feathers = f"""
<path d="M100 330q-40-4-34-70q8-70 54-96q40 10 54-6q10 18 40 8q40 30 46 96q6 64-40 68Z" fill="#FFFFFF"/>
<path d="M226 170q40 30 42 92q2 58-34 68q24-60-8-160Z" fill="#E4E2F0" stroke="none"/>
<path d="M150 170q-6-40-30-60" fill="none" stroke-width="7"/>
<path d="M132 120q-30-30-28-70q34 14 42 64Z" fill="#FFFFFF" stroke-width="7"/>
<path d="M186 160q10-50 40-66q6 40-30 72Z" fill="#F8E6F0" stroke-width="7"/>
<path d="M108 160q-36-16-52-44q36-2 58 30Z" fill="#E6F4FF" stroke-width="7"/>
<path d="M118 236q44 16 96 0" fill="none" stroke="{SLATE}" stroke-width="7"/>
"""
brick = f"""
<rect x="486" y="272" width="128" height="58" rx="6" fill="{CORAL}"/>
<path d="M580 276h28q4 0 4 6v42q0 4-4 4h-28Z" fill="{CORAL_D}" stroke="none"/>
<path d="M506 292h30M560 310h24" fill="none" stroke="{CORAL_D}" stroke-width="7"/>
"""
balance = svg(720, 600, f"""
{shadow(360, 584, 160, 14)}
<path d="M250 580q0-50 110-50t110 50Z" fill="{WOOD}"/>
<path d="M400 540q70 10 70 40h-60Z" fill="{WOOD_D}" stroke="none"/>
<path d="M360 540V150" fill="none" stroke-width="34"/><path d="M360 540V150" fill="none" stroke="{BRASS}" stroke-width="18"/>
<path d="M160 150H560" fill="none" stroke-width="34"/><path d="M160 150H560" fill="none" stroke="{BRASS}" stroke-width="18"/>
<path d="M330 150l30-44 30 44Z" fill="{BRASS}"/>
<circle cx="360" cy="96" r="20" fill="{BRASS}"/>
<circle cx="160" cy="150" r="14" fill="{BRASS_D}"/><circle cx="560" cy="150" r="14" fill="{BRASS_D}"/>
{pan(160)}{pan(560)}
<g transform="translate(160 330) scale(1.45) translate(-160 -330)">{feathers}</g>
{brick}
""")

# The shopkeeper's bubbles: a puzzled one for a wrong answer, a sparkling one for the right one.
def bubble(inner):
    return svg(300, 240, f"""
<path d="M40 20h220q30 0 30 30v110q0 30-30 30H120l-50 40 10-40H40q-30 0-30-30V50q0-30 30-30Z" fill="#FFFFFF"/>
{inner}""")

no = bubble(f"""<path d="M110 60l80 80M190 60l-80 80" fill="none" stroke="{CORAL}" stroke-width="26"/>""")
yes = bubble(f"""<path d="M95 105l35 35 75-80" fill="none" stroke="{GRASS_D}" stroke-width="26"/>""")

# The price tag hung on each pan; the weight on it is a label of the level.
tag = svg(200, 110, f"""
<path d="M40 10h130q20 0 20 20v50q0 20-20 20H40L10 55Z" fill="{PAGE}"/>
<circle cx="40" cy="55" r="8" fill="{WOOD}" stroke-width="5"/>
""")

write("L_019", {"balance.svg": balance, "no.svg": no, "yes.svg": yes, "tag.svg": tag})

# The shop counter the shopkeeper stands behind: it lies over the backdrop's own.
counter = svg(1000, 300, f"""
<rect x="0" y="40" width="1000" height="260" fill="{WOOD}"/>
<rect x="-10" y="14" width="1020" height="44" rx="10" fill="#D9995F"/>
<path d="M0 100H1000" fill="none" stroke="{WOOD_D}" stroke-width="7" opacity=".5"/>
<path d="M120 150h260v100H120ZM620 150h260v100H620Z" fill="#A96B40" stroke-width="7"/>
""")
write("L_019", {"counter.svg": counter})
