"""What the session tests, the whole-program benchmark and the screenshot
script share: an X server, the buses, a window manager, the program's window
and its controls on the accessibility bus, screenshots, bounded waits, CPU
time, and skips that say why."""

import atexit, importlib.util, os, re, shutil, socket, subprocess, sys, tempfile, time, traceback

# How long a wait may take, by what it waits for, with room for a 2-core
# machine under full load: a program's start until its controls are on the
# accessibility bus, the window manager's act on a window (maximise, minimise,
# map), and a program's answer to one input.
START, MANAGE, ANSWER = 60, 30, 20


class Failed(Exception):
    """A step that cannot go on; the message says what was seen."""


class Report:
    """PASS and FAIL lines under one name. A failed check or step adds what
    `seen` (when set) describes. finish() ends with status 1 when one failed."""

    def __init__(self, name):
        self.name, self.failures, self.seen = name, [], None

    def saw(self):
        try:
            return f" (seen: {self.seen()})" if self.seen else ""
        except Exception as why:  # the state went away while it was read
            return f" (nothing more seen: {why})"

    def check(self, what, ok):
        print(f"{self.name}: {'PASS' if ok else 'FAIL'}: {what}{'' if ok else self.saw()}", flush=True)
        if not ok:
            self.failures.append(what)

    def need(self, ok, what):
        if not ok:
            raise Failed(f"not so: {what}")

    def scenarios(self, session, *scenarios):
        """Each scenario on its own: one that cannot go on fails alone, and
        what it started ends with it."""
        for scenario in scenarios:
            print(f"{self.name}: -- {scenario.__name__.replace('_', ' ')}", flush=True)
            started = len(session.procs)
            try:
                scenario()
            except Exception as why:
                said = f"{why}{self.saw()}" if isinstance(why, Failed) else traceback.format_exc()
                print(f"{self.name}: FAIL: {said}; the scenario cannot go on", flush=True)
                self.failures.append(scenario.__name__)
            finally:
                self.seen = None
                session.end(started)

    def finish(self):
        failed = len(self.failures)
        print(f"{self.name}: {failed} checks failed" if failed else f"{self.name}: passed")
        sys.exit(1 if failed else 0)


def wait_for(seconds, condition):
    """Polls the condition for at most `seconds`; its last value. A condition
    that fails (a control not found yet) counts as not yet met."""
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Failed:
            value = None
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def run(*args, env=None, text=True):
    """A tool, given ANSWER seconds; status 124 when it takes longer."""
    try:
        return subprocess.run(list(map(str, args)), env=env, capture_output=True, text=text,
                              timeout=ANSWER)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, 124, "" if text else b"", f"no answer in {ANSWER} s")


def out(*args, env=None):
    """What a tool prints, stripped; nothing when it fails."""
    return run(*args, env=env).stdout.strip()


def xdo(*args, env=None):
    """xdotool, checked: a call that fails raises with xdotool's own words."""
    done = run("xdotool", *args, env=env)
    if done.returncode != 0:
        raise Failed(f"xdotool {' '.join(map(str, args))}: {done.stderr.strip() or done.returncode}")
    return done.stdout.strip()


def window(title, env=None, pid=None):
    """The X id of a visible top-level called `title` (of process `pid`), or None."""
    found = out("xdotool", "search", "--all", "--onlyvisible", *(["--pid", pid] if pid else []),
                "--name", f"^{title}$", env=env).split()
    return found[0] if found else None


def prop(win, name, env=None):
    """What xprop says of a property of an X window; nothing without a window."""
    return out("xprop", "-id", win, name, env=env) if win else ""


