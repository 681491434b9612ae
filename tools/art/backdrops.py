"""Backdrops: full picture-card settings, 1000 x 1100 reference pixels with the card's 56 px corners.

    python3 tools/art/backdrops.py   # writes content/art/backdrops/*.svg

The far layers have no outline; the ground or floor line in front carries the ink outline. Everything
stays inside the rounded card so the picture needs no clipping. Characters stand on y = 900 to 1000.
"""
import os
from rig import svg

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "backdrops")
W, H, R = 1000, 1100, 56


def base(fill):
    return f'<rect width="{W}" height="{H}" rx="{R}" fill="{fill}" stroke="none"/>'


def ground(top, fill, stroke=True):
    """A band from the path `top` (which starts at x = 0 and ends at x = 1000) down to the rounded bottom."""
    s = "" if stroke else ' stroke="none"'
    return f'<path d="{top}V1044Q1000 1100 944 1100H56Q0 1100 0 1044Z" fill="{fill}"{s}/>'


def floor(y, fill, stroke=True):
    return ground(f"M0 {y}H1000", fill, stroke)


def grass_tufts(*xy):
    return '<path d="' + "".join(f"M{x} {y}l10-28 14 24 14-30 8 34" for x, y in xy) + \
        '" fill="none" stroke="#3F8F4D" stroke-width="7"/>'


def far_cloud(x, y, s=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M0 42q0-44 48-42q18-46 70-30q36 8 40 42q44 0 40 30H0Z" '
            'fill="#FFF" stroke="none"/>')


B = {}

B["hills"] = base("#BFE8F7") + far_cloud(90, 140) + far_cloud(700, 240, .8) + '''
<circle cx="820" cy="170" r="70" fill="#FFE58A" stroke="none"/>
<path d="M0 630Q190 480 400 600T770 570Q880 520 1000 570V800H0Z" fill="#A5DCC0" stroke="none"/>''' + \
    ground("M0 750Q280 680 550 735T1000 720", "#7CC96B") + \
    '<path d="M4 930Q350 880 996 940V1044Q996 1096 944 1096H56Q4 1096 4 1044Z" fill="#62B25C" stroke="none"/>' + \
    grass_tufts((70, 840), (850, 830), (510, 960))

B["park"] = base("#BFE8F7") + far_cloud(560, 120) + '''
<g fill="#A5DCC0" stroke="none"><circle cx="120" cy="560" r="110"/><circle cx="260" cy="600" r="90"/><circle cx="760" cy="560" r="120"/><circle cx="900" cy="610" r="90"/>
<path d="M0 600H1000V760H0Z"/></g>
<g fill="#8FC9A8" stroke="none"><rect x="108" y="600" width="24" height="120"/><rect x="748" y="600" width="24" height="120"/></g>''' + \
    ground("M0 720Q500 690 1000 720", "#7CC96B") + '''
<path d="M380 1100Q430 900 520 720H600Q560 900 640 1100Z" fill="#F3E3C6" stroke="none"/>
<path d="M520 722H600" fill="none" stroke="none"/>''' + \
    '<g><path d="M700 760h220M710 760v70M910 760v70" fill="none" stroke-width="26"/>' \
    '<path d="M700 760h220M710 760v70M910 760v70" fill="none" stroke="#B9784A" stroke-width="12"/>' \
    '<rect x="690" y="700" width="240" height="22" rx="8" fill="#B9784A"/><rect x="690" y="736" width="240" height="22" rx="8" fill="#B9784A"/></g>' + \
    grass_tufts((80, 800), (260, 960), (860, 940))

