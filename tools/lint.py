#!/usr/bin/env python3
"""Runs clang-tidy over the project's sources with the build's compile commands, in parallel."""
import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys

def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-j", type=int, default=4)
    args = ap.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    commands = json.loads((pathlib.Path(args.build) / "compile_commands.json").read_text())
    files = sorted({c["file"] for c in commands if "/src/" in c["file"] or "/tools/" in c["file"]})

    def run(f):
        r = subprocess.run(["clang-tidy-19", "-p", args.build, "--quiet", f], capture_output=True, text=True)
        return f, r.returncode, r.stdout

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for f, code, out in pool.map(run, files):
            if code != 0 or "warning:" in out or "error:" in out:
                failed += 1
                print(out)
    print(f"lint: {len(files)} files, {failed} with findings")
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main())
