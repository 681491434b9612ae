"""Props: small objects that levels place in their scenes.

    python3 tools/art/props.py   # writes content/art/props/*.svg and props.yaml

Each prop is drawn at reference size (100 px = 1 world unit). Standing props carry their own soft ground
shadow and pivot at the middle of their foot line; floating props pivot at their centre.
"""
import os
from rig import svg, fmt

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art", "props")


def shadow(cx, cy, rx, ry=16):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#2E2440" fill-opacity=".16" stroke="none"/>'


P = []  # (name, w, h, pivot, body, note)


def prop(name, w, h, pivot, body, note=""):
    P.append((name, w, h, pivot, body.strip(), note))


FLOWER_POT = '''<path d="M44 290h152l-20 104H64Z" fill="#F0785A"/><path d="M160 294h30l-18 96h-26Z" fill="#D25B45" stroke="none"/>
<rect x="28" y="248" width="184" height="50" rx="16" fill="#F0785A"/>'''
prop("flower_droop", 330, 420, (120, 396), shadow(120, 396, 110, 18) + '''
<path d="M120 260q-6-190 50-210q46-12 60 50" fill="none" stroke-width="32"/>
<path d="M120 260q-6-190 50-210q46-12 60 50" fill="none" stroke="#62B25C" stroke-width="14"/>
<path d="M120 180q-70-40-96 36q66 18 96-36Z" fill="#62B25C"/>
<g fill="#FFD24D"><ellipse cx="186" cy="150" rx="22" ry="38"/><ellipse cx="280" cy="144" rx="22" ry="38"/><ellipse cx="214" cy="180" rx="22" ry="36"/><ellipse cx="256" cy="178" rx="22" ry="36"/></g>
<circle cx="232" cy="124" r="44" fill="#B9784A"/>
<path d="M212 118l10 5M252 118l-10 5M222 146q10-9 20 0" fill="none" stroke-width="6"/>''' + FLOWER_POT, "sad, hanging its head")
prop("flower_happy", 300, 420, (120, 396), shadow(120, 396, 110, 18) + '''
<path d="M120 260V110" fill="none" stroke-width="32"/><path d="M120 260V110" fill="none" stroke="#62B25C" stroke-width="14"/>
<path d="M120 210q-70-40-96 36q66 18 96-36Z" fill="#62B25C"/><path d="M122 190q70-44 100 30q-66 20-100-30Z" fill="#62B25C"/>
<g fill="#FFD24D"><ellipse cx="120" cy="40" rx="22" ry="36"/><ellipse cx="120" cy="156" rx="22" ry="36"/><ellipse cx="62" cy="98" rx="36" ry="22"/><ellipse cx="178" cy="98" rx="36" ry="22"/>
<ellipse cx="80" cy="58" rx="22" ry="34" transform="rotate(-45 80 58)"/><ellipse cx="160" cy="58" rx="22" ry="34" transform="rotate(45 160 58)"/>
<ellipse cx="80" cy="138" rx="22" ry="34" transform="rotate(45 80 138)"/><ellipse cx="160" cy="138" rx="22" ry="34" transform="rotate(-45 160 138)"/></g>
<circle cx="120" cy="98" r="44" fill="#B9784A"/>
<path d="M98 92q8-10 16 0M126 92q8-10 16 0M104 110q16 16 32 0" fill="none" stroke-width="6"/>
<g fill="#F0785A" fill-opacity=".45" stroke="none"><ellipse cx="94" cy="112" rx="9" ry="6"/><ellipse cx="146" cy="112" rx="9" ry="6"/></g>''' + FLOWER_POT, "cheered up, standing tall")
CLOUD = "M86 214q-70 0-66-62q4-52 66-52q10-78 96-76q64 2 84 58q84-14 96 54q56 6 52 42q-4 36-58 36Z"
prop("cloud_grumpy", 430, 230, (215, 115), f'''<path d="{CLOUD}" fill="#9C9BB8"/>
<path d="M32 172q160 26 372 8q-8 30-48 30H86q-46 0-54-38Z" fill="#817FA3" stroke="none"/>
<path d="M156 128l30 10M256 128l-30 10M188 176q18-16 36 0" fill="none"/>''', "rain cloud with a scowl")
prop("cloud", 430, 230, (215, 115), f'''<path d="{CLOUD}" fill="#FFF"/>
<path d="M32 172q160 26 372 8q-8 30-48 30H86q-46 0-54-38Z" fill="#E4EEF5" stroke="none"/>''', "plain white cloud")
prop("cloud_far", 260, 100, (130, 50), '<path d="M30 90q0-44 48-42q18-46 70-30q36 8 40 42q44 0 40 30Z" fill="#FFF" stroke="none"/>', "far away: no outline")
prop("sun", 260, 260, (130, 130), '''
<path d="M130 14v28M130 218v28M14 130h28M218 130h28M48 48l20 20M192 192l20 20M48 212l20-20M192 68l20-20" fill="none" stroke="#F2A03D" stroke-width="12"/>
<circle cx="130" cy="130" r="80" fill="#FFD24D"/><path d="M176 70q40 50 6 110q-30 30-74 26q70-30 68-136Z" fill="#F2A03D" stroke="none"/>
<path d="M100 124q10-12 20 0M140 124q10-12 20 0M108 152q22 20 44 0" fill="none" stroke-width="7"/>
<g fill="#F0785A" fill-opacity=".4" stroke="none"><ellipse cx="92" cy="152" rx="12" ry="8"/><ellipse cx="170" cy="152" rx="12" ry="8"/></g>''', "smiling")
prop("moon", 220, 220, (110, 110), '''<path d="M140 20a92 92 0 1 0 60 150a80 80 0 0 1-60-150Z" fill="#FFE9A0"/>
<path d="M66 80q6 6 0 12M90 140a10 10 0 1 0 0.1 0" fill="none" stroke="#E8C76A" stroke-width="8"/>''', "crescent")
prop("star", 160, 160, (80, 84), '<path d="M80 14l19 40 44 6-32 31 8 44-39-21-39 21 8-44-32-31 44-6Z" fill="#FFD24D"/><path d="M99 54l44 6-32 31 8 44-19-10Z" fill="#F2A03D" stroke="none"/>')
prop("heart", 160, 150, (80, 76), '<path d="M80 136Q14 92 16 50q2-34 34-36q22 0 30 22q8-22 30-22q32 2 34 36q2 42-64 86Z" fill="#F0785A"/><path d="M112 18q32 8 30 40q-4 40-52 72q40-40 40-72q0-24-18-40Z" fill="#D25B45" stroke="none"/><path d="M40 46q4-14 18-16" fill="none" stroke="#FFF" stroke-opacity=".7" stroke-width="8"/>')
prop("coin", 130, 130, (65, 65), '<circle cx="65" cy="65" r="52" fill="#FFD24D"/><path d="M94 22q34 30 14 76q-16 26-50 22q54-22 36-98Z" fill="#F2A03D" stroke="none"/><circle cx="65" cy="65" r="32" fill="none" stroke="#F2A03D" stroke-width="8"/><path d="M65 46v38" fill="none" stroke="#F2A03D" stroke-width="10"/>')
prop("tree", 360, 520, (180, 500), shadow(180, 498, 130, 20) + '''
<path d="M156 500q10-80 4-200h40q-6 120 4 200Z" fill="#B9784A"/><path d="M184 300h16q-6 120 4 200h-18q-6-90-2-200Z" fill="#6B4A3A" fill-opacity=".45" stroke="none"/>
<path d="M180 30q-80 0-96 70q-66 10-66 80q0 70 70 84q20 50 92 46q72 4 92-46q70-14 70-84q0-70-66-80q-16-70-96-70Z" fill="#7CC96B"/>
<path d="M262 108q64 20 58 84q-6 52-56 66q-20 40-70 50q60-40 54-96q52-30 14-104Z" fill="#62B25C" stroke="none"/>
<path d="M110 150q10-24 36-30M210 90q20 0 30 16" fill="none" stroke="#A8E08F" stroke-width="10"/>''')
prop("bush", 300, 190, (150, 176), shadow(150, 176, 130) + '''<path d="M40 176q-36-6-30-46q6-36 46-36q6-54 60-58q42-2 60 32q44-16 72 14q34 40 4 94Z" fill="#7CC96B"/>
<path d="M222 80q50 28 26 96h-44q40-40 18-96Z" fill="#62B25C" stroke="none"/><path d="M70 110q10-18 30-22" fill="none" stroke="#A8E08F" stroke-width="9"/>''')
prop("rock", 240, 160, (120, 144), shadow(120, 144, 110) + '''<path d="M24 144q-6-60 40-96q40-30 88-20q60 14 66 116Z" fill="#9C9BB8"/>
<path d="M160 32q50 24 56 112h-44q8-70-12-112Z" fill="#817FA3" stroke="none"/><path d="M70 70q14-14 34-16" fill="none" stroke="#C4C3DA" stroke-width="9"/>''')
DOOR_FRAME = '<path d="M30 430V70q0-56 100-56t100 56v360Z" fill="#6B4A3A"/>'
prop("door_closed", 260, 460, (130, 432), shadow(130, 434, 120, 14) + DOOR_FRAME + '''
<path d="M52 430V80q0-44 78-44t78 44v350Z" fill="#B9784A"/><path d="M176 48q32 14 32 40v342h-30Z" fill="#9A5F38" stroke="none"/>
<path d="M80 110q0-28 50-28t50 28v80H80ZM80 240h100v140H80Z" fill="none" stroke="#9A5F38" stroke-width="8"/>
<circle cx="178" cy="280" r="13" fill="#FFD24D"/>''', "arched wooden door")
prop("door_open", 260, 460, (130, 432), shadow(130, 434, 120, 14) + DOOR_FRAME + '''
<path d="M52 430V80q0-44 78-44t78 44v350Z" fill="#2E2440"/>
<path d="M52 430V80q0-42 40-44l-44-14q-20 0-20 40v392Z" fill="#B9784A"/><path d="M30 64q0-40 18-42l4 410-22-2Z" fill="#9A5F38" stroke="none"/>
<path d="M60 430l40-60h60l40 60Z" fill="#FFD24D" fill-opacity=".6" stroke="none"/>''', "swung open onto a dark way")
SPLASH = '''<path d="M{x} {y}q14-30 34-10q30-20 34 12q30 6 14 30q16 26-14 30q-8 28-34 14q-26 18-36-12q-30-2-20-30q-18-24 10-34q-6-10 12 0Z" fill="#E0453A"/>
<circle cx="{a}" cy="{b}" r="8" fill="#E0453A"/><circle cx="{c}" cy="{d}" r="6" fill="#E0453A"/>'''
prop("door_marked", 260, 460, (130, 432), shadow(130, 434, 120, 14) + DOOR_FRAME + '''
<path d="M52 430V80q0-44 78-44t78 44v350Z" fill="#B9784A"/><path d="M176 48q32 14 32 40v342h-30Z" fill="#9A5F38" stroke="none"/>
<path d="M80 110q0-28 50-28t50 28v80H80ZM80 240h100v140H80Z" fill="none" stroke="#9A5F38" stroke-width="8"/>
<circle cx="178" cy="280" r="13" fill="#FFD24D"/>
<g stroke-width="7">''' + SPLASH.format(x=96, y=130, a=176, b=118, c=80, d=206) + '''
<path d="M112 196q4 30 0 44q-8 4-8-6q0-20 8-38Z" fill="#E0453A"/></g>''', "a finished door: splashed with red paint")
prop("paint_splash", 160, 150, (80, 75), '<g stroke-width="7">' + SPLASH.format(x=46, y=40, a=128, b=30, c=28, d=118) +
     '<path d="M62 106q4 20 0 34q-8 4-8-6q0-14 8-28Z" fill="#E0453A"/></g>', "red paint mark for finished doors")