B["street"] = base("#BFE8F7") + far_cloud(120, 100, .9) + '''
<g stroke="none"><path d="M30 700V380h200v320Z" fill="#C9B7E4"/><path d="M20 390l110-90 110 90Z" fill="#A895CF"/>
<path d="M270 700V300h180v400Z" fill="#F6C9A8"/><path d="M480 700V420h220v280Z" fill="#A9D4EE"/><path d="M470 430l120-80 120 80Z" fill="#87BCE0"/>
<path d="M730 700V330h240v370Z" fill="#FFE1A0"/>
<g fill="#FFF4E0" fill-opacity=".9"><rect x="70" y="450" width="50" height="60" rx="6"/><rect x="150" y="450" width="50" height="60" rx="6"/><rect x="70" y="560" width="50" height="60" rx="6"/>
<rect x="300" y="350" width="50" height="60" rx="6"/><rect x="380" y="350" width="50" height="60" rx="6"/><rect x="300" y="460" width="50" height="60" rx="6"/><rect x="380" y="460" width="50" height="60" rx="6"/>
<rect x="520" y="480" width="60" height="60" rx="6"/><rect x="610" y="480" width="60" height="60" rx="6"/>
<rect x="770" y="380" width="60" height="60" rx="6"/><rect x="870" y="380" width="60" height="60" rx="6"/><rect x="770" y="490" width="60" height="60" rx="6"/><rect x="870" y="490" width="60" height="60" rx="6"/></g>
<rect x="150" y="580" width="50" height="120" rx="6" fill="#A895CF"/><rect x="350" y="580" width="60" height="120" rx="6" fill="#E0A47E"/><rect x="820" y="590" width="70" height="110" rx="6" fill="#E8C070"/></g>''' + \
    floor(700, "#D9D6E6") + '<path d="M4 740H996" fill="none" stroke="#B8B5CC" stroke-width="8"/>' + \
    '<path d="M0 860H1000V1044Q1000 1100 944 1100H56Q0 1100 0 1044Z" fill="#817FA3"/>' + \
    '<path d="M60 980h120M300 980h120M540 980h120M780 980h120" fill="none" stroke="#FFF4E0" stroke-width="18" stroke-linecap="butt"/>' + \
    '<path d="M860 700V520" fill="none" stroke-width="22"/><path d="M860 700V520" fill="none" stroke="#4FA8E0" stroke-width="8"/>' \
    '<path d="M830 520q0-40 30-40t30 40Z" fill="#FFD24D"/>'

B["kitchen"] = base("#FFE7B8") + '''
<g fill="#FFF4E0" stroke="none"><path d="M0 480H1000V680H0Z"/></g>
<path d="M0 520H1000M0 560H1000M0 600H1000M0 640H1000M100 480V680M200 480V680M300 480V680M400 480V680M500 480V680M600 480V680M700 480V680M800 480V680M900 480V680" fill="none" stroke="#F0DDB6" stroke-width="4"/>
<g stroke="none"><rect x="90" y="110" width="300" height="260" rx="20" fill="#FFF"/><rect x="110" y="130" width="260" height="220" rx="8" fill="#BFE8F7"/>
<path d="M110 280Q200 230 280 270T370 260V350H110Z" fill="#A5DCC0"/><path d="M240 130v220M110 240h260" fill="none" stroke="#FFF" stroke-width="14"/></g>
<g stroke="none"><rect x="560" y="120" width="360" height="170" rx="16" fill="#E3A676"/><rect x="572" y="132" width="164" height="146" rx="10" fill="#EDB98A"/><rect x="744" y="132" width="164" height="146" rx="10" fill="#EDB98A"/>
<circle cx="720" cy="210" r="8" fill="#B9784A"/><circle cx="760" cy="210" r="8" fill="#B9784A"/>
<rect x="560" y="380" width="360" height="16" rx="6" fill="#B9784A"/><circle cx="620" cy="356" r="24" fill="#F0785A"/><rect x="680" y="326" width="40" height="54" rx="8" fill="#4FA8E0"/><rect x="760" y="340" width="70" height="40" rx="10" fill="#FFD24D"/></g>''' + \
    floor(930, "#D9A066") + '<path d="M4 1000H996" fill="none" stroke="#C48A52" stroke-width="8"/>' + '''
<path d="M20 690H980V930H20Z" fill="#FFF"/><path d="M880 700h96v224h-96Z" fill="#E4E0EC" stroke="none"/>
<path d="M40 690h340M420 690h560" fill="none"/><path d="M340 700V930M660 700V930" fill="none" stroke-width="7"/>
<path d="M170 790h40M490 790h40M810 790h40" fill="none" stroke-width="12"/>
<rect x="6" y="660" width="988" height="40" rx="10" fill="#B9784A"/><path d="M12 690h976" fill="none" stroke="#6B4A3A" stroke-width="8" stroke-opacity=".4"/>'''

