#!/usr/bin/env python3
"""Renders the game's sound recipes into playable files.

Call it as `python3 tools/sound/render.py --content content --out build/sound` from the top of the
tree (CMake runs the same line as a build step with its own output folder). It reads the manifest
`content/sound/sounds.json`, renders every recipe under `content/sound/recipes/` to
`OUT/<name>.ogg` (Ogg Vorbis; `.wav` when this sox cannot write Ogg), normalises each to about -1 dBFS
peak, checks that nothing clips, that nothing is silent, that lengths suit the sound's kind and that
loops wrap without a jump, and writes `OUT/sounds.json`: the manifest with the rendered file of each
sound filled in. A sound whose output is newer than its recipe and this script, and whose manifest
entry has not changed, is skipped, so a build with nothing changed takes a moment. `--check` only
verifies that every manifest entry has a recipe and every recipe a manifest entry; `--force`
renders everything again; `--report` prints length, peak and RMS of every rendered file. The exit
status is 0 on success and 1 when anything fails, with one message for each sound that failed,
naming the sound and its recipe; the sounds that did render are kept.
Needs abc2midi, fluidsynth with the TimGM6mb soundfont, and sox, all on PATH.

Recipes:
- `.abc`: a tune in ABC notation, turned into MIDI by abc2midi and played by fluidsynth. A looping
  tune is rendered three times over and one pass taken from the end of the first copy, so its start
  already holds the ringing end of the pass before and the loop point is seamless. A one-shot keeps its release and loses
  the silence after it.
- `.sox`: lines of sox effects. `layer EFFECTS...` renders one mono layer from silence (start it
  with `synth`); layers are mixed. `post EFFECTS...` runs on the mix. For a looping sound,
  `crossfade SECONDS` folds that much of the end onto the start (default 0.05; 0 for sounds whose
  ends are already silent). `#` starts a comment.
"""

import argparse
import array
import concurrent.futures
import hashlib
import json
import math
import os
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

# 48 kHz: fluidsynth starts notes on 64-sample blocks, 750 of them a second, so a loop whose pass
# lasts a whole number of milliseconds at a tempo like 120 repeats sample for sample.
RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
PEAK_DB = -1.0
PEAK_LIMIT = 10 ** (-0.5 / 20)  # an encoded file may come out up to here
BUSES = ("SFX", "SFX_UI", "Music")
# Length bounds in seconds for each kind of sound; a render outside them fails.
KINDS = {
    "music": (30.0, 600.0),
    "jingle": (0.5, 3.0),
    "click": (0.01, 0.15),
    "effect": (0.05, 3.0),
    "loop": (0.5, 30.0),
}
RECIPE_TYPES = (".abc", ".sox")
MIN_RMS = 0.01  # about -40 dBFS: anything quieter counts as silent
ENGINE_FILE = os.path.abspath(__file__)


class RenderError(Exception):
    pass


# ---------------------------------------------------------------- manifest

def load_manifest(content):
    path = os.path.join(content, "sound", "sounds.json")
    try:
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        raise RenderError(f"{path}: cannot read the manifest: {e}")
    sounds = manifest.get("sounds")
    if not isinstance(sounds, dict) or not sounds:
        raise RenderError(f"{path}: needs a non-empty object \"sounds\"")
    problems = []
    for name, entry in sounds.items():
        where = f"{path}: sound \"{name}\""
        if not isinstance(entry, dict):
            problems.append(f"{where} is not an object")
            continue
        recipe = entry.get("recipe", "")
        if not isinstance(recipe, str) or os.path.splitext(recipe)[1] not in RECIPE_TYPES:
            problems.append(f"{where}: \"recipe\" must name a {' or '.join(RECIPE_TYPES)} file")
        elif os.path.isabs(recipe) or ".." in recipe.replace("\\", "/").split("/"):
            problems.append(f"{where}: \"recipe\" must stay inside content/sound/recipes")
        if entry.get("bus") not in BUSES:
            problems.append(f"{where}: \"bus\" must be one of {', '.join(BUSES)}")
        if not isinstance(entry.get("loop"), bool):
            problems.append(f"{where}: \"loop\" must be true or false")
        vol = entry.get("volume")
        if not isinstance(vol, (int, float)) or isinstance(vol, bool) or not 0 < vol <= 1:
            problems.append(f"{where}: \"volume\" must be a number above 0 and at most 1")
        if entry.get("kind") not in KINDS:
            problems.append(f"{where}: \"kind\" must be one of {', '.join(KINDS)}")
        voices = entry.get("voices", 0)
        if not isinstance(voices, int) or isinstance(voices, bool) or voices < 0:
            problems.append(f"{where}: \"voices\" must be a whole number, 0 for no limit")
        if (entry.get("kind") in ("music", "loop")) != (entry.get("loop") is True):
            problems.append(f"{where}: kinds \"music\" and \"loop\" loop, the others do not")
    if problems:
        raise RenderError("\n".join(problems))
    return path, manifest


