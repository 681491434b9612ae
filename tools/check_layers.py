#!/usr/bin/env python3
"""Fails when a layer of src/ includes a layer below it (see docs/architecture.md)."""
import pathlib
import re
import sys

LAYERS = ["engine", "services", "framework", "data", "level", "analytics", "ads", "game", "meta", "devtools", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')

def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    bad = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(root).parts[0]
        if layer not in LAYERS:
            continue
        rank = LAYERS.index(layer)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if m and m.group(1) in LAYERS and LAYERS.index(m.group(1)) > rank:
                bad.append(f"{path.relative_to(root.parent)}:{number}: {layer} may not include {m.group(1)}")
    for line in bad:
        print(line)
    if bad:
        print(f"{len(bad)} include(s) against the layer order: {' > '.join(LAYERS)}")
        return 1
    print("layers: ok")
    return 0

if __name__ == "__main__":
    sys.exit(main())
