#!/usr/bin/python3
"""Saves what a person sees, for a person to look at: the program in Xvfb
(1600 x 1000) under openbox, maximised; with --info, with the info box open.
    scripts/screenshot.py PROGRAM FILE.png [--info]
(scripts/setup.sh session installs the tools.)"""

import os, subprocess, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))
from session import ANSWER, START, Failed, Session, accessible, wait_for, window  # noqa: E402

program, out = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
session = Session()
try:
    session.x_server(1600, 1000)
    session.buses()
    session.window_manager()
    os.environ.update(session.env)
    app = session.start([program], env={**session.env, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    if not wait_for(START, lambda: window("Kaleidra", pid=app.pid)):
        raise Failed(f"the window did not appear in {START} s")
    if "--info" in sys.argv:
        button = wait_for(START, lambda: accessible(app.pid, "Info"))
        if not button:
            raise Failed("no Info button through AT-SPI")
        button.queryAction().doAction(0)
        if not wait_for(ANSWER, lambda: window("Info")):
            raise Failed("the info box did not open")
    time.sleep(1)  # a few frames drawn
    subprocess.run(["import", "-window", "root", out], check=True)
    print(f"screenshot: {out}")
except Failed as why:
    sys.exit(f"screenshot: {why}")
finally:
    session.close()
