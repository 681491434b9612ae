"""L_095, stocking the shop: the front of the shop counter (as in L_012), the wooden crate (its front carries a round label where the level puts
the picture of what belongs inside), and the banana, which the shared props lack.

    python3 tools/art/levels/L_095.py   # writes content/levels/L_095/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rig import svg  # noqa: E402
from L_012 import counter_front  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_095", "art")


def crate():
    return svg(260, 200, '''<ellipse cx="130" cy="188" rx="120" ry="12" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M14 30h232v150H14Z" fill="#D9A066"/><path d="M206 34h36v142h-36Z" fill="#B9784A" stroke="none"/>
<path d="M14 80h232M14 130h232" fill="none" stroke-width="7"/><path d="M14 30l232 150M246 30L14 180" fill="none" stroke="#B9784A" stroke-width="0"/>
<rect x="6" y="18" width="248" height="24" rx="8" fill="#B9784A"/>
<circle cx="130" cy="108" r="46" fill="#FFF4E0"/>''')


def banana():
    return svg(200, 160, '''<path d="M24 40q6 96 92 104q52 2 74-34q-62 14-104-24q-24-22-30-58Z" fill="#FFD24D"/>
<path d="M120 128q40 0 62-22q-20 38-66 34Z" fill="#F2A03D" stroke="none"/>
<path d="M16 30l14 14" fill="none" stroke="#6B4A3A" stroke-width="14"/><path d="M186 108l8 4" fill="none" stroke="#6B4A3A" stroke-width="10"/>''')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"crate.svg": crate(), "banana.svg": banana(), "counter_front.svg": counter_front()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
