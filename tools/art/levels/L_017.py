"""L_017, over the stream: the stream that splits the meadow (laid over the hills backdrop, same
frame), the two stakes on its banks, the plank bridge the drawn line becomes, and the hint's glow
and dotted guide.

    python3 tools/art/levels/L_017.py   # writes content/levels/L_017/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_017", "art")


def stream():
    # The backdrop's frame: 1000 x 1100. The water comes from behind the far grass and widens to
    # the front edge; the banks carry the ink line, the ripples do not.
    water = "M478 724Q500 716 522 724Q560 820 600 900Q640 990 670 1100H330Q360 990 400 900Q440 820 478 724Z"
    ripples = ("M470 800q14-8 28 0M520 840q14-8 28 0M440 900q18-10 36 0M520 960q18-10 36 0M400 1010q20-10 40 0"
               "M560 1050q20-10 40 0")
    return svg(1000, 1100, f'''<path d="{water}" fill="#4FA8E0" stroke="none"/>
<path d="M560 760Q600 860 640 960Q660 1030 670 1100H612Q600 1000 560 900Q530 820 530 740Z" fill="#3884BD" stroke="none"/>
<path d="{ripples}" fill="none" stroke="#BFE8F7" stroke-width="8"/>
<path d="M478 724Q440 820 400 900Q360 990 330 1100M522 724Q560 820 600 900Q640 990 670 1100" fill="none"/>''')


def stake():
    return svg(70, 150, '''<ellipse cx="35" cy="140" rx="30" ry="8" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M18 30h34v106H18Z" fill="#B9784A"/><path d="M40 34h12v100H40Z" fill="#6B4A3A" stroke="none" opacity=".5"/>
<ellipse cx="35" cy="30" rx="17" ry="8" fill="#D9A066"/><path d="M16 70q19 10 38 0" fill="none" stroke="#F0785A" stroke-width="8"/>''')


def bridge():
    planks = "".join(f'<rect x="{18 + i * 36}" y="34" width="30" height="44" rx="6" fill="#B9784A"/>' for i in range(9))
    return svg(360, 110, f'''<ellipse cx="180" cy="96" rx="150" ry="10" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M14 44H346" fill="none" stroke="#6B4A3A" stroke-width="14"/>{planks}
<path d="M10 26Q180 6 350 26" fill="none" stroke="#6B4A3A" stroke-width="8"/>
<path d="M20 26V46M100 16V38M180 12V36M260 16V38M340 26V46" fill="none" stroke="#6B4A3A" stroke-width="7"/>''')


def glow():
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200" width="200" height="200">'
            '<circle cx="100" cy="100" r="90" fill="#FFD24D" fill-opacity=".35"/><circle cx="100" cy="100" r="60" fill="#FFE9A0" fill-opacity=".55"/></svg>\n')


def guide():
    dots = "".join(f'<circle cx="{20 + i * 28}" cy="30" r="8"/>' for i in range(10))
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 60" width="300" height="60">'
            f'<g fill="#FFF4E0" stroke="#2E2440" stroke-width="4">{dots}</g></svg>\n')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    files = {"stream.svg": stream(), "stake.svg": stake(), "bridge.svg": bridge(), "glow.svg": glow(), "guide.svg": guide()}
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
