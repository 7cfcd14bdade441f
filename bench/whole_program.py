#!/usr/bin/python3
"""The whole program against the floor: Kaleidra and a minimal Qt window that
repaints one 16 x 16 square every 20 ms, each alone in its own Xvfb of the
given size under openbox, which maximises it. Rounds alternate the two and the
sizes; each run settles, then the CPU time of the process and of its X server
is read over a fixed span (all threads, nanoseconds, /proc/PID/task/*/schedstat).
In the same rounds, the program full screen (F11) in the glasses view and in
each view without glasses, chosen from its menu by keys (Shift+F10). Prints
one table of medians with the spread over the rounds, and exits 1, naming the
bar, when one is missed.
    whole_program.py PROGRAM FLOOR [ROUNDS] [SECONDS]"""

import os, statistics, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))
from session import (ANSWER, START, Failed, Session, Shot, cpu_seconds as cpu,  # noqa: E402
                     geometry, missing, wait_for, window, xdo)

PROGRAM, FLOOR = sys.argv[1], sys.argv[2]
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 7
SECONDS = float(sys.argv[4]) if len(sys.argv) > 4 else 5
SIZES = [(1600, 1000), (3840, 2160)]
# Program / floor, program alone: a guard against regression. The design's
# memory work (a persistent raster, the copy into the window) keeps it near
# 1.6 and 1.9 on a shared 2-core machine, spreading by about 0.3.
BARS = {(1600, 1000): 2.0, (3840, 2160): 2.2}
# Each view without glasses against the glasses view, both full screen.
VIEW_BAR = 1.1
# The views by their place in the menu; the glasses view is the first.
VIEWS = {"Kreuzblick": 1, "Parallelblick": 2, "Wackelbild": 3}

why = missing({"session": ["Xvfb", "openbox", "xdotool", "xwininfo", "import"]})
if why:
    print(f"whole program: SKIPPED: {why}")
    sys.exit(0)


def full_screen_in(view, session, win, width, height):
    """The program's view chosen from its menu by keys, then F11; checked by
    the window's place and the picture's colours (red only with glasses)."""
    env = session.env
    if view:
        xdo("key", "shift+F10", env=env)
        time.sleep(1)  # the menu opens after the frame under way
        xdo("key", "--delay", 100, *["Down"] * (view + 1), "Return", env=env)
    xdo("key", "F11", env=env)
    if not wait_for(ANSWER, lambda: geometry(win(), env) == (0, 0, width, height)):
        raise Failed(f"no full screen after F11 (window {geometry(win(), env)})")
    red = lambda: Shot(env=env).count(width // 2 - 400, height // 2 - 300, 800, 600, (255, 0, 0))  # noqa
    if not wait_for(ANSWER, lambda: (red() == 0) == bool(view)):
        raise Failed(f"the view {view} did not show: red {'absent' if not view else 'present'}")


def run(exe, title, width, height, view=None):
    """CPU share of one core of the process and of its X server; with a view
    (0 for glasses), the program full screen in it."""
    session = Session()
    try:
        session.x_server(width, height)
        xvfb = session.procs[0]
        session.window_manager()
        app = session.start([exe])
        win = lambda: window(title, session.env, app.pid)  # noqa: E731
        if not wait_for(START, lambda: win() and geometry(win(), session.env)[2] == width):
            raise Failed(f"{title} did not come up maximised at {width}x{height} in {START} s "
                         f"(window {win() and geometry(win(), session.env)})")
        time.sleep(2)  # settled: first frames drawn, caches warm
        if view is not None:
            full_screen_in(view, session, win, width, height)
            time.sleep(2)
        a0, x0, t0 = cpu(app.pid), cpu(xvfb.pid), time.monotonic()
        time.sleep(SECONDS)
        a1, x1, t1 = cpu(app.pid), cpu(xvfb.pid), time.monotonic()
        return (a1 - a0) / (t1 - t0), (x1 - x0) / (t1 - t0)
    finally:
        session.close()


results = {size: {n: [] for n in ["program", "floor", "glasses", *VIEWS]} for size in SIZES}
for r in range(ROUNDS):
    for size in SIZES:
        order = [("program", PROGRAM, "Kaleidra", None), ("floor", FLOOR, "Floor", None),
                 ("glasses", PROGRAM, "Kaleidra", 0),
                 *[(name, PROGRAM, "Kaleidra", view) for name, view in VIEWS.items()]]
        try:  # all or nothing, so that the rounds stay paired
            pair = {name: run(exe, title, *size, view)
                    for name, exe, title, view in (order if r % 2 == 0 else reversed(order))}
        except Failed as why:
            print(f"whole program: round {r + 1} at {size[0]}x{size[1]} left out: {why}")
            continue
        for name, figures in pair.items():
            results[size][name].append(figures)
if any(not results[s]["program"] for s in SIZES):
    print("whole program: no round finished at some size; no figures")
    sys.exit(1)

print(f"whole program against the floor: {ROUNDS} rounds of {SECONDS:g} s, median [min, max]")
print(f"| {'figure':34} | {'1600x1000':>22} | {'3840x2160':>22} | {'bar':14} | {'':4} |")
print(f"|{'-' * 36}|{'-' * 24}|{'-' * 24}|{'-' * 16}|{'-' * 6}|")
missed = []


def row(what, values, bar="", met=None, digits=2):
    cells = [f"{statistics.median(v):.{digits}f} [{min(v):.{digits}f}, {max(v):.{digits}f}]"
             for v in values]
    mark = "" if met is None else ("ok" if met else "MISS")
    print(f"| {what:34} | {cells[0]:>22} | {cells[1]:>22} | {bar:14} | {mark:4} |")
    if met is False:
        missed.append(what)


pct = lambda size, name, i: [100 * s[i] for s in results[size][name]]  # noqa: E731
row("program, % of a core", [pct(s, "program", 0) for s in SIZES])
row("floor, % of a core", [pct(s, "floor", 0) for s in SIZES])
ratios = [[p[0] / f[0] for p, f in zip(results[s]["program"], results[s]["floor"])] for s in SIZES]
row("program / floor", ratios, "<= 2.0, <= 2.2",
    all(statistics.median(ratios[i]) <= BARS[s] for i, s in enumerate(SIZES)))
row("X server with program, % of a core", [pct(s, "program", 1) for s in SIZES])
row("X server with floor, % of a core", [pct(s, "floor", 1) for s in SIZES])
with_x = [[(p[0] + p[1]) / (f[0] + f[1]) for p, f in zip(results[s]["program"],
                                                       results[s]["floor"])] for s in SIZES]
row("  program + X / floor + X", with_x)
x_share = [[p[1] / p[0] for p in results[s]["program"]] for s in SIZES]
row("X server / program", x_share, "<= 1", all(statistics.median(v) <= 1 for v in x_share))
row("full screen, glasses, % of a core", [pct(s, "glasses", 0) for s in SIZES])
for name in VIEWS:
    views = [[v[0] / g[0] for v, g in zip(results[s][name], results[s]["glasses"])] for s in SIZES]
    row(f"  {name} / glasses", views, f"<= {VIEW_BAR}",
        all(statistics.median(v) <= VIEW_BAR for v in views))
    row("    with X", [[(v[0] + v[1]) / (g[0] + g[1]) for v, g in zip(
        results[s][name], results[s]["glasses"])] for s in SIZES])
print("every whole-program bar met" if not missed else f"missed: {', '.join(missed)}")
sys.exit(1 if missed else 0)
