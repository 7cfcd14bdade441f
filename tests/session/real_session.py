#!/usr/bin/python3
"""The program as a user meets it: the real binary in an X server (Xvfb
1600x1000) under a window manager (openbox), read as a screen reader reads it
(AT-SPI) and driven by real keys and clicks (xdotool) at the places AT-SPI
reports; screenshots only for what only pixels show. Then a start on Wayland
(weston, headless) and starts without a usable display. Each scenario starts
the program afresh, so that one that cannot go on fails alone. Every check
prints PASS or FAIL; exit 1 when one fails, 77 (skipped) when a tool is missing.
    real_session.py PROGRAM [RANDOM_SECONDS]"""

import glob, os, random, re, shutil, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from session import (ANSWER, MANAGE, START, Failed, Shot, accessible, begin,  # noqa: E402
                     cpu_seconds, geometry, out, prop, skip, wait_for, window, xdo)

APP = os.path.realpath(sys.argv[1])
RANDOM_SECONDS = float(sys.argv[2]) if len(sys.argv) > 2 else 20
WIDTH, HEIGHT = 1600, 1000  # the screen
report, session = begin("session", {"session": [
    "Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xmessage", "import", "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher", "python3-pyatspi"]}, WIDTH, HEIGHT)
check, need, WORK = report.check, report.need, session.work
session.window_manager()
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"  # the real xcb window

import pyatspi  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402


def events_after(kind, action, until, then=0):
    """What AT-SPI announces of `kind` after the action that satisfies
    `until`: the first (within ANSWER seconds) and those `then` seconds after."""
    seen, end, first = [], time.monotonic() + ANSWER, True
    listener = lambda e: seen.append(e)  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, kind)
    action()
    while time.monotonic() < end:
        if first and any(map(until, seen)):
            end, first = time.monotonic() + then, False
        GLib.MainContext.default().iteration(False) or time.sleep(0.01)
    pyatspi.Registry.deregisterEventListener(listener, kind)
    return [e for e in seen if until(e)]


class App:
    """The program, started afresh and maximised by the window manager, read
    through AT-SPI. A check that fails says what it showed."""

    def __init__(self, env=None, wide=1500):
        self.log = os.path.join(WORK, f"app{len(session.procs)}.log")
        self.proc = session.start([APP], env={**os.environ, **(env or {})},
                                  stdout=open(self.log, "w"), stderr=subprocess.STDOUT)
        report.seen = self.seen
        need(self.wait(lambda: self.find("STOP"), START),
             f"the window appeared with its panel within {START} s")
        self.window = self.wait(lambda: window("Kaleidra", pid=self.proc.pid), MANAGE)
        need(self.window, "the window has an X window id")
        need(self.wait(lambda: self.extents("Anzeige")[2] >= wide, MANAGE),
             f"the window manager maximised the window within {MANAGE} s")
        xdo("mousemove", *self.centre("Anzeige"))  # off the panel: no hover anywhere

    def seen(self):
        if self.proc.poll() is not None:
            with open(self.log) as f:
                return f"the program ended with status {self.proc.returncode}: {f.read()[-400:]!r}"
        windows = sorted({out("xdotool", "getwindowname", w) for w in out(
            "xdotool", "search", "--onlyvisible", "--name", ".").split()} - {""})
        focus = pyatspi.findDescendant(self.find(), lambda a: a.getState().contains(
            pyatspi.STATE_FOCUSED)) if self.find() else "(not on the accessibility bus)"
        return (f"windows {windows}, focus on {getattr(focus, 'name', focus)!r}, picture at "
                f"{self.extents('Anzeige')}, panel shown: {self.panel()}, "
                f"{'STOP' if self.running() else 'START'}")

    def wait(self, condition, seconds=ANSWER):
        """wait_for, given up as soon as the program has ended."""
        def met():
            try:
                return condition() or self.proc.poll() is not None
            except GLib.Error:  # a read the program did not answer in time
                return None
        value = wait_for(seconds, met)
        return value if self.proc.poll() is None else None

    def expect(self, what, condition, seconds=ANSWER):
        """Checks that `condition` comes true within `seconds`."""
        check(what, self.wait(condition, seconds))

    def find(self, name=None, role=None):
        """The control called `name` (a field, not its label, unless asked for), or the program."""
        return accessible(self.proc.pid, name, role)

    def control(self, name, role=None):
        """The control called `name`, or a failure that names it."""
        found = self.find(name, role)
        if not found:
            raise Failed(f"no {role or 'control'} called {name!r} through AT-SPI")
        return found

    def extents(self, name, role=None):
        e = self.control(name, role).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def centre(self, name):
        x, y, w, h = self.extents(name)
        return x + w // 2, y + h // 2

    def state(self, name, state):  # "checked", "focused", ...
        a = self.find(name)
        return bool(a) and a.getState().contains(getattr(pyatspi, "STATE_" + state.upper()))

    def panel(self):  # whether the panel is shown
        return self.state("Steuerungspanel", "showing")

    def click(self, name, button=1):
        xdo("mousemove", *self.centre(name), "click", button)

    def type_into(self, name, text):  # click into a field, replace its text
        self.click(name)
        xdo("key", "ctrl+a", "type", "--", text)

    def value(self, name):
        v = self.control(name).queryValue()
        return v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement

    def text(self, name):
        return self.control(name).queryText().getText(0, -1)

    def running(self):  # the start button says STOP while the animation runs
        return bool(self.find("STOP"))

    def stop(self):
        self.click("STOP")
        need(self.wait(lambda: not self.running()), "STOP stopped the animation")

    def moving(self, seconds=ANSWER):
        """Whether the picture right of the panel changes within `seconds`."""
        x, y, w, h = self.extents("Anzeige")
        shot = lambda: Shot().area(x + 300, y + 100, w - 400, h - 200)  # noqa: E731
        first = shot()
        return bool(wait_for(seconds, lambda: shot() != first))

    def still(self):  # a second without change comes: the last frame is drawn
        return bool(self.wait(lambda: not self.moving(1)))

    def idles(self, how, seconds=5):
        """Checks that the program uses at most 0.2 % of a core over the next `seconds`."""
        before = cpu_seconds(self.proc.pid)
        time.sleep(seconds)
        used = (cpu_seconds(self.proc.pid) - before) / seconds
        check(f"{how}, the program uses {used:.3%} of a core (at most 0.2 %)", used <= 0.002)