def recipe_path(content, entry):
    return os.path.join(content, "sound", "recipes", entry["recipe"])


def check(content):
    """Every manifest entry has its recipe and every recipe belongs to an entry."""
    path, manifest = load_manifest(content)
    folder = os.path.join(content, "sound", "recipes")
    problems = []
    used = {}
    for name, entry in manifest["sounds"].items():
        if not os.path.isfile(recipe_path(content, entry)):
            problems.append(f"sound \"{name}\": recipe {recipe_path(content, entry)} is missing")
        if entry["recipe"] in used:
            problems.append(f"sound \"{name}\": recipe {entry['recipe']} is already used by "
                            f"\"{used[entry['recipe']]}\"")
        used[entry["recipe"]] = name
    if os.path.isdir(folder):
        for root, _, files in os.walk(folder):
            for file in files:
                rel = os.path.relpath(os.path.join(root, file), folder).replace(os.sep, "/")
                if os.path.splitext(file)[1] in RECIPE_TYPES and rel not in used:
                    problems.append(f"recipe {os.path.join(folder, rel)} has no entry in {path}")
    if problems:
        raise RenderError("\n".join(problems))
    return manifest


# ---------------------------------------------------------------- tools

def run(args, what):
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=300)
    except FileNotFoundError:
        raise RenderError(f"{what}: {args[0]} is not installed")
    except subprocess.TimeoutExpired:
        raise RenderError(f"{what}: {args[0]} took longer than 300 s")
    if done.returncode != 0:
        tail = (done.stderr or done.stdout).strip().splitlines()[-6:]
        raise RenderError(f"{what}: {args[0]} failed:\n    " + "\n    ".join(tail))
    for line in done.stderr.splitlines():
        if "clipped" in line:
            raise RenderError(f"{what}: {args[0]} clipped: {line.strip()}")
    return done