B["bedroom"] = base("#C9DDF5") + '''
<path d="M0 140H1000M0 300H1000M0 460H1000M0 620H1000" fill="none" stroke="#BBD1EE" stroke-width="30" stroke-linecap="butt"/>
<g stroke="none"><rect x="600" y="150" width="300" height="300" rx="20" fill="#FFF"/><rect x="620" y="170" width="260" height="260" rx="8" fill="#2E3E70"/>
<circle cx="800" cy="250" r="40" fill="#FFE9A0"/><circle cx="780" cy="240" r="36" fill="#2E3E70"/><circle cx="680" cy="220" r="5" fill="#FFF"/><circle cx="720" cy="370" r="4" fill="#FFF"/><circle cx="850" cy="360" r="5" fill="#FFF"/>
<path d="M750 170v260M620 300h260" fill="none" stroke="#FFF" stroke-width="14"/>
<path d="M580 140h60v330q-40-40-60-30ZM920 140h-60v330q40-40 60-30Z" fill="#F0785A"/>
<rect x="120" y="200" width="200" height="160" rx="10" fill="#FFF"/><rect x="136" y="216" width="168" height="128" rx="4" fill="#A5DCC0"/><circle cx="260" cy="260" r="22" fill="#FFD24D"/><path d="M136 344l60-70 50 50 30-24 28 44Z" fill="#7CC96B"/></g>''' + \
    floor(880, "#D9A066") + '<path d="M4 960H996M4 1040H996" fill="none" stroke="#C48A52" stroke-width="8"/>' + \
    '<path d="M0 870H1000" fill="none" stroke="#FFF" stroke-width="20" stroke-linecap="butt"/>' + \
    '<ellipse cx="520" cy="1000" rx="300" ry="56" fill="#F0785A"/><ellipse cx="520" cy="1000" rx="220" ry="32" fill="none" stroke="#FFD24D" stroke-width="12"/>'

B["classroom"] = base("#F6E7C8") + '''
<rect x="120" y="130" width="760" height="400" rx="20" fill="#B9784A"/><rect x="142" y="152" width="716" height="356" rx="8" fill="#3F7F5E" stroke="none"/>
<g fill="none" stroke="#FFF" stroke-opacity=".8" stroke-width="8"><path d="M200 230q20-40 40 0t40 0M330 220h60M360 190v60M450 230h50M450 210h50"/><path d="M210 340q60-50 120 0" stroke-opacity=".4"/><path d="M560 200l50 80 50-80M700 220a40 40 0 1 0 0.1 0"/></g>
<rect x="700" y="490" width="70" height="18" rx="6" fill="#FFF"/><rect x="600" y="494" width="60" height="14" rx="6" fill="#FFD24D"/>
<rect x="110" y="520" width="780" height="26" rx="8" fill="#B9784A"/>
<g stroke="none"><circle cx="70" cy="110" r="0"/><rect x="40" y="600" width="50" height="70" rx="6" fill="#4FA8E0"/><rect x="96" y="610" width="40" height="60" rx="6" fill="#F0785A"/></g>''' + \
    floor(760, "#E3BF8E") + '<path d="M4 840H996M4 940H996" fill="none" stroke="#D2AB78" stroke-width="8"/>' + '''
<path d="M120 760V700h240v60M640 760V700h240v60" fill="none" stroke="none"/>
<g><path d="M130 820v150M350 820v150M650 820v150M870 820v150" fill="none" stroke-width="22"/><path d="M130 820v150M350 820v150M650 820v150M870 820v150" fill="none" stroke="#9C9BB8" stroke-width="8"/>
<rect x="100" y="790" width="280" height="40" rx="10" fill="#EDB98A"/><rect x="620" y="790" width="280" height="40" rx="10" fill="#EDB98A"/>
<path d="M180 792l40-30 60 10-30 20Z" fill="#4FA8E0"/><path d="M700 792h90v-14h-90Z" fill="#F0785A"/></g>'''