prop("key", 220, 110, (110, 55), '''<path d="M78 55h120M160 55v26M184 55v20" fill="none" stroke-width="30"/>
<path d="M78 55h120M160 55v26M184 55v20" fill="none" stroke="#FFD24D" stroke-width="12" stroke-linecap="square"/>
<circle cx="56" cy="55" r="40" fill="#FFD24D"/><circle cx="56" cy="55" r="14" fill="#FFF4E0"/><path d="M84 26q10 30-4 56" fill="none" stroke="#F2A03D" stroke-width="10"/>''', "golden key")
prop("box", 240, 240, (120, 222), shadow(120, 222, 110) + '''<path d="M24 76h192v140H24Z" fill="#D9A066"/><path d="M176 80h36v132h-36Z" fill="#B9784A" stroke="none"/>
<path d="M14 40h212v40H14Z" fill="#E6B47E"/><path d="M104 40v176M136 40v176" fill="none"/>
<path d="M104 80h32" fill="none" stroke="#B9784A" stroke-width="8"/>''', "cardboard box")
prop("gift", 220, 230, (110, 214), shadow(110, 214, 100) + '''<path d="M24 90h172v120H24Z" fill="#F0785A"/><path d="M160 94h32v112h-32Z" fill="#D25B45" stroke="none"/>
<path d="M14 62h192v36H14Z" fill="#F0785A"/><path d="M92 62h36v148H92Z" fill="#FFD24D"/>
<path d="M110 62q-40-56-62-30q-10 24 62 30q72-6 62-30q-22-26-62 30Z" fill="#FFD24D"/>''', "wrapped present")
prop("ball", 170, 170, (85, 158), shadow(85, 158, 62, 12) + '''<circle cx="85" cy="82" r="66" fill="#F0785A"/>
<path d="M19 82q66 24 132 0" fill="none" stroke="#FFF4E0" stroke-width="22"/><path d="M19 82q66 24 132 0" fill="none"/>
<path d="M85 16q-40 66 0 132" fill="none"/>
<path d="M120 28q44 44 10 100q-20 20-46 20q60-40 36-120Z" fill="#D25B45" fill-opacity=".6" stroke="none"/>
<circle cx="85" cy="82" r="66" fill="none"/>''', "beach ball")
prop("balloon", 140, 300, (70, 290), '''<path d="M70 196q10 40-10 60t10 40" fill="none" stroke-width="5"/>
<path d="M70 196q-60-10-60-90q0-86 60-86t60 86q0 80-60 90Z" fill="#F0785A"/><path d="M96 30q34 30 24 96q-10 50-40 66q40-60 16-162Z" fill="#D25B45" stroke="none"/>
<path d="M62 196h16l4 12H58Z" fill="#F0785A"/><path d="M40 62q6-20 22-26" fill="none" stroke="#FFF" stroke-opacity=".7" stroke-width="10"/>''', "pivot at the string's end")
prop("cup", 180, 170, (80, 154), shadow(80, 154, 70, 12) + '''<path d="M124 66q40-6 40 30t-40 34" fill="none" stroke-width="26"/><path d="M124 66q40-6 40 30t-40 34" fill="none" stroke="#4FA8E0" stroke-width="10"/>
<path d="M24 46h112q0 100-20 106H44q-20-6-20-106Z" fill="#4FA8E0"/><path d="M104 50h28q-2 90-18 100h-20q12-40 10-100Z" fill="#3884BD" stroke="none"/>
<path d="M60 34q-8-14 2-26M90 34q-8-14 2-26" fill="none" stroke="#9C9BB8" stroke-width="6"/>''', "hot cup of tea")
prop("cake", 260, 260, (130, 242), shadow(130, 244, 120) + '''<path d="M16 226h228" fill="none" stroke-width="14"/>
<path d="M36 120h188v104H36Z" fill="#F6DDB8"/><path d="M190 124h30v96h-30Z" fill="#E3BF8E" stroke="none"/>
<path d="M30 110h200v30q-14 16-26 0q-14 22-28 0q-14 18-28 0q-14 22-28 0q-14 18-28 0q-14 22-28 0q-14 18-34 0Z" fill="#F5A3C0"/>
<path d="M36 178h188" fill="none" stroke="#F0785A" stroke-width="10"/>
<path d="M124 110V62" fill="none" stroke-width="22"/><path d="M124 110V62" fill="none" stroke="#4FA8E0" stroke-width="8"/>
<path d="M124 54q-14-16 0-38q14 22 0 38Z" fill="#FFD24D" stroke-width="6"/>
<circle cx="70" cy="100" r="12" fill="#E0453A"/><circle cx="184" cy="100" r="12" fill="#E0453A"/>''', "birthday cake with one candle")
prop("candle", 100, 240, (50, 226), shadow(50, 226, 40, 10) + '''<path d="M22 206h56v20H22Z" fill="#FFD24D"/><path d="M32 90h36v116H32Z" fill="#FFF4E0"/>
<path d="M58 94h10v112H58Z" fill="#E8D6BA" stroke="none"/><path d="M50 90V76" fill="none" stroke-width="6"/>
<path d="M50 72q-22-24 0-58q22 34 0 58Z" fill="#FFD24D" stroke-width="7"/><path d="M50 64q-8-10 0-24q8 14 0 24Z" fill="#F0785A" stroke="none"/>''', "lit")
prop("lamp", 220, 420, (110, 404), shadow(110, 404, 80) + '''<path d="M110 150v240" fill="none" stroke-width="22"/><path d="M110 150v240" fill="none" stroke="#9C9BB8" stroke-width="8"/>
<path d="M50 390q0-24 60-24t60 24Z" fill="#9C9BB8"/>
<path d="M60 30h100l36 120H24Z" fill="#FFD24D"/><path d="M134 34h26l36 116h-40Z" fill="#F2A03D" stroke="none"/>''', "floor lamp")
prop("lightbulb", 140, 200, (70, 100), '''<path d="M70 16q-54 0-54 56q0 30 26 52v24h56v-24q26-22 26-52q0-56-54-56Z" fill="#FFD24D"/>
<path d="M44 148h52v18q0 18-26 18t-26-18Z" fill="#9C9BB8"/><path d="M48 162h44" fill="none" stroke-width="6"/>
<path d="M38 62q6-22 26-28" fill="none" stroke="#FFF" stroke-width="9"/>''', "an idea")
prop("clock", 220, 220, (110, 110), '''<circle cx="110" cy="110" r="92" fill="#F0785A"/><circle cx="110" cy="110" r="72" fill="#FFF"/>
<path d="M110 52v10M168 110h-10M110 168v-10M52 110h10" fill="none" stroke-width="8"/>
<path d="M110 110V70M110 110l30 20" fill="none" stroke-width="9"/><circle cx="110" cy="110" r="8" fill="#2E2440" stroke="none"/>''', "wall clock")
prop("book", 200, 160, (100, 144), shadow(100, 144, 90, 12) + '''<path d="M16 40l84 14 84-14v96l-84 10-84-10Z" fill="#4FA8E0"/>
<path d="M26 30q40-4 74 16v92q-34-18-74-12Z" fill="#FFF"/><path d="M174 30q-40-4-74 16v92q34-18 74-12Z" fill="#FFF"/>
<path d="M40 56q26-2 46 8M40 78q26-2 46 8M114 64q20-10 46-8M114 86q20-10 46-8" fill="none" stroke="#9C9BB8" stroke-width="6"/>''', "open book")
prop("phone", 130, 220, (65, 110), '''<rect x="14" y="12" width="102" height="196" rx="20" fill="#2E2440"/>
<rect x="26" y="36" width="78" height="140" rx="6" fill="#4FA8E0" stroke="none"/>
<path d="M40 60h40M40 82h50M40 104h30" fill="none" stroke="#FFF" stroke-width="8"/>
<circle cx="65" cy="192" r="7" fill="#9C9BB8" stroke="none"/>''', "mobile phone")
prop("umbrella", 260, 300, (130, 150), '''<path d="M130 150v116q0 24-24 24t-24-20" fill="none" stroke-width="22"/><path d="M130 150v116q0 24-24 24t-24-20" fill="none" stroke="#B9784A" stroke-width="8"/>
<path d="M14 150q0-120 116-120t116 120q-20-20-38 0q-20-20-39 0q-19-20-39 0q-20-20-39 0q-18-20-38 0q-20-20-39 0Z" fill="#F0785A"/>
<path d="M130 30q-40 40-39 120M130 30q40 40 39 120" fill="none" stroke-width="7"/>
<path d="M170 46q64 30 76 104q-20-20-38 0q-10-70-38-104Z" fill="#D25B45" stroke="none"/>
<path d="M130 30V14" fill="none"/>''', "open; pivot at the top of the handle")
prop("bucket", 200, 220, (100, 204), shadow(100, 204, 86) + '''<path d="M34 80q0-74 66-74t66 74" fill="none" stroke-width="8"/>
<path d="M24 76h152l-16 124H40Z" fill="#4FA8E0"/><path d="M138 80h34l-14 116h-30Z" fill="#3884BD" stroke="none"/>
<rect x="16" y="66" width="168" height="24" rx="10" fill="#4FA8E0"/>''', "pail")
prop("fish", 220, 130, (110, 65), '''<path d="M40 65q50-54 120-20q24-24 46-30q-10 40 0 100q-22-6-46-30q-70 34-120-20Z" fill="#F2A03D"/>
<path d="M150 44q-30 16-26 36" fill="none" stroke="#D98A3A" stroke-width="8"/><path d="M90 28q18-22 40 0" fill="#F2A03D"/>
<circle cx="72" cy="58" r="9" fill="#2E2440" stroke="none"/><path d="M42 72q8 6 16 2" fill="none" stroke-width="6"/>''', "goldfish")
prop("bone", 220, 110, (110, 55), '''<path d="M58 40h104q4-30 28-26q22 6 12 30q18 10 6 30q-16 16-34 0q-4 0-12 0H58q-4 0 -12 0q-18 16-34 0q-12-20 6-30q-10-24 12-30q24-4 28 26Z" fill="#FFF4E0"/>
<path d="M60 74h100" fill="none" stroke="#E8D6BA" stroke-width="8"/>''', "dog's bone")
prop("apple", 160, 180, (80, 90), '''<path d="M80 50q-24-18-48-4q-26 18-16 66q12 54 44 56q12 0 20-6q8 6 20 6q32-2 44-56q10-48-16-66q-24-14-48 4Z" fill="#E0453A"/>
<path d="M118 48q36 30 18 84q-14 40-40 40q44-40 22-124Z" fill="#B93A31" stroke="none"/>
<path d="M80 50q0-24 10-36" fill="none" stroke="#6B4A3A" stroke-width="10"/><path d="M88 30q20-24 44-12q-18 26-44 12Z" fill="#7CC96B" stroke-width="7"/>
<path d="M38 76q4-14 16-20" fill="none" stroke="#FFF" stroke-opacity=".6" stroke-width="9"/>''', "red apple")
prop("table", 380, 240, (190, 222), shadow(190, 222, 170) + '''<path d="M50 60v156M330 60v156M100 60v140M280 60v140" fill="none" stroke-width="26"/>
<path d="M50 60v156M330 60v156" fill="none" stroke="#B9784A" stroke-width="12"/><path d="M100 70v130M280 70v130" fill="none" stroke="#9A5F38" stroke-width="12"/>
<rect x="16" y="36" width="348" height="34" rx="10" fill="#B9784A"/><path d="M24 64h332" fill="none" stroke="#9A5F38" stroke-width="8"/>''', "wooden table; things sit on y = 36")
prop("chair", 200, 320, (100, 302), shadow(100, 302, 80) + '''<path d="M44 170v128M156 170v128" fill="none" stroke-width="24"/><path d="M44 170v128M156 170v128" fill="none" stroke="#B9784A" stroke-width="10"/>
<path d="M40 30q0-14 14-14h92q14 0 14 14v140H40Z" fill="#B9784A"/><path d="M64 44h72v100H64Z" fill="#F0785A"/>
<rect x="24" y="160" width="152" height="30" rx="10" fill="#B9784A"/><path d="M30 184h140" fill="none" stroke="#9A5F38" stroke-width="8"/>''', "wooden chair")
prop("bed", 480, 280, (240, 262), shadow(240, 262, 220) + '''<path d="M24 262V40q0-24 24-24h16q24 0 24 24v222M456 262V120q0-20-20-20h-12q-20 0-20 20v142" fill="#B9784A"/>
<path d="M60 160h380v70H60Z" fill="#FFF"/><path d="M116 150h330v80H116Z" fill="#4FA8E0"/><path d="M404 154h36v72h-36Z" fill="#3884BD" stroke="none"/>
<path d="M150 150q120 20 290 0" fill="none" stroke="#FFF" stroke-width="8"/>
<path d="M64 130q0-24 24-24h14q24 0 24 24v20q0 20-24 20H88q-24 0-24-20Z" fill="#FFF"/>
<path d="M40 230h400" fill="none" stroke-width="22"/><path d="M40 230h400" fill="none" stroke="#9A5F38" stroke-width="8"/>''', "made bed")
prop("window", 260, 280, (130, 140), '''<rect x="20" y="18" width="220" height="230" rx="14" fill="#FFF"/><rect x="40" y="38" width="180" height="190" rx="4" fill="#BFE8F7"/>
<path d="M130 38v190M40 133h180" fill="none" stroke="#FFF" stroke-width="16"/>
<path d="M60 80l30-30M60 120l60-60" fill="none" stroke="#FFF" stroke-opacity=".7" stroke-width="10"/>
<rect x="10" y="244" width="240" height="26" rx="8" fill="#FFF"/>''', "window with a sill")
prop("ladder", 180, 460, (90, 446), shadow(90, 446, 80) + '''<path d="M40 24v418M140 24v418" fill="none" stroke-width="26"/><path d="M40 24v418M140 24v418" fill="none" stroke="#B9784A" stroke-width="12"/>
<path d="M40 80h100M40 160h100M40 240h100M40 320h100M40 400h100" fill="none" stroke-width="22"/><path d="M46 80h88M46 160h88M46 240h88M46 320h88M46 400h88" fill="none" stroke="#B9784A" stroke-width="8"/>''', "wooden ladder")
prop("carrot", 140, 240, (70, 120), '''<path d="M70 60q40 0 36 30q-10 70-36 136q-26-66-36-136q-4-30 36-30Z" fill="#F2A03D"/>
<path d="M58 104h16M62 150h16M48 84h14" fill="none" stroke="#D98A3A" stroke-width="6"/>
<path d="M70 60q-30-40-16-52q16 20 16 52q0-40 24-48q6 24-24 48Z" fill="#7CC96B" stroke-width="7"/>''')
prop("watering_can", 300, 220, (150, 204), shadow(150, 204, 130) + '''<path d="M196 110l76-62" fill="none" stroke-width="26"/><path d="M196 110l76-62" fill="none" stroke="#7CC96B" stroke-width="12"/>
<path d="M262 40l30-10 8 22-30 10Z" fill="#62B25C"/>
<path d="M84 70q-40-40-60 0q-14 30 40 60" fill="none" stroke-width="24"/><path d="M84 70q-40-40-60 0q-14 30 40 60" fill="none" stroke="#7CC96B" stroke-width="10"/>
<path d="M60 70h150v110q0 16-16 16H76q-16 0-16-16Z" fill="#7CC96B"/><path d="M176 74h30v104q0 12-14 14h-16Z" fill="#62B25C" stroke="none"/>''', "green watering can")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    lines = ["# Props. Written by tools/art/props.py; edit the script, not the SVGs.",
             "# size and pivot are reference pixels from the top-left, y down; 100 px = 1 world unit.",
             "props:"]
    for name, w, h, pivot, body, note in P:
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(svg(w, h, body))
        s = "  %s: {file: %s.svg, size: [%d, %d], pivot: [%s, %s]" % (name, name, w, h, fmt(pivot[0]), fmt(pivot[1]))
        lines.append(s + (', note: "%s"}' % note if note else "}"))
    with open(os.path.join(OUT, "props.yaml"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print(len(P), "props")