def read_wav(path):
    """Returns (channels, samples as floats interleaved) of a 16-bit wav file."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise RenderError(f"{path}: expected 16-bit samples")
        ch = w.getnchannels()
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return ch, [s / 32768.0 for s in data]


def write_wav(path, ch, samples):
    data = array.array("h", (max(-32768, min(32767, round(s * 32767.0))) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def to_pcm16(src, dst, what, effects=()):
    run(["sox", "-V2", src, "-b", "16", "-r", str(RATE), dst, *effects], what)


# ---------------------------------------------------------------- ABC recipes

def midi_ticks(path):
    """Returns (seconds of the last note-off, ticks per quarter) of a MIDI file."""
    with open(path, "rb") as f:
        d = f.read()
    if d[:4] != b"MThd":
        raise RenderError(f"{path}: not a MIDI file")
    _, ntracks, division = struct.unpack(">HHH", d[8:14])
    i = 14
    tempos = [(0, 500000)]
    last_off = 0
    for _ in range(ntracks):
        length = struct.unpack(">I", d[i + 4:i + 8])[0]
        j, end, tick, status = i + 8, i + 8 + length, 0, 0
        while j < end:
            delta = 0
            while True:
                b = d[j]
                j += 1
                delta = (delta << 7) | (b & 0x7F)
                if not b & 0x80:
                    break
            tick += delta
            b = d[j]
            if b == 0xFF:
                kind, j = d[j + 1], j + 2
                size = 0
                while True:
                    c = d[j]
                    j += 1
                    size = (size << 7) | (c & 0x7F)
                    if not c & 0x80:
                        break
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(d[j:j + 3], "big")))
                j += size
            elif b in (0xF0, 0xF7):
                size, j = 0, j + 1
                while True:
                    c = d[j]
                    j += 1
                    size = (size << 7) | (c & 0x7F)
                    if not c & 0x80:
                        break
                j += size
            else:
                if b & 0x80:
                    status, j = b, j + 1
                hi = status & 0xF0
                args = d[j:j + (1 if hi in (0xC0, 0xD0) else 2)]
                j += len(args)
                if hi == 0x80 or (hi == 0x90 and args[1] == 0):
                    last_off = max(last_off, tick)
        i = end
    tempos.sort()

    def seconds(t):
        s, prev_tick, prev_tempo = 0.0, 0, tempos[0][1]
        for at, tempo in tempos:
            if at >= t:
                break
            s += (at - prev_tick) * prev_tempo / 1e6 / division
            prev_tick, prev_tempo = at, tempo
        return s + (t - prev_tick) * prev_tempo / 1e6 / division

    return seconds, last_off


def split_abc(text):
    """Splits a tune into its header (up to and including K:) and its body."""
    lines = text.splitlines()
    for n, line in enumerate(lines):
        if line.startswith("K:"):
            return "\n".join(lines[:n + 1]), "\n".join(lines[n + 1:])
    raise RenderError("the tune has no K: line")


def abc_to_midi(abc_text, tmp, stem, what):
    src = os.path.join(tmp, stem + ".abc")
    mid = os.path.join(tmp, stem + ".mid")
    with open(src, "w", encoding="utf-8") as f:
        f.write(abc_text)
    done = run(["abc2midi", src, "-o", mid], what)
    for line in (done.stdout + done.stderr).splitlines():
        if line.startswith("Error") or "error" in line.lower():
            raise RenderError(f"{what}: abc2midi: {line.strip()}")
    if not os.path.isfile(mid):
        raise RenderError(f"{what}: abc2midi wrote no MIDI file")
    return mid


def synth_midi(mid, wav, what):
    # Chorus off: its free-running modulation would differ between passes of a loop.
    run(["fluidsynth", "-ni", "-q", "-C0", "-R1", "-g", "0.4", "-r", str(RATE), "-O", "float",
         "-T", "wav", "-F", wav, SOUNDFONT, mid], what)
    if not os.path.isfile(wav):
        raise RenderError(f"{what}: fluidsynth wrote nothing")


def render_abc(recipe, loop, tmp, what):
    with open(recipe, encoding="utf-8") as f:
        header, body = split_abc(f.read())
    raw = os.path.join(tmp, "raw.wav")
    out = os.path.join(tmp, "mix.wav")
    if not loop:
        mid = abc_to_midi(header + "\n" + body + "\n", tmp, "once", what)
        synth_midi(mid, raw, what)
        # Drop the silence after the release, then ease the very end to zero.
        trimmed = os.path.join(tmp, "trimmed.wav")
        to_pcm16(raw, trimmed, what, ["reverse", "silence", "1", "0.005", "-60d", "reverse"])
        ease = min(0.3, stats(trimmed, what)["length"] / 4)
        to_pcm16(trimmed, out, what, ["fade", "t", "0", "-0", f"{ease:.3f}"])
        return out
    body = body.strip().removesuffix("|]").rstrip()
    once = abc_to_midi(f"{header}\n{body}\n", tmp, "once", what)
    twice = abc_to_midi(f"{header}\n{body}\n{body}\n", tmp, "twice", what)
    thrice = abc_to_midi(f"{header}\n{body}\n{body}\n{body}\n", tmp, "thrice", what)
    _, off1 = midi_ticks(once)
    sec2, off2 = midi_ticks(twice)
    # One pass lasts from the end of one copy to the end of the next one.
    start, period = sec2(off1), sec2(off2) - sec2(off1)
    first = round(start * RATE)
    frames = round(period * RATE)
    if frames < RATE:
        raise RenderError(f"{what}: the tune is shorter than a second")
    synth_midi(thrice, raw, what)
    # Any window one pass long, once the first pass has played, is what the loop sounds like in
    # steady play; the one from the end of the first pass to the end of the second is taken.
    to_pcm16(raw, out, what, ["trim", f"{first}s", f"{frames}s"])
    # The next pass must sound exactly like this one, or the loop point would jump.
    following = os.path.join(tmp, "following.wav")
    to_pcm16(raw, following, what, ["trim", f"{first + frames}s", f"{frames}s"])
    pass_peak = stats(out, what)["peak"]
    done = run(["sox", "-V2", "-m", "-v", "1", out, "-v", "-1", following, "-n", "stat"], what)
    difference = parse_stat(done.stderr)["peak"]
    if difference > 0.01 * max(pass_peak, 1e-6):
        raise RenderError(f"{what}: two passes of the tune differ (by {difference:.4f} of a peak "
                          f"of {pass_peak:.4f}), so it cannot loop cleanly; make one pass a whole "
                          "number of milliseconds long and check that no note rings past a "
                          "repeat sign")
    return out


# ---------------------------------------------------------------- sox recipes

def parse_sox_recipe(recipe):
    layers, post, crossfade = [], [], None
    with open(recipe, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            try:
                words = shlex.split(line)
            except ValueError as e:
                raise RenderError(f"{recipe}:{number}: {e}")
            head, rest = words[0], words[1:]
            if head == "layer" and rest:
                if rest[0] != "synth":
                    raise RenderError(f"{recipe}:{number}: a layer starts with synth")
                layers.append(rest)
            elif head == "post" and rest:
                post.extend(rest)
            elif head == "crossfade" and len(rest) == 1:
                try:
                    crossfade = float(rest[0])
                except ValueError:
                    raise RenderError(f"{recipe}:{number}: crossfade takes seconds")
            else:
                raise RenderError(f"{recipe}:{number}: expected layer, post or crossfade, "
                                  f"got \"{line}\"")
    if not layers:
        raise RenderError(f"{recipe}: no layer")
    return layers, post, crossfade


def fold_loop(path, seconds, what):
    """Crossfades the last `seconds` onto the start, so the end runs on into the beginning."""
    ch, s = read_wav(path)
    n = len(s) // ch
    x = round(seconds * RATE)
    if x <= 0:
        return
    if 2 * x >= n:
        raise RenderError(f"{what}: the crossfade is longer than half the sound")
    length = n - x
    out = s[:length * ch]
    for i in range(x):
        a = (i + 0.5) / x * math.pi / 2
        w_in, w_out = math.sin(a), math.cos(a)
        for c in range(ch):
            out[i * ch + c] = s[i * ch + c] * w_in + s[(length + i) * ch + c] * w_out
    # Alike ends add up above their own peak; scale down rather than clip.
    peak = max(map(abs, out))
    if peak > 0.99:
        out = [v * 0.99 / peak for v in out]
    write_wav(path, ch, out)


def render_sox(recipe, loop, tmp, what):
    layers, post, crossfade = parse_sox_recipe(recipe)
    parts = []
    for n, effects in enumerate(layers):
        part = os.path.join(tmp, f"layer{n}.wav")
        run(["sox", "-V2", "-n", "-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point",
             part, *effects], f"{what}: layer {n + 1}")
        parts.append(part)
    mix = os.path.join(tmp, "mixf.wav")
    if len(parts) == 1:
        shutil.copy(parts[0], mix)
    else:
        # -m scales every input by 1/n; the later normalisation sets the level anyway.
        run(["sox", "-V2", "-m", *parts, "-b", "32", "-e", "floating-point", mix], what)
    out = os.path.join(tmp, "mix.wav")
    # Normalise before 16 bits so that layers summing above full scale cannot clip.
    to_pcm16(mix, out, what, [*post, "norm", "-3"])
    if loop:
        fold_loop(out, 0.05 if crossfade is None else crossfade, what)
    return out


# ---------------------------------------------------------------- checks and output

def parse_stat(text):
    values = {}
    for line in text.splitlines():
        if ":" in line:
            key, _, value = line.partition(":")
            try:
                values[key.strip()] = float(value.split()[0])
            except (ValueError, IndexError):
                pass
    peak = max(abs(values.get("Maximum amplitude", 0.0)), abs(values.get("Minimum amplitude", 0.0)))
    return {"length": values.get("Length (seconds)", 0.0), "peak": peak,
            "rms": values.get("RMS     amplitude", 0.0)}


def stats(path, what):
    return parse_stat(run(["sox", "-V2", path, "-n", "stat"], what).stderr)


def seam_jump(path):
    """The jump from the last frame to the first, against the largest step inside the sound."""
    ch, s = read_wav(path)
    n = len(s) // ch
    jump = max(abs(s[(n - 1) * ch + c] - s[c]) for c in range(ch))
    steps = sorted(abs(s[i + ch] - s[i]) for i in range(0, len(s) - ch, max(1, ch * 7)))
    typical = steps[int(len(steps) * 0.999)] if steps else 0.0
    return jump, typical


def can_write_ogg():
    done = subprocess.run(["sox", "-h"], capture_output=True, text=True)
    for line in done.stdout.splitlines():
        if line.startswith("AUDIO FILE FORMATS:"):
            return "ogg" in line.split()
    return False


def render_one(content, out_dir, name, entry, ext):
    recipe = recipe_path(content, entry)
    what = f"sound \"{name}\" ({recipe})"
    target = os.path.join(out_dir, f"{name}.{ext}")
    with tempfile.TemporaryDirectory(prefix="td-sound-") as tmp:
        try:
            if recipe.endswith(".abc"):
                mix = render_abc(recipe, entry["loop"], tmp, what)
            else:
                mix = render_sox(recipe, entry["loop"], tmp, what)
        except RenderError as e:
            raise RenderError(str(e) if str(e).startswith("sound ") else f"{what}: {e}")
        final = os.path.join(tmp, "final.wav")
        # Peak to -1 dBFS; Vorbis may overshoot a little, so its output is measured again below.
        to_pcm16(mix, final, what, ["norm", str(PEAK_DB)])
        encoded = os.path.join(tmp, f"final.{ext}")
        if ext == "ogg":
            run(["sox", "-V2", final, "-C", "5", encoded], what)
            measured = stats(encoded, what)
            if measured["peak"] > PEAK_LIMIT:
                # The encoder overshot: take the excess off and encode once more.
                excess = 20 * math.log10(measured["peak"]) - PEAK_DB
                run(["sox", "-V2", final, "-C", "5", encoded, "gain", f"{-excess:.2f}"], what)
        else:
            shutil.copy(final, encoded)
        measured = stats(encoded, what)
        if entry["loop"]:
            # Measured on what the game will decode, the encoder's work included.
            decoded = os.path.join(tmp, "decoded.wav")
            to_pcm16(encoded, decoded, what)
            jump, typical = seam_jump(decoded)
            if jump > max(0.02, 3 * typical):
                raise RenderError(f"{what}: the loop jumps by {jump:.3f} where it wraps "
                                  f"(steps inside are up to {typical:.3f})")
        low, high = KINDS[entry["kind"]]
        if not low <= measured["length"] <= high:
            raise RenderError(f"{what}: lasts {measured['length']:.3f} s, and a sound of kind "
                              f"\"{entry['kind']}\" lasts {low} to {high} s")
        if measured["peak"] > PEAK_LIMIT:
            raise RenderError(f"{what}: clips (peak {measured['peak']:.3f})")
        if measured["rms"] < MIN_RMS:
            raise RenderError(f"{what}: is nearly silent (RMS {measured['rms']:.4f})")
        os.replace(encoded, target)
    return measured


def entry_stamp(entry, recipe):
    with open(recipe, "rb") as f:
        digest = hashlib.sha256(f.read())
    with open(ENGINE_FILE, "rb") as f:
        digest.update(f.read())
    digest.update(json.dumps({k: entry[k] for k in ("loop", "kind")}, sort_keys=True).encode())
    return digest.hexdigest()


def up_to_date(target, stamp_path, stamp, recipe):
    if not os.path.isfile(target) or not os.path.isfile(stamp_path):
        return False
    newest_source = max(os.path.getmtime(recipe), os.path.getmtime(ENGINE_FILE))
    if os.path.getmtime(target) <= newest_source:
        return False
    with open(stamp_path, encoding="utf-8") as f:
        return f.read().strip() == stamp


def render_all(content, out_dir, force, jobs):
    manifest = check(content)
    os.makedirs(out_dir, exist_ok=True)
    ext = "ogg" if can_write_ogg() else "wav"
    for tool in ("abc2midi", "fluidsynth", "sox"):
        if not shutil.which(tool):
            raise RenderError(f"{tool} is not installed")
    if not os.path.isfile(SOUNDFONT):
        raise RenderError(f"the soundfont {SOUNDFONT} is missing (package timgm6mb-soundfont)")
    todo, rendered = [], {}
    for name, entry in manifest["sounds"].items():
        recipe = recipe_path(content, entry)
        target = os.path.join(out_dir, f"{name}.{ext}")
        stamp_path = os.path.join(out_dir, f".{name}.stamp")
        stamp = entry_stamp(entry, recipe)
        if force or not up_to_date(target, stamp_path, stamp, recipe):
            todo.append((name, entry, stamp_path, stamp))
        rendered[name] = dict(entry, file=f"{name}.{ext}")
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(render_one, content, out_dir, name, entry, ext): (name, sp, st)
                   for name, entry, sp, st in todo}
        for future in concurrent.futures.as_completed(futures):
            name, stamp_path, stamp = futures[future]
            try:
                future.result()
            except RenderError as e:
                failures.append(str(e))
                continue
            with open(stamp_path, "w", encoding="utf-8") as f:
                f.write(stamp + "\n")
    if failures:
        raise RenderError("\n".join(sorted(failures)))
    result = {"buses": list(BUSES), "sounds": rendered}
    text = json.dumps(result, indent=2, sort_keys=True) + "\n"
    index = os.path.join(out_dir, "sounds.json")
    old = open(index, encoding="utf-8").read() if os.path.isfile(index) else None
    if old != text:
        with open(index + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(index + ".tmp", index)
    print(f"sound: {len(todo)} rendered, {len(rendered) - len(todo)} up to date, in {out_dir}")
    return manifest, ext


def report(content, out_dir):
    manifest = check(content)
    print(f"{'name':24} {'bus':7} {'kind':7} {'loop':5} {'length':>8} {'peak dB':>8} {'rms dB':>7}")
    for name, entry in sorted(manifest["sounds"].items(), key=lambda kv: kv[0].lower()):
        for ext in ("ogg", "wav"):
            path = os.path.join(out_dir, f"{name}.{ext}")
            if os.path.isfile(path):
                m = stats(path, name)
                db = lambda v: 20 * math.log10(v) if v > 0 else -999
                print(f"{name:24} {entry['bus']:7} {entry['kind']:7} {str(entry['loop']):5} "
                      f"{m['length']:8.3f} {db(m['peak']):8.1f} {db(m['rms']):7.1f}")
                break
        else:
            print(f"{name:24} not rendered")


def main():
    parser = argparse.ArgumentParser(description="Render the game's sound recipes.")
    parser.add_argument("--content", default="content", help="the content folder")
    parser.add_argument("--out", help="where the rendered sounds go")
    parser.add_argument("--check", action="store_true", help="only match manifest and recipes")
    parser.add_argument("--force", action="store_true", help="render everything again")
    parser.add_argument("--report", action="store_true", help="measure the rendered files")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    try:
        if args.check:
            manifest = check(args.content)
            print(f"sound: {len(manifest['sounds'])} sounds, each with its recipe")
            return 0
        if not args.out:
            parser.error("--out is needed unless --check is given")
        if args.report:
            report(args.content, args.out)
            return 0
        render_all(args.content, args.out, args.force, max(1, args.jobs))
    except RenderError as e:
        print(f"render.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