def geometry(win, env=None):
    """Where an X window is on the screen and its size: x, y, width, height.
    Not asked without a window: xwininfo would wait for a click on one."""
    info = dict(line.strip().split(": ", 1) for line in out("xwininfo", "-id", win, env=env)
                .split("\n") if ": " in line) if win else {}
    if "Width" not in info:
        raise Failed(f"no X window {win}")
    return tuple(int(info[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                        "Height"))


class Shot:
    """A picture as RGB pixels: the X screen (of `env`'s display) or a file."""

    def __init__(self, file=None, env=None):
        args = ["convert", file] if file else ["import", "-window", "root"]
        raw = run(*args, "-depth", "8", "ppm:-", env=env, text=False).stdout
        head = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", raw)
        if not head:
            raise Failed(f"no picture from {' '.join(args)}")
        self.width, self.height, self.raw = int(head[1]), int(head[2]), raw[head.end():]

    def __call__(self, x, y):
        return tuple(self.raw[(y * self.width + x) * 3:(y * self.width + x) * 3 + 3])

    def area(self, x, y, w, h):
        """The bytes of a rectangle, row by row."""
        return b"".join(self.raw[((y + j) * self.width + x) * 3:((y + j) * self.width + x + w) * 3]
                        for j in range(h))

    def count(self, x, y, w, h, colour):
        a, c = self.area(x, y, w, h), bytes(colour)
        return sum(a[i:i + 3] == c for i in range(0, len(a), 3))


def accessible(pid, name=None, role=None):
    """The program of process `pid` as the accessibility bus shows it, read
    afresh; given a name, its control so called (not a label, unless the role
    says so). None while it is not there."""
    import pyatspi
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                app.clear_cache()  # every read asks the program
                return app if name is None else pyatspi.findDescendant(
                    app, lambda a: a.name == name and (a.getRoleName() == role if role
                                                       else a.getRoleName() != "label"))
    except Exception:  # the tree changes under us while it is read
        pass
    return None


_thread_ns = {}  # (process, thread): its CPU time when last read


def cpu_seconds(pid):
    """Seconds on a CPU so far, all threads, to the nanosecond. A thread that
    has ended (or ends while it is read) counts with its time when last read."""
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                _thread_ns[pid, task] = int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return sum(ns for (p, _), ns in _thread_ns.items() if p == pid) / 1e9


def missing(needs):
    """What of `needs` ({purpose of scripts/setup.sh: tools}) is not installed,
    and the purpose that installs it; empty when nothing is missing."""
    def there(tool):  # a program, or the Python module python3-pyatspi
        return importlib.util.find_spec("pyatspi") if tool == "python3-pyatspi" else shutil.which(tool)

    absent = {purpose: [t for t in tools if not there(t)] for purpose, tools in needs.items()}
    return "; ".join(f"{', '.join(a)} missing (scripts/setup.sh {purpose} installs "
                     f"{'it' if len(a) == 1 else 'them'})" for purpose, a in absent.items() if a)


def skip(name, why, end=True):
    """Says why a test (or a part) is skipped, here and in the folder where
    ctest collects the reasons; ends with 77 (skipped) unless told not to."""
    print(f"{name}: SKIPPED: {why}", flush=True)
    if os.environ.get("KALEIDRA_SKIPS"):
        os.makedirs(os.environ["KALEIDRA_SKIPS"], exist_ok=True)
        with open(os.path.join(os.environ["KALEIDRA_SKIPS"], f"{name}.txt"), "a") as f:
            print(f"{name}: SKIPPED: {why}", file=f)
    if end:
        sys.exit(77)


def begin(name, needs, width, height, buses=True):
    """A report under `name` and a session with its X server and (unless told
    not to) its buses, in this process's environment too, where pyatspi looks;
    skipped, saying why, when a tool is missing or no X server starts."""
    why = missing(needs)
    if why:
        skip(name, why)
    report, session = Report(name), Session()
    atexit.register(session.close)
    try:
        session.x_server(width, height)
    except Failed as why:
        skip(name, why)
    if buses:
        session.buses()
        os.environ.clear()
        os.environ.update(session.env)
    return report, session


class Session:
    """Processes started for a session, ended politely (so that an X server
    takes its socket with it) when it closes."""

    def __init__(self):
        self.work = tempfile.mkdtemp()  # the user's alone, as a runtime folder must be
        self.procs, self.pipes = [], []
        self.env = {k: v for k, v in os.environ.items() if k not in (
            "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY", "XAUTHORITY", "DISPLAY")}
        self.env["XDG_RUNTIME_DIR"] = self.work

    def start(self, args, env=None, **kw):
        p = subprocess.Popen(args, env=env or self.env,
                             **{"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, **kw})
        self.procs.append(p)
        return p

    def x_server(self, width, height):
        """Xvfb on a display of its own choosing; it keeps running between
        clients (-noreset), so that none connects while it resets."""
        r, w = os.pipe()
        self.start(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{width}x{height}x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=[w])
        os.close(w)
        display = os.read(r, 32).decode().strip()
        self.pipes.append(r)  # open while Xvfb runs: it may write again, and dies of a closed pipe
        if not display:
            raise Failed("no X server can start here (Xvfb failed)")

        def answers():
            with socket.socket(socket.AF_UNIX) as s:
                return s.connect_ex(f"/tmp/.X11-unix/X{display}") == 0

        if not wait_for(START, answers):
            raise Failed(f"Xvfb named display :{display} but takes no connection there")
        self.env["DISPLAY"] = ":" + display

    def buses(self):
        """A session bus and the accessibility bus on it."""
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address"],
                         stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

    def window_manager(self):
        """openbox, once it has said it manages the screen."""
        log = open(os.path.join(self.work, "openbox.log"), "w+")
        wm = self.start(["openbox"], stdout=log, stderr=log)
        sign = lambda: out("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", env=self.env)  # noqa: E731
        if not wait_for(START, lambda: wm.poll() is not None or "window id" in sign()) \
                or wm.poll() is not None:
            log.seek(0)
            raise Failed(f"openbox gave no sign of life in {START} s (status {wm.poll()}, "
                         f"root says {sign()!r}, openbox said {log.read().strip()!r})")

    def end(self, since=0):
        """Ends the processes started after the first `since`, politely first."""
        ending, self.procs = self.procs[since:], self.procs[:since]
        for p in reversed(ending):
            p.terminate()
        for p in ending:
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def close(self):
        self.end()
        for r in self.pipes:
            os.close(r)
        self.pipes = []
        shutil.rmtree(self.work, ignore_errors=True)