def frame_of(title):
    """The window manager's frame of the top-level called `title`: x, y, w, h, id."""
    win = window(title)
    ext = prop(win, "_NET_FRAME_EXTENTS").split("=")[-1].split(",")
    try:
        (x, y, w, h), (left, right, top, bottom) = geometry(win), map(int, ext)
    except (Failed, ValueError):  # not there, or gone meanwhile
        return None
    return x - left, y - top, w + left + right, h + top + bottom, win


def transient(title, app):
    owner = prop(window(title), "WM_TRANSIENT_FOR").split("#")[-1].strip()
    return owner.startswith("0x") and int(owner, 16) == int(app.window)


def centred(title):
    f = frame_of(title)
    return bool(f) and abs(f[0] + f[2] / 2 - WIDTH / 2) <= 1 and abs(f[1] + f[3] / 2 - HEIGHT / 2) <= 1


def menu(action):
    """The menu that `action` opens as a screen reader meets it, by the item that
    takes the focus (a menu is not in the window's tree): its items' keys and
    checked states by name; none when no menu opened."""
    focused = events_after("object:state-changed:focused", lambda: (action(), xdo("key", "Down")),
                           lambda e: e.detail1 and e.source.getRoleName() == "menu item")
    return {a.name.split("\t")[0]: (a.queryAction().getKeyBinding(0), a.getState().contains(
        pyatspi.STATE_CHECKED)) for a in focused[0].source.parent if a.name} if focused else {}


def anaglyph(px, x, y, w, h):
    return px.count(x, y, w, h, (255, 0, 0)) > 100 and px.count(x, y, w, h, (0, 255, 255)) > 100


def typed_values_and_the_mouse():
    app = App()
    app.type_into("Größe", "12")
    app.click("Vollbild")
    app.expect("a click after typing 12 into Größe hides the panel", lambda: not app.panel())
    app.click("Anzeige")
    app.expect("a press on the picture brings the panel back", app.panel)
    app.type_into("Basis", "12")
    app.click("STOP")
    check("a click on STOP after typing 12 into Basis stops the animation",
          app.wait(lambda: not app.running()) and app.still())
    app.click("START")
    check("a second click starts it again", app.wait(app.running) and app.moving())

    check("typing 7 into Größe is announced to a screen reader", bool(events_after(
        "object:property-change:accessible-value", lambda: app.type_into("Größe", "7"),
        lambda e: e.source.name == "Größe")))
    app.expect("a screen reader reads what Größe shows, its range and step (7, 1..10, 1)",
               lambda: app.value("Größe") == (7, 1, 10, 1))
    app.type_into("Rotation Y", "15")
    app.expect("a typed 15 in Rotation Y reads 15 until the field is left",
               lambda: app.value("Rotation Y")[0] == 15)
    xdo("key", "Tab")
    app.expect("... and 10 once it is left", lambda: app.text("Rotation Y") == "10")


