#!/usr/bin/env python3
"""Runs every benchmark program and the whole-process command-line cases, and prints one table:
case, median, goal. Exits non-zero when a case misses its goal."""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
cli = os.path.join(build, "src", "pemblor-cli")
examples = os.path.join(root, "examples")

# Goals in milliseconds, by benchmark name (regular expressions, first match wins).
GOALS = [
    (r"^BM_ColorTable16$", 1.0),
    (r"^BM_ColorTable8$", 0.5),
    (r"^BM_MonoTable(Basic|C)$", 0.2),
    (r"^BM_CrearClickColor16$", 50.0),
    (r"^BM_CliImageColor16$", 30.0),
    (r"^FontJob/", 30.0),
    (r"^BM_AnimatedGifBasic$", 100.0),
    (r"^BM_AnimatedGifColor16$", 200.0),
    (r"^BM_DitherFloydSteinberg$", 0.5),
    (r"^BM_ReadColorTable16$", 5.0),
    (r"^BM_DisplayViewRepaint16x", 16.0),
    (r"^BM_ConvertToC99RowsMsb/", 3.0),
    (r"^BM_EditorStroke16x$", 16.0),
    (r"^BM_U8g2(Write|Read)Table95$", 5.0),
    (r"^BM_GlyphFontJob95/", 30.0),
    (r"^BM_ReadGfxTable95$", 5.0),
    (r"^BM_Panel(Gray4FloydSteinberg|Palette16|EpaperFloydSteinberg)$", 2.0),
]

def goal_for(name):
    for pattern, goal in GOALS:
        if re.search(pattern, name):
            return goal
    return None

rows = []