B["beach"] = base("#BFE8F7") + far_cloud(100, 150) + '''
<circle cx="800" cy="200" r="80" fill="#FFE58A" stroke="none"/>
<path d="M0 520H1000V760H0Z" fill="#4FA8E0" stroke="none"/><path d="M0 520H1000V560H0Z" fill="#3884BD" stroke="none"/>
<path d="M80 620q30-14 60 0M380 600q30-14 60 0M700 640q30-14 60 0M220 700q30-14 60 0" fill="none" stroke="#BFE8F7" stroke-width="8"/>
<path d="M620 470l40 40h-80Z" fill="#FFF" stroke="none"/><path d="M620 470v50" fill="none" stroke="#6B4A3A" stroke-width="4"/><path d="M570 520h110l-16 16h-78Z" fill="#F0785A" stroke="none"/>''' + \
    ground("M0 760Q80 730 160 760T320 760T480 760T640 760T800 760T1000 750", "#FFE1A0") + \
    '<path d="M4 950Q400 900 996 960V1044Q996 1096 944 1096H56Q4 1096 4 1044Z" fill="#F5CF80" stroke="none"/>' + \
    '<g fill="#F2A03D" stroke="none"><circle cx="160" cy="880" r="6"/><circle cx="500" cy="1000" r="6"/><circle cx="820" cy="900" r="6"/><circle cx="300" cy="1030" r="5"/></g>' + \
    '<path d="M860 840l26-24 10 32 30 6-24 20 4 32-28-14-28 14 4-32-24-20 30-6Z" fill="#F0785A" stroke-width="7"/>'

B["night"] = base("#2E3E70") + '''
<g fill="#FFF" stroke="none"><circle cx="120" cy="120" r="5"/><circle cx="300" cy="200" r="4"/><circle cx="460" cy="90" r="6"/><circle cx="560" cy="260" r="4"/><circle cx="200" cy="340" r="4"/><circle cx="640" cy="140" r="5"/><circle cx="900" cy="380" r="4"/><circle cx="380" cy="400" r="3"/><circle cx="80" cy="470" r="4"/></g>
<path d="M300 170l8 16 16 2-12 12 4 18-16-8-16 8 4-18-12-12 16-2Z" fill="#FFE58A" stroke="none"/>
<path d="M800 110a90 90 0 1 0 70 150a76 76 0 0 1-70-150Z" fill="#FFE9A0" stroke="none"/>
<path d="M0 620Q200 500 420 600T800 560Q900 530 1000 570V800H0Z" fill="#3C5A80" stroke="none"/>
<g stroke="none"><rect x="620" y="470" width="120" height="110" fill="#293559"/><path d="M610 480l70-60 70 60Z" fill="#293559"/><rect x="650" y="500" width="30" height="34" fill="#FFD24D"/></g>''' + \
    ground("M0 760Q280 700 550 745T1000 730", "#3F7F5E") + \
    '<path d="M4 940Q350 890 996 950V1044Q996 1096 944 1096H56Q4 1096 4 1044Z" fill="#346B50" stroke="none"/>' + \
    '<g fill="#FFE58A" stroke="none"><circle cx="200" cy="700" r="7"/><circle cx="240" cy="660" r="5"/><circle cx="760" cy="820" r="6"/></g>'