def defaults_and_groups():
    app = App()
    app.type_into("Wechsel", "0")
    xdo("key", "Tab")
    app.click("Standard")

    def arrows_alike():  # "Wechsel" (6) and "Morph" (1): both inside their range
        px = Shot()
        (wx, wy, *_), (mx, my, *_) = app.extents("Wechsel"), app.extents("Morph")
        return all(px(wx + 25 + i, wy + j) == px(mx + 25 + i, my + j)
                   for i in range(16) for j in range(22))

    app.expect("after Standard the arrows of Wechsel look like those of Morph",
               lambda: app.text("Wechsel") == "6" and arrows_alike())
    app.click("Morph")
    xdo("key", "Tab", "space")  # Space selects whichever projection item has the focus
    check("Tab into the projection group lands on parallel",
          app.wait(lambda: app.state("parallel", "checked")) and not app.state("direkt", "checked"))
    for name in ("Rot/Blau", "Standard", "schwarz"):
        app.click(name)
    xdo("key", "Tab", "space")
    app.expect("Tab into the effect group lands on Rot/Cyan", lambda: app.state("Rot/Cyan", "checked"))
    face = Shot()(*app.centre("Steuerungspanel"))

    def indicator_runs():
        """Down the column through the radio indicators' centres: the runs that
        are not the face, and how many of them touch the one before."""
        px, (x, y, _, _) = Shot(), app.extents("Rot/Cyan")
        _, last, _, h = app.extents("Grau")
        column = "".join(".#"[px(x + 6, j) != face] for j in range(y - 2, last + h + 2))
        return len(re.findall("#+", column)), len(re.findall(r"(?<=#)\.(?=#)", column))

    app.expect(f"nine separate radio indicators (runs, touching: {indicator_runs()})",
               lambda: indicator_runs() == (9, 0))


