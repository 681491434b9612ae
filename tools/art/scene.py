"""Puts art side by side on a backdrop, to see that it sits together.

    python3 tools/art/scene.py OUT.svg BACKDROP.svg FILE.svg:X:Y[:SCALE] ...

X and Y place the file's pivot (from its parts.yaml ground, props.yaml pivot, or the middle of its foot
line when neither is known) in backdrop pixels.
"""
import re
import sys


def inner(path):
    text = open(path).read()
    m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
    w, h = re.search(r'viewBox="0 0 (\S+) (\S+)"', text).groups()
    return m.group(1), float(w), float(h)


def main():
    out, backdrop, *items = sys.argv[1:]
    body, W, H = inner(backdrop)
    parts = [body]
    for item in items:
        path, x, y, *s = item.split(":")
        scale = float(s[0]) if s else 1.0
        b, w, h = inner(path)
        px, py = w / 2, h - 16
        parts.append(f'<g transform="translate({float(x) - px * scale} {float(y) - py * scale}) scale({scale})">{b}</g>')
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W:g} {H:g}" width="{W:g}" height="{H:g}">'
                + "".join(parts) + "</svg>\n")


main()