B["shop"] = base("#FFDCC2") + '''
<path d="M0 0H1000" fill="none" stroke="none"/>
<g stroke="none"><path d="M60 40h880v60q-55 40-110 0q-55 40-110 0q-55 40-110 0q-55 40-110 0q-55 40-110 0q-55 40-110 0q-55 40-110 0q-55 40-110 0Z" fill="#F0785A"/>
<path d="M170 40h110v60q-55 40-110 0ZM390 40h110v60q-55 40-110 0ZM610 40h110v60q-55 40-110 0ZM830 40h110v60q-55 40-110 0Z" fill="#FFF"/></g>
<g stroke="none"><rect x="80" y="200" width="840" height="20" rx="6" fill="#B9784A"/><rect x="80" y="380" width="840" height="20" rx="6" fill="#B9784A"/><rect x="80" y="560" width="840" height="20" rx="6" fill="#B9784A"/>
<g fill="#4FA8E0"><rect x="110" y="120" width="60" height="80" rx="8"/><rect x="480" y="300" width="60" height="80" rx="8"/><rect x="760" y="480" width="60" height="80" rx="8"/></g>
<g fill="#FFD24D"><rect x="190" y="140" width="80" height="60" rx="8"/><rect x="560" y="320" width="80" height="60" rx="8"/><rect x="130" y="490" width="70" height="70" rx="8"/></g>
<g fill="#7CC96B"><circle cx="330" cy="170" r="30"/><circle cx="390" cy="170" r="30"/><circle cx="700" cy="350" r="30"/><circle cx="240" cy="530" r="30"/></g>
<g fill="#F0785A"><rect x="460" y="130" width="50" height="70" rx="20"/><rect x="520" y="130" width="50" height="70" rx="20"/><rect x="130" y="310" width="70" height="70" rx="8"/><rect x="840" y="300" width="60" height="80" rx="8"/><rect x="480" y="500" width="80" height="60" rx="8"/></g>
<g fill="#C9B7E4"><rect x="640" y="130" width="110" height="70" rx="8"/><rect x="240" y="320" width="90" height="60" rx="8"/><rect x="600" y="490" width="120" height="70" rx="8"/></g>
<g fill="#FFF"><rect x="800" y="140" width="90" height="60" rx="8"/><rect x="350" y="330" width="90" height="50" rx="8"/><rect x="300" y="480" width="120" height="80" rx="8"/></g></g>''' + \
    floor(900, "#E4E0EC") + '<path d="M4 980H996" fill="none" stroke="#CFCBDD" stroke-width="8"/>' + '''
<path d="M40 690H960V900H40Z" fill="#B9784A"/><path d="M880 700h76v196h-76Z" fill="#9A5F38" stroke="none"/>
<rect x="20" y="660" width="960" height="40" rx="10" fill="#E3A676"/>
<path d="M700 660v-80h140v80" fill="#9C9BB8"/><rect x="716" y="596" width="108" height="34" rx="6" fill="#A5DCC0" stroke-width="6"/>
<path d="M200 790h160M200 830h120" fill="none" stroke="#9A5F38" stroke-width="10"/>'''

B["underwater"] = ('<defs><linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6CC3EA"/>'
                   '<stop offset="1" stop-color="#2F7FB8"/></linearGradient></defs>') + base("url(#sea)") + '''
<g fill="#FFF" fill-opacity=".18" stroke="none"><path d="M100 0h80L60 700H20Z"/><path d="M420 0h70L360 700h-50Z"/><path d="M760 0h80L700 700h-60Z"/></g>
<g fill="none" stroke="#DFF4FC" stroke-width="6"><circle cx="160" cy="300" r="14"/><circle cx="190" cy="240" r="9"/><circle cx="176" cy="190" r="6"/><circle cx="820" cy="420" r="12"/><circle cx="840" cy="360" r="8"/></g>
<g fill="#3C9C7E" stroke="none"><path d="M80 900q-40-120 10-220q30 90-10 220ZM880 900q50-160-10-300q-40 140 10 300Z"/><path d="M930 900q20-100-20-180q-10 90 20 180Z"/></g>
<g fill="#2A6F98" stroke="none"><path d="M600 360q40-30 80 0q-40 30-80 0Zm80 0l20-16v32Z"/><path d="M300 480q30-22 60 0q-30 22-60 0Zm60 0l16-12v24Z"/></g>''' + \
    ground("M0 880Q250 840 500 880T1000 870", "#F5CF80") + \
    '<path d="M4 1000Q400 960 996 1010V1044Q996 1096 944 1096H56Q4 1096 4 1044Z" fill="#E8B968" stroke="none"/>' + '''
<path d="M160 880q-30-130 10-200q20 100-10 200" fill="#7CC96B"/><path d="M200 880q10-90 40-130q10 70-40 130" fill="#62B25C"/>
<path d="M720 900q-10-80 40-110q30-20 40 20q-10 40-40 40q30 20 20 50Z" fill="#F5A3C0"/>
<path d="M840 960l20-30 10 34 30 6-24 20 6 32-28-16-28 14 6-32-24-20 30-6Z" fill="#F0785A" stroke-width="7"/>'''