def the_picture_fills_the_window():
    """The picture fills the whole client area; resizes keep it."""
    app = App()
    app.click("weiss")
    app.stop()
    (x, y, w, h), white, px = app.extents("Anzeige"), (255, 255, 255), Shot()
    # Some shapes reach the edges, so a few cross pixels may lie there; a strip
    # the picture does not cover has no white at all.
    edges = (px.count(x + w - 8, y + 200, 8, 400, white),
             px.count(x + 300, y + h - 20, 1000, 20, white))
    check(f"on weiss the right and bottom edges of the window are white (white: {edges} of 3200, "
          "20000)", edges[0] >= 0.9 * 3200 and edges[1] >= 0.9 * 20000)
    app.click("Vollbild")
    app.wait(lambda: not app.panel())
    xdo("mousemove", x + w - 4, y + h // 2, "click", 1)
    app.expect("a press on the right edge brings the panel back", app.panel)

    x, y, w, *_ = frame_of("Kaleidra")  # a double click on the title bar unmaximises
    xdo("mousemove", x + w // 2, y + 8, "click", "--repeat", 2, "--delay", 80, 1)
    app.wait(lambda: app.extents("Anzeige")[2] < 1500, MANAGE)
    xdo("windowsize", app.window, 900, 650)
    need(app.wait(lambda: app.extents("Anzeige")[2:] == (900, 650), MANAGE), "the window took 900x650")
    before, (x, y, _, _) = Shot(), app.extents("Anzeige")
    xdo("windowsize", app.window, 1100, 750)
    need(app.wait(lambda: app.extents("Anzeige")[2:] == (1100, 750), MANAGE),
         "the window took 1100x750")
    x2, y2, _, _ = app.extents("Anzeige")
    px = app.wait(lambda: (p := Shot()).count(x2 + 900, y2, 200, 750, white) == 150000 and p)
    check("the newly exposed part shows the background (white)", bool(px))
    check("a resize while stopped keeps the picture where it overlaps",
          bool(px) and all(px(x2 + i, y2 + j) == before(x + i, y + j)
                           for j in range(0, 650, 2) for i in range(230, 900, 2)))
    xdo("windowsize", app.window, 400, 300)
    app.wait(lambda: app.extents("Anzeige")[2] != 1100, MANAGE)
    check(f"a window sized 400x300 keeps the panel and the buttons ({app.extents('Anzeige')[2:]})",
          app.extents("Anzeige")[2] >= 225 and app.extents("Anzeige")[3] >= 561)


def keys_menus_and_boxes():
    app = App()
    app.click("Vollbild")
    need(app.wait(lambda: not app.panel()), "Vollbild hid the panel")
    xdo("key", "Escape")
    app.expect("Escape after Vollbild brings the panel back, the focus on Vollbild",
               lambda: app.panel() and app.state("Vollbild", "focused"))
    xdo("key", "F11")
    app.expect("F11 hides the panel", lambda: not app.panel())
    xdo("key", "F11")
    app.expect("F11 shows it again", app.panel)
    items = menu(lambda: app.click("Größe", button=3))
    check(f"the field's context menu is German ({', '.join(items)})",
          "Einfügen" in items and "Paste" not in items)
    xdo("key", "Escape")
    app.click("Info")
    app.expect("the info box is centred on the screen with its frame", lambda: centred("Info"))
    check("the info box is transient for the main window", transient("Info", app))
    # Motif hints: functions without minimise (8) and maximise (16), decorations
    # without their buttons (32, 64); openbox draws its buttons all the same.
    hints = prop(window("Info"), "_MOTIF_WM_HINTS").split("=")[-1].split(",")
    check("the info box asks for no minimise or maximise",
          len(hints) == 5 and int(hints[1], 16) & 24 == 0 and int(hints[2], 16) & 96 == 0
          and "MAXIMIZE" not in prop(window("Info"), "_NET_WM_ALLOWED_ACTIONS"))
    xdo("key", "Return")
    need(app.wait(lambda: not frame_of("Info")), "the info box closed")
    app.click("direkt")
    app.type_into("Position", "-13")  # camera distance 0: the next frame fails
    app.expect("a failing frame shows the error box, centred on the screen with its frame",
               lambda: centred("Fehler"))
    check("the error box is transient for the main window", transient("Fehler", app))
    xdo("key", "Return")
    app.expect("after OK the defaults are back and the animation runs",
               lambda: app.text("Position") == "0" and app.running())


def idle_unseen_saved_and_closed():
    app = App()
    xdo("windowminimize", app.window)
    need(app.wait(lambda: "Iconic" in prop(app.window, "WM_STATE"), MANAGE),
         "the window manager minimised the window")
    app.idles("minimised")
    xdo("windowactivate", app.window)
    check("shown again, the animation goes on and the button still says STOP",
          app.moving() and app.running())
    cover = session.start(["xmessage", "-geometry", f"{WIDTH}x{HEIGHT}+0+0", "cover"])
    need(wait_for(MANAGE, lambda: window("xmessage")), "the covering window was mapped")
    app.idles("covered by another window")
    cover.kill()
    app.stop()  # a still picture, so that the screen shows what was saved
    saved = os.path.join(WORK, "gespeichert.png")
    xdo("key", "ctrl+s")
    need(app.wait(lambda: frame_of("Bild speichern")), "Ctrl+S opened the save dialog")
    xdo("key", "ctrl+a", "type", "--", saved)
    xdo("key", "Return")
    need(app.wait(lambda: frame_of("Bild gespeichert")), "the program said where the file went")
    xdo("key", "Return")
    need(app.wait(lambda: not frame_of("Bild gespeichert")), "the box closed")
    (x, y, w, h), file, px = app.extents("Anzeige"), Shot(saved), Shot()
    differ = sum(file(i, j) != px(x + i, y + j) for j in range(0, h, 3) for i in range(300, w, 3)) \
        if (file.width, file.height) == (w, h) else -1
    check(f"Ctrl+S saves through the dialog the picture the window shows ({differ} pixels differ)",
          differ == 0)
    xdo("key", "ctrl+q")
    check("Ctrl+Q closes the program", wait_for(ANSWER, lambda: app.proc.poll() is not None))


def full_screen_and_keys_for_watching():
    """F11, Space, Page Down and Escape, as a teacher's remote sends them."""
    app = App()
    for name in ("Rotation Y", "Wechsel"):  # X and Z are 0 already
        app.type_into(name, "0")
    xdo("key", "Tab", "F11")
    state = lambda: prop(app.window, "_NET_WM_STATE")  # noqa: E731
    app.expect("F11 gives a window that covers the screen without a title bar, the panel hidden",
               lambda: "FULLSCREEN" in state() and not app.panel()
               and frame_of("Kaleidra")[:4] == (0, 0, WIDTH, HEIGHT), MANAGE)
    xdo("key", "space")
    app.expect("Space on the picture stops the animation", lambda: not app.running())
    xdo("key", "space")
    app.expect("... and starts it again", app.running)
    need(app.still(), "with every speed 0 the picture came to rest")
    xdo("key", "Next")
    check("Page Down changes the shape while every speed is 0", app.moving())
    xdo("key", "Escape")
    app.expect("Escape gives back the maximised window with its title bar and the panel",
               lambda: app.panel() and "MAXIMIZED_VERT" in state() and "FULLSCREEN" not in state()
               and frame_of("Kaleidra")[1] == 0 and geometry(app.window)[1] > 0, MANAGE)


def the_menu_and_the_views():
    app = App()
    items = menu(lambda: app.click("Menü"))
    check(f"Menü opens a menu a screen reader hears with its keys and the chosen view ({items})",
          items.get("Mit Brille") == ("", True) and items.get("Vollbild", [""])[0] == "F11"
          and items.get("Beenden", [""])[0] == "Ctrl+Q" and len(items) == 9)
    xdo("key", "Down", "Return")  # the item after "Mit Brille"
    x, y, w, h = app.extents("Anzeige")

    def two_clouds():  # right of the panel and the buttons, in each half
        px, white = Shot(), (255, 255, 255)
        return px.count(x, y, w, h, (255, 0, 0)) == 0 and px.count(x, y, w, h, (0, 255, 255)) == 0 \
            and px.count(x + 260, y, w // 2 - 260, h, white) > 50 \
            and px.count(x + w // 2, y, w - w // 2, h, white) > 50

    app.expect("Kreuzblick from the menu shows two clouds, no red and no cyan", two_clouds)
    items = menu(lambda: xdo("key", "shift+F10"))
    check("Shift+F10 opens the same menu, Kreuzblick marked",
          items.get("Kreuzblick", ["", False])[1] and not items["Mit Brille"][1])
    xdo("key", "Down", "Down", "Down", "Return")  # "Wackelbild"
    app.stop()
    check("Wackelbild goes on alternating while stopped", app.moving())
    xdo("key", "F1")
    app.expect("F1 shows the box of keys", lambda: frame_of("Tastenkürzel"))
    xdo("key", "Return")


class Requests:
    """Requests on the accessibility bus sent as a flooding client sends
    them: without waiting for replies."""

    def __init__(self):
        address = Gio.bus_get_sync(Gio.BusType.SESSION, None).call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def send(self, acc, interface, method, body):
        m = Gio.DBusMessage.new_method_call(acc.app.bus_name, acc.path, interface, method)
        m.set_body(body)
        m.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        self.bus.send_message(m, Gio.DBusSendMessageFlags.NONE)

    def set_value(self, acc, v):
        self.send(acc, "org.freedesktop.DBus.Properties", "Set", GLib.Variant(
            "(ssv)", ("org.a11y.atspi.Value", "CurrentValue", GLib.Variant("d", v))))

    def action(self, acc, index):
        self.send(acc, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (index,)))


def action_index(acc, name):
    a = acc.queryAction()
    return [a.getName(i) for i in range(a.nActions)].index(name)


def settled(condition):  # the controls show a request before it has run: what holds a second later
    return condition() and (time.sleep(1) or condition())


def a_flood_of_requests():
    app, flood = App(), Requests()
    size, chroma, grau, blue = map(app.control, ("Größe", "Chroma", "Grau", "Rot/Blau"))
    for i in range(8000):
        flood.set_value(size, 1 + i % 10)
    flood.set_value(size, 7)
    toggle = action_index(grau, "Toggle")
    for i in range(8000):
        flood.action(chroma if i % 2 else grau, toggle)
    flood.action(blue, toggle)
    flood.bus.flush_sync(None)
    taken = lambda: app.text("Größe") == "7" and app.state("Rot/Blau", "checked")  # noqa: E731
    check("8,000 value writes and 8,000 actions sent without awaiting replies: the program lives, "
          "takes the last of each (Größe 7, Rot/Blau) and animates",
          app.wait(lambda: settled(taken), 180) and app.moving() and app.proc.poll() is None)


def requests_in_their_order():
    app, flood = App(), Requests()
    app.click("Rot/Cyan")
    # Pairs of a write (whose frame runs) and a toggle, unawaited: an even number
    # of toggles leaves the box as it was. Then a press and a write: the write last.
    size, box, standard, last = map(app.control, ("Größe", "Zufall Punkte", "Standard", "Wechsel"))
    was, kept = app.state("Zufall Punkte", "checked"), []
    for trial in range(3):
        for i in range(50):
            flood.set_value(size, 1 + i % 10)
            flood.action(box, action_index(box, "Toggle"))
        flood.set_value(last, 10 + trial)  # a field shows a write once it has run
        flood.bus.flush_sync(None)
        app.wait(lambda: app.text("Wechsel") == str(10 + trial))
        kept.append(app.state("Zufall Punkte", "checked") == was)
    flood.action(standard, action_index(standard, "Press"))
    flood.set_value(size, 7)
    flood.bus.flush_sync(None)
    seven = app.wait(lambda: settled(lambda: app.text("Größe") == "7"))
    check(f"50 writes and 50 toggles unawaited leave the box as it was ({kept}); \"Standard\" "
          f"pressed and then 7 written end with 7 ({app.text('Größe')})", all(kept) and seven)


def written_values():
    app = App()

    def write(name, v, shows):
        """Writes a value as assistive technology does; what the field shows
        once it shows `shows`, or when the wait gives up."""
        app.control(name).queryValue().currentValue = v
        wait_for(ANSWER, lambda: app.text(name) == shows)
        return app.text(name)

    nan, inf = float("nan"), float("inf")
    rows = [(2.0**31, "10"), (-(2.0**31) - 1, "-10"), (4294967301, "10"), (-1e300, "-10"),
            (nan, "-10"), (inf, "10"), (nan, "10"), (-inf, "-10"), (3, "3")]
    got = [write("Rotation Y", v, want) for v, want in rows]
    check(f"values written to Rotation Y clamp at any size, NaN changes nothing ({got})",
          got == [want for _, want in rows])
    app.click("Pulfrich")
    need(app.wait(lambda: not app.state("Basis", "enabled")), "Pulfrich disabled Basis")
    app.control("Ebene").queryValue().currentValue = 20
    app.control("Basis").queryAction().doAction(action_index(app.control("Basis"), "Increase"))
    write("Rotation Y", 1, "1")  # taken after the two before it, which have then been handled
    check("disabled Ebene and Basis refuse a written value and the Increase action",
          app.text("Ebene") == "0" and app.text("Basis") == "4")
    app.click("Rot/Cyan")
    app.click("Größe")
    app.control("Größe").queryEditableText().setTextContents("3")
    app.expect("text set into Größe is used as typed (3)", lambda: app.value("Größe")[0] == 3)
    xdo("key", "Tab")
    check("... and kept when the field is left", app.wait(lambda: app.text("Größe") == "3")
          and app.value("Größe")[0] == 3)


def focus_and_what_a_screen_reader_hears():
    app = App()
    app.click("Morph")
    xdo("key", "F11")
    need(app.wait(lambda: not app.panel()), "F11 hid the panel")
    check("with the panel hidden the focus is on the picture",
          app.wait(lambda: app.state("Anzeige", "focused")) and not app.state("STOP", "focused"))
    xdo("key", "Return", "F11")  # F11 handled, so is the one before it
    app.expect("F11 brings the panel back with the focus on Morph, where it was",
               lambda: app.state("Morph", "focused"))
    check("... and Enter on the picture pressed nothing", app.running())
    heard = len(events_after("object:property-change:accessible-value", lambda: xdo("key", "Up"),
                             lambda e: e.source.name == "Morph", then=1.5))
    check(f"one arrow step is one value change for a screen reader (heard {heard})", heard == 1)

    # Controls a screen reader would name twice: a label or group that labels a
    # control under another name, or a radio item its group labels.
    controls = pyatspi.findAllDescendants(app.find(), lambda a: a.getRoleName() in (
        "spin button", "radio button", "check box", "push button", "toggle button"))
    twice = [f"{c.name} by {t.name}" for c in controls for rel in c.getRelationSet()
             if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY
             for t in map(rel.getTarget, range(rel.getNTargets()))
             if t.getRoleName() == "label" and t.name != c.name
             or c.getRoleName() == "radio button" and t.getRoleName() == "panel"]
    check(f"each control's name is heard once ({twice})", not twice)
    changes = events_after("object:state-changed", lambda: app.click("STOP"),
                           lambda e: e.source.name in ("STOP", "START") and (
                               e.type.endswith("checked") or e.type.endswith("pressed")))
    check("a screen reader hears STOP turn into START", bool(changes))
    app.click("START")
    app.click("Info")
    dialog = app.wait(lambda: pyatspi.findDescendant(app.find(), lambda a: a.getRoleName() == "dialog"))
    check(f"the info box is named with the program and its version ({dialog and dialog.name})",
          bool(dialog) and "Kaleidra" in dialog.name and "Version 2.1" in dialog.name)
    picture = dialog and pyatspi.findDescendant(dialog, lambda a: a.getRoleName() == "image")
    check(f"the info box's picture has a name ({picture and picture.name})",
          bool(picture and picture.name))


def luminance(c):
    f = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in (v / 255 for v in c)]
    return 0.2126 * f[0] + 0.7152 * f[1] + 0.0722 * f[2]


def contrast(app, name, role):
    """The contrast of a control's text with its background: the commonest
    colour inside it against the one farthest from it."""
    (x, y, w, h), px = app.extents(name, role), Shot()
    colours = [px(i, j) for j in range(y + 2, y + h - 2) for i in range(x + 2, x + w - 2)]
    lg = luminance(max(set(colours), key=colours.count))
    a, b = sorted((lg, max(map(luminance, colours), key=lambda v: abs(v - lg))))
    return (b + 0.05) / (a + 0.05)


def crowded(top):
    """Controls of a box that overlap each other or stick out of it."""
    faults = []
    for box in [top] + pyatspi.findAllDescendants(top, lambda a: a.getRoleName() == "panel"):
        outer, rects, todo = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), [], list(box)
        while todo:  # through the plain holders, down to the controls
            k = todo.pop()
            if not k.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if k.getRoleName() == "filler":
                todo.extend(k)
            else:
                rects.append((k.name, k.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
        faults += [f"{n} outside {box.name}" for n, r in rects if r.x < outer.x or r.y < outer.y
                   or r.x + r.width > outer.x + outer.width or r.y + r.height > outer.y + outer.height]
        for i, (n, r) in enumerate(rects):
            faults += [f"{n} on {m}" for m, q in rects[i + 1:] if r.x < q.x + q.width
                       and q.x < r.x + r.width and r.y < q.y + q.height and q.y < r.y + r.height]
    return faults


def larger_text_a_dark_palette_a_short_screen():
    config = os.path.join(WORK, "config")
    os.makedirs(os.path.join(config, "qt6ct"), exist_ok=True)
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                "custom_palette=true\nstyle=Fusion\n[Fonts]\n"
                'general="DejaVu Sans,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n')
    app = App({"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config})
    x, y, w, h = app.extents("Steuerungspanel")
    check(f"with a 16-point desktop font the panel grows with it ({w} x {h}, designed 121 x 561)",
          w >= 121 * 16 / 9 * 0.9)
    faults = crowded(app.find("Steuerungspanel")) + crowded(app.find("Schaltflächen"))
    check(f"... with nothing overlapping or sticking out ({faults})", not faults)
    ratios = {n: round(contrast(app, n, r), 1) for n, r in (("Wechsel", "label"), ("STOP", None))}
    app.click("Info")
    need(app.wait(lambda: frame_of("Info") and contrast(app, "Version 2.1", "label") > 1),
         "the info box opened and drew its texts")
    ratios.update({n: round(contrast(app, n, r), 1)
                   for n, r in (("Version 2.1", "label"), ("kaleidra.example.org", "push button"))})
    check(f"under a dark palette every specified text keeps a contrast of 4.5:1 ({ratios})",
          min(ratios.values()) >= 4.5)
    faults = crowded(app.find("Version 2.1", "label").parent)
    check(f"... and the info box holds its larger texts ({faults})", not faults)
    session.end(session.procs.index(app.proc))
    app = App({"QT_SCALE_FACTOR": "2"}, wide=700)
    frame = frame_of("Kaleidra")
    check(f"at 200 % the window fits the 1000-pixel screen (frame {frame and frame[:4]})",
          bool(frame) and frame[1] >= 0 and frame[1] + frame[3] <= HEIGHT)
    app.control("Größe").queryComponent().grabFocus()  # AT-SPI speaks in the scaled screen's units
    xdo("key", "Tab", "Tab", "Tab")
    app.expect("Tab brings Zufall Punkte into view", lambda: app.state("Zufall Punkte", "focused")
               and sum(app.extents("Zufall Punkte")[1::2]) <= HEIGHT / 2)


def close_boxes():
    """Return into each box that is open; how many were."""
    boxes = [w for w in map(window, ("Fehler", "Info")) if w]
    for w in boxes:  # a box may close by itself meanwhile: not a failure
        out("xdotool", "windowactivate", "--sync", w, "key", "Return")
    return len(boxes)


def random_clicks_and_keys():
    app = App()
    seed = int(os.environ.get("KALEIDRA_SESSION_SEED", time.time_ns() % 1000000))
    print(f"session: random input with seed {seed} (KALEIDRA_SESSION_SEED={seed} replays it)")
    dice = random.Random(seed)
    keys = "0 1 2 3 5 7 9 minus plus Up Down Tab Return BackSpace Delete Home End F11".split()
    panel = app.extents("Steuerungspanel")
    buttons = [app.centre(n) for n in ("STOP", "Standard", "Info")]
    clicks, boxes, end = 0, 0, time.monotonic() + RANDOM_SECONDS
    while time.monotonic() < end and app.proc.poll() is None:
        if dice.random() < 0.2:
            xdo("key", dice.choice(keys))
        else:
            bx, by = dice.choice(buttons) if dice.random() < 0.3 else (
                panel[0] + dice.randrange(2, panel[2] - 2), panel[1] + dice.randrange(2, panel[3] - 2))
            xdo("mousemove", bx, by, "click", 1)
            clicks += 1
        boxes += close_boxes()
        if not app.panel():
            xdo("key", "Escape")
        time.sleep(0.05)
    print(f"session: {clicks} random clicks, {boxes} boxes closed")
    check("the program survives random clicks and keys", app.proc.poll() is None)
    need(app.wait(lambda: close_boxes() == 0), "every box closed after the random input")
    app.click("Standard")
    if app.find("START"):  # a still picture may lie flat, its red on its cyan: run it
        app.click("START")
    app.expect("after Standard the running picture shows red and cyan crosses",
               lambda: anaglyph(Shot(), *app.extents("Anzeige")))


def no_usable_display():
    for env, what in (({"DISPLAY": ":99"}, "a display that is not there"),
                      ({"QT_QPA_PLATFORM": "nonesuch"}, "a platform that does not exist")):
        run = subprocess.run([APP], env={**os.environ, **env}, capture_output=True, text=True,
                             timeout=START)
        check(f"with {what} the program says why and ends with status 1 (got {run.returncode})",
              run.returncode == 1 and "Fenster" in run.stderr)


def on_wayland():
    if not (shutil.which("weston") and shutil.which("weston-screenshooter")):
        return skip("session", "weston missing, no Wayland check (scripts/setup.sh session "
                    "installs it)", end=False)
    app = App()  # for the panel's colour on X
    face, report.seen = Shot()(*app.centre("Steuerungspanel")), None
    session.end(session.procs.index(app.proc))
    socket = os.path.join(WORK, "wayland-kaleidra")
    session.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + socket,
                   f"--width={WIDTH}", f"--height={HEIGHT}", "--idle-time=0", "--debug"])
    need(wait_for(START, lambda: os.path.exists(socket)), "weston opened its socket")
    env = {**os.environ, "WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"}
    session.start([APP], env=env)

    def drawn():
        with tempfile.TemporaryDirectory(dir=WORK) as shots:
            subprocess.run(["weston-screenshooter"], cwd=shots, env=env, capture_output=True)
            pngs = glob.glob(os.path.join(shots, "*.png"))
            px = pngs and Shot(pngs[0])  # read whole: the folder goes
        return px and anaglyph(px, 0, 0, WIDTH, HEIGHT) and px.count(0, 0, 400, HEIGHT, face) > 10000

    check("on Wayland the window shows its panel and red and cyan crosses", wait_for(START, drawn))


report.scenarios(session, typed_values_and_the_mouse, defaults_and_groups,
                 the_picture_fills_the_window, keys_menus_and_boxes,
                 full_screen_and_keys_for_watching, the_menu_and_the_views,
                 idle_unseen_saved_and_closed, a_flood_of_requests, requests_in_their_order,
                 written_values, focus_and_what_a_screen_reader_hears,
                 larger_text_a_dark_palette_a_short_screen, random_clicks_and_keys,
                 no_usable_display, on_wayland)
report.finish()
