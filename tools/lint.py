#!/usr/bin/env python3
"""Runs clang-tidy over the project's sources with the build's compile commands, in parallel.

Each source file is checked once, with the flags (and precompiled header) it is built with. The
files that took longest to compile go first, so that no long one is left running alone at the end.
"""
import argparse
import concurrent.futures
import json
import pathlib
import shlex
import subprocess
import sys


def compile_times(build: pathlib.Path) -> dict[str, int]:
    """Milliseconds each object took in the build's last run, by output path."""
    times: dict[str, int] = {}
    log = build / ".ninja_log"
    if not log.exists():
        return times
    for line in log.read_text().splitlines()[1:]:
        start, end, _, output, *_ = line.split("\t")
        times[output] = int(end) - int(start)
    return times


def output_of(command: dict) -> str:
    if "output" in command:
        return command["output"]
    words = shlex.split(command["command"])
    return words[words.index("-o") + 1] if "-o" in words else ""


def main() -> int:
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("-j", type=int, default=4)
    args = ap.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    build = pathlib.Path(args.build).resolve()
    commands = json.loads((build / "compile_commands.json").read_text())
    # The game, the tools and the tools' tests; not the build's generated files.
    mine = [root / "src", root / "tools", root / "tests" / "tools"]
    times = compile_times(build)
    cost: dict[str, int] = {}
    for c in commands:
        path = pathlib.Path(c["file"]).resolve()
        if any(path.is_relative_to(d) for d in mine) and not path.is_relative_to(build):
            cost[str(path)] = max(cost.get(str(path), 0), times.get(output_of(c), 0))
    files = sorted(cost, key=lambda f: (-cost[f], f))

    # The analyzer's default, deep mode follows every call it can into the standard containers and
    # the event tables, and spent up to a minute on a single file of event handlers; its shallow
    # mode runs the same checks on each function with less inlining, in about a tenth of the time.
    shallow = ["--extra-arg=-Xclang", "--extra-arg=-analyzer-config", "--extra-arg=-Xclang", "--extra-arg=mode=shallow"]

    def run(f):
        r = subprocess.run(["clang-tidy-19", "-p", str(build), "--quiet", *shallow, f], capture_output=True, text=True)
        return f, r.returncode, r.stdout + (r.stderr if r.returncode else "")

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
