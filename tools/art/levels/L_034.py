"""L_034, the birthday cake: the oven built into the kitchen counter (cold and baking), the mixing
bowl (empty and with batter), the egg, the birthday cake with its candle still unlit, and the
candle's flame.

    python3 tools/art/levels/L_034.py   # writes content/levels/L_034/art/*.svg
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from rig import svg  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "levels", "L_034", "art")


def oven(baking):
    window = "#F2A03D" if baking else "#3D3551"
    glow = '<rect x="62" y="112" width="156" height="86" rx="14" fill="#FFD24D" fill-opacity=".7" stroke="none"/>' if baking else ""
    return svg(280, 260, f'''<rect x="14" y="14" width="252" height="232" rx="20" fill="#9C9BB8"/>
<path d="M226 18h36v224h-36Z" fill="#817FA3" stroke="none"/>
<rect x="30" y="28" width="220" height="40" rx="10" fill="#E4E0EC"/>
<circle cx="70" cy="48" r="10" fill="#F0785A"/><circle cx="110" cy="48" r="10" fill="#F0785A"/><circle cx="210" cy="48" r="10" fill="#3D3551"/>
<rect x="44" y="94" width="192" height="124" rx="18" fill="#E4E0EC"/>
<rect x="62" y="112" width="156" height="86" rx="14" fill="{window}"/>{glow}
<path d="M70 84h140" fill="none" stroke-width="12"/>''')


def bowl(batter):
    fill = '<path d="M34 66q106-30 212 0q-10 16-106 18q-96-2-106-18Z" fill="#FFE9A0"/>' if batter else ''
    return svg(280, 180, f'''<ellipse cx="140" cy="166" rx="100" ry="10" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M20 66h240q-8 90-120 94Q28 156 20 66Z" fill="#4FA8E0"/><path d="M214 70h42q-10 70-80 88q44-34 38-88Z" fill="#3884BD" stroke="none"/>
<ellipse cx="140" cy="66" rx="120" ry="18" fill="#BFE8F7"/>{fill}''')


def egg():
    return svg(110, 140, '''<path d="M55 10C92 10 102 72 100 90C98 116 80 128 55 128S12 116 10 90C8 72 18 10 55 10Z" fill="#FFF4E0"/>
<path d="M76 24q28 36 22 74q-6 26-36 30q36-38 14-104Z" fill="#E8D5B5" stroke="none"/>''')


def cake():
    return svg(260, 260, '''<ellipse cx="130" cy="244" rx="120" ry="14" fill="#2E2440" fill-opacity=".16" stroke="none"/>
<path d="M16 226h228" fill="none" stroke-width="14"/>
<path d="M36 120h188v104H36Z" fill="#F6DDB8"/><path d="M190 124h30v96h-30Z" fill="#E3BF8E" stroke="none"/>
<path d="M30 110h200v30q-14 16-26 0q-14 22-28 0q-14 18-28 0q-14 22-28 0q-14 18-28 0q-14 22-28 0q-14 18-34 0Z" fill="#F5A3C0"/>
<path d="M36 178h188" fill="none" stroke="#F0785A" stroke-width="10"/>
<path d="M124 110V62" fill="none" stroke-width="22"/><path d="M124 110V62" fill="none" stroke="#F0785A" stroke-width="8"/>
<path d="M124 62V50" fill="none" stroke-width="5"/>
<circle cx="70" cy="100" r="12" fill="#E0453A"/><circle cx="184" cy="100" r="12" fill="#E0453A"/>''')


def flame():
    return svg(80, 110, '''<circle cx="40" cy="60" r="34" fill="#FFD24D" fill-opacity=".35" stroke="none"/>
<path d="M40 90q-24-26 0-70q24 44 0 70Z" fill="#FFD24D" stroke-width="6"/><path d="M40 84q-10-14 0-32q10 18 0 32Z" fill="#F2A03D" stroke="none"/>''')


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in {"oven.svg": oven(False), "oven_baking.svg": oven(True), "bowl.svg": bowl(False),
                       "bowl_batter.svg": bowl(True), "egg.svg": egg(), "cake_unlit.svg": cake(),
                       "flame.svg": flame()}.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
