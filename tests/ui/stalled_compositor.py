#!/usr/bin/python3
"""The real program against Wayland compositors that never finish their
answer: silent, flooding with announcements, sending garbage. With an X
server (Xvfb) the window opens within 5 s; standard error says why, also
without one. Exit 77 (skipped), saying why, without Xvfb or xdotool.
    stalled_compositor.py PROGRAM"""

import contextlib, os, random, socket, struct, sys, threading, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from session import begin, wait_for, window  # noqa: E402

# What each sends, endlessly: the registry (the client's object 2) announcing an output.
STREAMS = {"silent": b"", "flood": struct.pack("<IIII12sI", 2, 32 << 16, 1, 10, b"wl_output", 4)
           * 128, "garbage": random.Random(8).randbytes(4096)}


def stream(server, data):
    peer = server.accept()[0]
    with contextlib.suppress(OSError):  # until the program hangs up
        while peer.send(data):
            pass


report, session = begin("stalled_compositor", {"test": ["Xvfb", "xdotool"]}, 640, 480, buses=False)
x = session.env["DISPLAY"]
no_x = next(f":{n}" for n in range(900, 999) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
runs = []
for kind, display in [("silent", x), ("flood", x), ("garbage", x), ("silent", no_x)]:
    name = f"wayland-{len(runs)}"
    server = socket.socket(socket.AF_UNIX)
    server.bind(os.path.join(session.work, name))
    server.listen()  # the silent one leaves the connection in its backlog
    if STREAMS[kind]:
        threading.Thread(target=stream, args=(server, STREAMS[kind]), daemon=True).start()
    log = os.path.join(session.work, name + ".log")
    app = session.start([sys.argv[1]], env={**session.env, "DISPLAY": display,
                                            "WAYLAND_DISPLAY": name}, stderr=open(log, "w"))
    runs.append((kind, display, server, log, app, time.monotonic() + 5))
for kind, display, _, log, app, end in runs:
    said = "Kaleidra nimmt X11." if display == x else "kein X-Server antwortet"
    opened = lambda: display != x or window("Kaleidra", session.env, app.pid)  # noqa: E731
    report.check(f"{kind} compositor, X server {display}: \"{said}\""
                 + (", a window within 5 s" if display == x else ""),
                 wait_for(max(0, end - time.monotonic()), lambda: said in open(log).read()
                          and opened()))
    print(open(log).read().strip())
report.finish()
