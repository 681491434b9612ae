"""L_023, the little fish: the lost little fish (worried and happy), its mother, the shell home
they live in, and the swirl of current a swipe sends.

    python3 tools/art/levels/L_023.py   # writes content/levels/L_023/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_023", "art")


def fish(body, shade, fin, face, w=240, h=170):
    return svg(w, h, f'''<path d="M40 84Q10 40 16 30q30 10 46 40Q46 84 62 100q-16 30-46 40q-6-10 24-56Z" fill="{fin}"/>
<ellipse cx="132" cy="86" rx="82" ry="58" fill="{body}"/>
<path d="M170 36q50 30 40 66q-10 30-52 38q44-40 12-104Z" fill="{shade}" stroke="none"/>
<path d="M118 30q14-22 36-20q-4 16-12 26" fill="{fin}"/>
{face}''')


WORRY = '''<ellipse cx="172" cy="74" rx="20" ry="24" fill="#FFF"/><circle cx="176" cy="80" r="10" fill="#2E2440" stroke="none"/>
<circle cx="172" cy="76" r="4" fill="#FFF" stroke="none"/><path d="M152 44q16-2 32-12" fill="none" stroke-width="7"/>
<path d="M186 116q10-8 20 0" fill="none" stroke-width="7"/>'''
HAPPY = '''<path d="M156 80q16-22 32 0" fill="none" stroke-width="8"/><path d="M178 108q14 14 28 0" fill="#D25B45" stroke-width="7"/>
<ellipse cx="160" cy="104" rx="12" ry="7" fill="#F0785A" fill-opacity=".6" stroke="none"/>'''
MUM = '''<ellipse cx="172" cy="74" rx="18" ry="20" fill="#FFF"/><circle cx="170" cy="76" r="9" fill="#2E2440" stroke="none"/>
<circle cx="166" cy="72" r="3.5" fill="#FFF" stroke="none"/><path d="M176 110q14 12 26 0" fill="none" stroke-width="7"/>
<path d="M154 48q12-8 28-6" fill="none" stroke-width="6"/>'''


def shell():
    ribs = "".join(f'<path d="M170 250L{x} {y}" fill="none" stroke="#D25B45" stroke-width="7"/>'
                   for x, y in ((40, 150), (70, 90), (120, 52), (170, 40), (220, 52), (270, 90), (300, 150)))
    return svg(340, 290, f'''<ellipse cx="170" cy="272" rx="150" ry="14" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M20 210Q10 110 90 60Q170 10 250 60Q330 110 320 210Q300 250 170 256Q40 250 20 210Z" fill="#F7B7A3"/>
<path d="M250 60Q330 110 320 210Q300 250 200 256Q290 200 250 60Z" fill="#F0785A" stroke="none" opacity=".55"/>{ribs}
<path d="M120 256q0-70 50-70t50 70Z" fill="#3D3551"/>''')


def current():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 220" width="600" height="220">'
            '<g fill="none" stroke="#DFF4FF" stroke-linecap="round" stroke-opacity=".85">'
            '<path d="M20 60Q160 20 300 60T580 60" stroke-width="14"/><path d="M60 130Q200 90 340 130T560 120" stroke-width="10"/>'
            '<path d="M30 190Q150 160 270 190T500 180" stroke-width="8"/>'
            '<path d="M545 35l38 25-40 20" stroke-width="14" stroke-linejoin="round"/></g></svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    files = {"little_worry.svg": fish("#FFD24D", "#F2A03D", "#F2A03D", WORRY),
             "little_happy.svg": fish("#FFD24D", "#F2A03D", "#F2A03D", HAPPY),
             "mum.svg": fish("#F0785A", "#D25B45", "#D25B45", MUM),
             "shell.svg": shell(), "current.svg": current()}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
