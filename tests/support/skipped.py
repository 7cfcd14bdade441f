#!/usr/bin/python3
"""Run by ctest after the tests (CTestCustom.cmake): prints why each skipped
test skipped, which ctest keeps to its log. The reasons are the lines the
Python tests leave in FOLDER and the skip messages of GoogleTest's reports
there; the folder goes, ready for the next run.
    skipped.py FOLDER"""

import glob, os, shutil, sys, xml.etree.ElementTree as ElementTree

for path in sorted(glob.glob(os.path.join(sys.argv[1], "*"))):
    try:
        if not path.endswith(".xml"):
            print(open(path).read().strip())
            continue
        for case in ElementTree.parse(path).iter("testcase"):
            for skipped in case.iter("skipped"):  # its message: "FILE:LINE\nREASON"
                where, _, why = (skipped.get("message") or "").partition("\n")
                print(f"{case.get('classname')}.{case.get('name')}: SKIPPED: {why or where}")
    except (OSError, ElementTree.ParseError) as why:
        print(f"skipped.py: {path} unreadable: {why}")
shutil.rmtree(sys.argv[1], ignore_errors=True)