B["forest"] = base("#CDEBD4") + '''
<g fill="#A5DCC0" stroke="none"><path d="M60 700L150 300L240 700Z"/><path d="M300 700L400 220L500 700Z"/><path d="M560 700L650 320L740 700Z"/><path d="M780 700L880 240L980 700Z"/></g>
<g fill="#8FC9A8" stroke="none"><path d="M-20 760L90 380L200 760Z"/><path d="M200 760L300 420L400 760Z"/><path d="M460 760L580 360L700 760Z"/><path d="M700 760L800 440L900 760Z"/><path d="M860 760L960 400L1000 600V760Z"/></g>''' + \
    ground("M0 760Q500 720 1000 760", "#7CC96B") + \
    '<path d="M4 950Q350 900 996 960V1044Q996 1096 944 1096H56Q4 1096 4 1044Z" fill="#62B25C" stroke="none"/>' + '''
<g><path d="M130 840V700" fill="none" stroke-width="30"/><path d="M130 840V700" fill="none" stroke="#6B4A3A" stroke-width="14"/>
<path d="M130 480L40 720H220Z" fill="#3F8F4D"/><path d="M130 480l90 240h-50Z" fill="#2F7A40" stroke="none"/>
<path d="M870 860V720" fill="none" stroke-width="30"/><path d="M870 860V720" fill="none" stroke="#6B4A3A" stroke-width="14"/>
<path d="M870 500L780 740H960Z" fill="#3F8F4D"/><path d="M870 500l90 240h-50Z" fill="#2F7A40" stroke="none"/></g>
<g><path d="M560 960v-30" fill="none" stroke-width="20"/><path d="M560 960v-30" fill="none" stroke="#FFF4E0" stroke-width="8"/><path d="M530 934q30-40 60 0Z" fill="#F0785A"/><circle cx="548" cy="922" r="5" fill="#FFF" stroke="none"/></g>''' + \
    grass_tufts((300, 830), (700, 1000))

B["corridor"] = base("#3A3157") + '''
<path d="M200 160H800V800H200Z" fill="#4A3F6E" stroke="none"/>
<path d="M0 56Q0 0 56 0H70L200 160V800L0 1044ZM1000 56Q1000 0 944 0H930L800 160V800L1000 1044Z" fill="#43386A" stroke="none"/>
<path d="M200 800H800L1000 1044Q1000 1100 944 1100H56Q0 1100 0 1044Z" fill="#5A4B85" stroke="none"/>
<path d="M380 800L340 1100M620 800L660 1100M500 800V1100M270 880H730M210 980H790" fill="none" stroke="#4A3F6E" stroke-width="8"/>
<g stroke="none"><path d="M420 800V520q0-60 80-60t80 60V800Z" fill="#2E2440"/><path d="M440 800V530q0-50 60-50t60 50V800Z" fill="#6B4A3A"/>
<path d="M60 880V300l90 60V780Z" fill="#2E2440"/><path d="M940 880V300l-90 60V780Z" fill="#2E2440"/>
<path d="M72 860V330l66 44V786Z" fill="#6B4A3A"/><path d="M928 860V330l-66 44V786Z" fill="#6B4A3A"/>
<circle cx="500" cy="240" r="26" fill="#FFD24D"/><circle cx="500" cy="240" r="60" fill="#FFD24D" fill-opacity=".18"/></g>
<path d="M500 160v54" fill="none" stroke="#2E2440" stroke-width="6"/>'''

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, body in B.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(W, H, body))
    print(len(B), "backdrops")
