#!/usr/bin/env python3
"""Writes src/analytics/tracking/records.h from events.json, the game's event vocabulary.

Each record becomes a value type whose first member `eventName` names the event and whose other
members are its parameters, in order; enumerations are sent by member name. Run it after changing
events.json:  python3 tools/analytics/gen_records.py
"""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "src" / "analytics" / "tracking" / "records.h"


def record(r):
    name = r["record"]
    enums = [("EVENT_NAME", [r["event"]])]
    members = [("eventName", "EVENT_NAME")]
    for p in r["params"]:
        if len(p) == 2:
            enums.append((p[0].upper(), p[1]))
            members.append((p[0], p[0].upper()))
        else:
            members.append((p[0], "std::string"))
    lines = [f"struct {name} final : EventRecord<{name}> {{"]
    for enum, values in enums:
        lines.append(f"    enum class {enum} {{ {', '.join(values)} }};")
        quoted = ", ".join(f'"{v}"' for v in values)
        lines.append(f"    friend constexpr auto EnumEntries({enum}) {{ return engine::EnumerateNames<{enum}>({{{quoted}}}); }}")
    for member, kind in members:
        init = "{}" if kind != "std::string" else ""
        lines.append(f"    {kind} {member}{init};")
    lines.append(f"    static void Describe(engine::Fields<{name}>& f) {{")
    for member, _ in members:
        lines.append(f'        f.Optional("{member}", &{name}::{member});')
    lines.append("    }")
    lines.append("};")
    return "\n".join(lines)


def main():
    spec = json.loads((HERE / "events.json").read_text())
    parts = ["#pragma once",
             "// The game's analytics vocabulary: one record per event. Written by",
             "// tools/analytics/gen_records.py from tools/analytics/events.json; edit those, not this.",
             "",
             "#include <string>",
             "",
             '#include "analytics/tracking/tracking.h"',
             ""]
    for namespace, records in spec.items():
        using = "" if namespace == "Tavo::Analytics::Tracking::Trackers" else "using Tavo::Analytics::Tracking::EventRecord;\n\n"
        parts.append(f"namespace {namespace} {{\n")
        if using:
            parts.append(using)
        for r in records:
            parts.append(record(r) + "\n")
        parts.append(f"}}  // namespace {namespace}\n")
    OUT.write_text("\n".join(parts))
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
