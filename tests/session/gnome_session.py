#!/usr/bin/python3
"""The program as a GNOME user meets it: Debian's mutter, nested in an X
server (Xvfb 1600x1000) with its own Xwayland, the program started as a GNOME
session starts it (WAYLAND_DISPLAY and DISPLAY both set, XDG_CURRENT_DESKTOP
GNOME, no QT_QPA_PLATFORM). The boxes are opened through AT-SPI; where they
are is read from what the compositor draws, and how the desktop treats each
window from the window manager's own properties; full screen and back by
the panel's button and Escape. Exit 1 when a check fails,
77 (skipped) when mutter or a tool is missing.
    gnome_session.py PROGRAM"""

import glob, os, re, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from session import (ANSWER, MANAGE, START, Shot, accessible, begin, out, prop,  # noqa: E402
                     wait_for, window, xdo)

APP = os.path.realpath(sys.argv[1])
WIDTH, HEIGHT = 1600, 1000
report, session = begin("gnome", {"session": ["Xvfb", "xdotool", "xprop", "import", "dbus-daemon",
                                              "/usr/libexec/at-spi-bus-launcher", "python3-pyatspi"],
                                  "gnome": ["mutter", "Xwayland"]}, WIDTH, HEIGHT)
check, need = report.check, report.need


def the_gnome_desktop():
    log = open(os.path.join(session.work, "mutter.log"), "w+")
    session.start(["mutter", "--nested", "--wayland", "--wayland-display=wayland-k"],
                  env={**os.environ, "MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{WIDTH}x{HEIGHT}"},
                  stdout=log, stderr=log)

    def xwayland():
        log.seek(0)
        found = re.search(r"Using public X11 display (:\d+)", log.read())
        auth = glob.glob(os.path.join(session.work, ".mutter-Xwaylandauth.*"))
        return found and auth and (found.group(1), auth[0])

    x11 = wait_for(START, xwayland)
    log.seek(0)
    need(x11 and os.path.exists(os.path.join(session.work, "wayland-k")),
         f"mutter started with its Xwayland (it said: {log.read()[-600:]!r})")
    gnome = {**os.environ, "WAYLAND_DISPLAY": "wayland-k", "DISPLAY": x11[0], "XAUTHORITY": x11[1],
             "XDG_CURRENT_DESKTOP": "GNOME", "XDG_SESSION_TYPE": "wayland",
             "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    def light():
        """What the compositor draws: whether a pixel is light (a box's or the panel's face)."""
        shot = Shot()
        return lambda x, y: min(shot(x, y)) > 200

    def box_on_screen():
        """The rows and columns right of the panel and below the window's title
        bar where a box's light face spans 200 pixels; its centre, or None."""
        px = light()
        rows = [y for y in range(60, HEIGHT, 2) if sum(px(x, y) for x in range(300, WIDTH, 2)) > 100]
        cols = [x for x in range(300, WIDTH, 2) if sum(px(x, y) for y in range(60, HEIGHT, 2)) > 40]
        return rows and cols and ((cols[0] + cols[-1]) / 2, (rows[0] + rows[-1]) / 2)

    def panel_drawn():
        px = light()
        return sum(px(x, y) for x in range(10, 110, 4) for y in range(100, 500, 8)) > 600

    def centred():
        c = box_on_screen()
        return bool(c) and abs(c[0] - WIDTH / 2) <= 24 and abs(c[1] - HEIGHT / 2) <= 24

    def fixed(title):
        actions = prop(window(title, gnome), "_NET_WM_ALLOWED_ACTIONS", gnome)
        return "CLOSE" in actions and "MINIMIZE" not in actions and "MAXIMIZE" not in actions

    app = session.start([APP], env=gnome)

    def press(name):
        control = wait_for(START, lambda: accessible(app.pid, name))
        need(control, f"{name} found through AT-SPI")
        control.queryAction().doAction(0)

    need(wait_for(START, lambda: accessible(app.pid, "STOP")), "the window appeared with its panel")
    main = wait_for(MANAGE, lambda: window("Kaleidra", gnome))
    need(main, "the window was mapped")
    # What mutter says of the window, on the program's X server (its Xwayland).
    state = lambda: prop(main, "_NET_WM_STATE", gnome)  # noqa: E731
    frame = lambda: prop(main, "_NET_FRAME_EXTENTS", gnome)  # noqa: E731
    report.seen = lambda: (f"the window's state {state()!r}, boxes "
                           f"{[t for t in ('Info', 'Fehler') if window(t, gnome)]}, a box centred "
                           f"at {box_on_screen()}, the panel drawn: {panel_drawn()}")
    titled = wait_for(MANAGE, lambda: re.search(r"= 0, 0, [1-9]\d*, 0", frame()))
    check(f"the window has the desktop's own title bar (mutter's frame: {frame() or 'none'})",
          bool(titled))
    check("the window opens maximised", wait_for(MANAGE, lambda: "MAXIMIZED_VERT" in state()))
    # At a user's pace: mutter restores a window still on its way down to the
    # task bar in its state, but leaves it undrawn.
    need(wait_for(ANSWER, panel_drawn), "the window drew its panel")
    out("xdotool", "windowminimize", main, env=gnome)
    wait_for(MANAGE, lambda: "HIDDEN" in state() and not panel_drawn())
    out("xdotool", "windowactivate", main, env=gnome)
    check("minimised and restored, it is maximised again",
          wait_for(MANAGE, lambda: "HIDDEN" not in state() and "MAXIMIZED_VERT" in state()
                   and "MAXIMIZED_HORZ" in state() and panel_drawn()))

    press("Vollbild")
    check("Vollbild puts the window full screen, without mutter's frame",
          wait_for(MANAGE, lambda: "FULLSCREEN" in state() and not panel_drawn()
                   and re.search(r"= 0, 0, 0, 0", frame())))
    for caption in ("START", "STOP"):  # as a presenter pauses and goes on
        xdo("key", "space")
        check(f"Space on the full-screen picture turns the button to {caption}",
              wait_for(ANSWER, lambda: accessible(app.pid, caption)))
    xdo("key", "Escape")
    check("Escape gives back the maximised window with its panel",
          wait_for(MANAGE, lambda: "FULLSCREEN" not in state() and "MAXIMIZED_VERT" in state()
                   and panel_drawn()))

    press("Info")
    check("the info box is centred", wait_for(MANAGE, centred))
    check("the info box offers no minimise or maximise", wait_for(MANAGE, lambda: fixed("Info")))
    # Input as a user gives it: into the host server, where mutter takes it first.
    shown = window("Info", gnome)
    xdo("mousemove", WIDTH - 200, HEIGHT - 200, "click", 1)
    time.sleep(0.5)  # a hand's pause: mutter has settled the click before the key comes
    xdo("key", "Return")
    check("after a click on the main window the info box keeps the keyboard (Return closes it)",
          bool(shown) and wait_for(ANSWER, lambda: not window("Info", gnome) and not centred()))

    press("direkt")  # and camera distance 0: a frame fails
    accessible(app.pid, "Position").queryEditableText().setTextContents("-13")
    check("the error box is centred", wait_for(MANAGE, centred))
    check("the error box offers no minimise or maximise", wait_for(MANAGE, lambda: fixed("Fehler")))


report.scenarios(session, the_gnome_desktop)
report.finish()