# --floors: only the whole processes beside their floors (a quick look while working on speed).
only_floors = "--floors" in sys.argv[2:]
bench_dir = os.path.join(build, "bench")
for program in ([] if only_floors else sorted(os.listdir(bench_dir))):
    path = os.path.join(bench_dir, program)
    if not (program.endswith("_bench") and os.access(path, os.X_OK)):
        continue
    out = subprocess.run([path, "--benchmark_format=json", "--benchmark_repetitions=7",
                          "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if out.returncode != 0:
        rows.append((program, None, None, "falló: " + out.stderr.strip()[-200:]))
        continue
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"]
        rows.append((name, b["real_time"] * scale[b["time_unit"]], goal_for(name), ""))

def whole_process(name, args, goal, runs=15):
    with tempfile.TemporaryDirectory() as tmp:
        args = [a.replace("{tmp}", tmp).replace("{examples}", examples) for a in args]
        times = []
        for run in range(runs):
            command = [cli] + [a.replace("{run}", str(run)) for a in args]
            start = time.perf_counter()
            done = subprocess.run(command, capture_output=True)
            times.append((time.perf_counter() - start) * 1000.0)
            if done.returncode != 0:
                rows.append((name, None, goal, "falló: " + done.stderr.decode(errors="replace").strip()[-200:]))
                return
        rows.append((name, statistics.median(times), goal, ""))


work = tempfile.mkdtemp()
subprocess.run(["convert", "-size", "255x255", "gradient:red-blue", "-depth", "8",
                os.path.join(work, "big.png")], check=False)
gif100 = os.path.join(work, "anim100.gif")
# A 100-frame 128 x 64 animation, built with ImageMagick when it is there.
subprocess.run(["convert", "-size", "128x64", "xc:white"] +
               sum([["(", "-clone", "0", "-fill", "black", "-draw", f"circle {i + 14},32 {i + 14},20", ")"]
                    for i in range(100)], []) + ["-delete", "0", "-loop", "0", gif100], check=False)

whole_process("cli image 128x64 BASIC", ["image", "{examples}/logo.png", "-o", "{tmp}/t.inc"], None)
# One run over 100 pictures pays the start-up once: at most three times one picture's run.
one_picture = rows[-1][1]
pictures100 = os.path.join(work, "cien")
os.makedirs(pictures100, exist_ok=True)
for i in range(100):
    shutil.copyfile(os.path.join(examples, "logo.png"), os.path.join(pictures100, f"logo{i:03}.png"))
cien = [os.path.join(pictures100, f"logo{i:03}.png") for i in range(100)]
whole_process("cli image 100 x 128x64 BASIC, new folder", ["image"] + cien + ["-o", "{tmp}/t{run}"],
              3 * one_picture if one_picture else None, runs=7)
# Replacing tables flushes each one before its rename, so an old table is never lost.
whole_process("cli image 100 x 128x64 BASIC, replacing", ["image"] + cien + ["-o", "{tmp}/t"],
              None, runs=7)
whole_process("cli image 255x255 16-bit", ["image", os.path.join(work, "big.png"), "--dialect", "rgb",
                                           "--bits", "16", "-o", "{tmp}/t.c"], 30.0)
whole_process("cli font DejaVu Sans 10 BASIC", ["font", "--family", "DejaVu Sans", "--size", "10",
                                               "-o", "{tmp}/f.fnt"], None, runs=7)
whole_process("cli gif 100 frames BASIC", ["gif", gif100, "-o", "{tmp}/g.inc"], None, runs=7)
whole_process("cli eeprom 10 x 128x64", ["eeprom", "--kbits", "1024", "-o", "{tmp}/b.bin"] +
              ["{examples}/logo.png"] * 10, None, runs=7)

# ---- Whole processes beside their floors: the least a program needs for the same job, built
# in bench/floors. Runs alternate between the two, so a busy machine slows both alike.
floors = os.path.join(build, "bench")
ratios = []

def run_once(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000.0
    child.returncode = os.waitstatus_to_exitcode(status)
    err = child.stderr.read().decode(errors="replace")
    child.stderr.close()
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    return (elapsed, cpu), usage.ru_maxrss / 1024.0, child.returncode, err

def beside_floor(name, ours, floor, goal, runs=21, memory_goal=None):
    """Each run writes a fresh name ({run}), as a build writes a table that is not there yet: a
    replaced table is flushed to disk before its rename, which the floor programs never do (the
    writer's share is measured on its own below)."""
    ours_t, floor_t, peak = [], [], 0.0
    for run in range(runs):
        fresh = lambda args: [a.replace("{run}", str(run)) for a in args]
        t, mem, code, err = run_once(fresh(ours))
        if code != 0:
            ratios.append((name, None, None, None, goal, "falló: " + err.strip()[-200:]))
            return
        ours_t.append(t)
        peak = max(peak, mem)
        t, _, code, err = run_once(fresh(floor))
        if code != 0:
            ratios.append((name, None, None, None, goal, "suelo falló: " + err.strip()[-200:]))
            return
        floor_t.append(t)
    # The ratio is of processor time (user and system): both sides run one thread and wait for
    # nothing, so on a quiet machine it is the wall-clock ratio, and on a busy one it does not
    # measure the scheduler. The wall-clock medians are shown beside it.
    o = statistics.median(t[1] for t in ours_t)
    f = statistics.median(t[1] for t in floor_t)
    wall = (statistics.median(t[0] for t in ours_t), statistics.median(t[0] for t in floor_t))
    note = f"(reloj {wall[0]:.1f} / {wall[1]:.1f} ms)"
    if memory_goal is not None:
        note += f" memoria {peak:.1f} MB (meta < {memory_goal:g} MB)"
        if peak >= memory_goal:
            note += " NO CUMPLE"
    ratios.append((name, o, f, o / f, goal, note))

tmp = tempfile.mkdtemp()
photo = os.path.join(work, "foto.jpg")
subprocess.run(["convert", "-size", "4000x3000", "plasma:fractal", "-quality", "90", photo], check=False)
table255 = os.path.join(tmp, "t255.c")
subprocess.run([cli, "image", os.path.join(work, "big.png"), "--dialect", "c99-rgb", "--bits", "16",
                "-o", table255], check=False)
F = lambda program: os.path.join(floors, program)
logo = os.path.join(examples, "logo.png")
beside_floor("image 128x64 pages (c99)", [cli, "image", logo, "--dialect", "c99", "--layout", "pages",
             "-o", os.path.join(tmp, "a{run}.c")], [F("floor_png_table"), logo, os.path.join(tmp, "fa{run}.c")], 1.5)
beside_floor("image 128x64 BASIC", [cli, "image", logo, "-o", os.path.join(tmp, "b{run}.inc")],
             [F("floor_png_table"), logo, os.path.join(tmp, "fb{run}.inc")], 1.5)
beside_floor("image 255x255 RGB565", [cli, "image", os.path.join(work, "big.png"), "--dialect", "rgb",
             "--bits", "16", "-o", os.path.join(tmp, "c{run}.c")],
             [F("floor_png_table"), os.path.join(work, "big.png"), os.path.join(tmp, "fc{run}.c"), "rgb565"], 1.5)
beside_floor("--version", [cli, "--version"], [F("floor_empty")], 1.5)
beside_floor("--help", [cli, "--help"], [F("floor_empty")], 1.5)
beside_floor("image 4000x3000 JPEG --fit 128x64 --dither", [cli, "image", photo, "--fit", "128x64",
             "--dither", "floyd-steinberg", "-o", os.path.join(tmp, "d{run}.inc")],
             [F("floor_jpeg"), photo], 1.3, runs=11, memory_goal=32)
beside_floor("gif 100 frames", [cli, "gif", gif100, "-o", os.path.join(tmp, "g{run}.inc")],
             [F("floor_gif"), gif100, os.path.join(tmp, "fg{run}.inc")], 1.5)
# A bank's log is named after its last picture, so each run writes into a folder of its own:
# otherwise the log of the run before would be replaced (and flushed) every time.
for run in range(21):
    os.makedirs(os.path.join(tmp, f"banco{run}"), exist_ok=True)
beside_floor("eeprom 10 pictures", [cli, "eeprom", "--kbits", "1024", "-o",
             os.path.join(tmp, "banco{run}", "e.bin")] + [logo] * 10,
             [F("floor_eeprom"), os.path.join(tmp, "banco{run}", "fe.bin")] + [logo] * 10, 1.5)
beside_floor("show 255x255 table", [cli, "show", table255, "-o", os.path.join(tmp, "s{run}.png")],
             [F("floor_show"), table255, os.path.join(tmp, "fs{run}.png"), "255", "255"], 1.5)
beside_floor("font DejaVu Sans 10", [cli, "font", "--family", "DejaVu Sans", "--size", "10", "-o",
             os.path.join(tmp, "f{run}.fnt")], [F("floor_qt_gui")], 1.2, runs=11)
# The writer's share: the same table written over an existing one, which is flushed to disk
# before the rename so that a power cut never leaves a cut table where a good one was.
beside_floor("image 128x64 BASIC, replacing (writer's share)",
             [cli, "image", logo, "-o", os.path.join(tmp, "same.inc")],
             [cli, "image", logo, "-o", os.path.join(tmp, "new{run}.inc")], float("inf"))
# A font file drawn with FreeType against the installed family of the same face drawn by Qt.
beside_floor("font --file DejaVuSans.ttf gfx / --family", [cli, "font", "--file",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "--size", "10", "--dialect", "gfx",
             "-o", os.path.join(tmp, "g{run}.h")], [cli, "font", "--family", "DejaVu Sans", "--size", "10",
             "-o", os.path.join(tmp, "g{run}.fnt")], 1.5, runs=11)
shutil.rmtree(tmp, ignore_errors=True)

missed = 0
print(f"{'proceso entero (tiempo de procesador)':44} {'pemblor':>10} {'suelo':>10} {'razón':>7} {'meta':>6}  result")
for name, ours, floor, ratio, goal, note in ratios:
    if ratio is None:
        missed += 1
        print(f"{name:44} {'-':>10} {'-':>10} {'-':>7} {goal:>5g}x  {note}")
        continue
    verdict = "ok" if ratio <= goal else "NO CUMPLE"
    if ratio > goal or "NO CUMPLE" in note:
        missed += 1
    shown_goal = "-" if goal == float("inf") else f"{goal:g}x"
    print(f"{name:44} {ours:>7.2f} ms {floor:>7.2f} ms {ratio:>6.2f}x {shown_goal:>6}  {verdict} {note}")
print()
print(f"{'case':44} {'median':>12} {'goal':>10}  result")
for name, median, goal, note in rows:
    m = f"{median:.3f} ms" if median is not None else "-"
    g = f"{goal:g} ms" if goal is not None else "-"
    verdict = note or ("ok" if goal is None or median <= goal else "NO CUMPLE")
    if note or (goal is not None and median > goal):
        missed += 1
    print(f"{name:44} {m:>12} {g:>10}  {verdict}")
sys.exit(1 if missed else 0)
