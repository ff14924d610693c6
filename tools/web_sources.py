#!/usr/bin/env python3
"""Writes the C++ sources the browser build compiles as one JavaScript file, so the page shows the
very lines each observation mark names (a mark's file is "folder/Name.cpp").

    web_sources.py REPO_ROOT > sources.js

Takes every .h and .cpp of the program folders that tools/programs.tsv names, and of list_layer/
(compiled into both list programs), but the state reports and the Explore drivers
(<Program>_States.cpp, <Program>_Explore.cpp and .h), which hold no mark.
"""
import json
import os
import sys

import programs_table

# The sources of a program folder that hold no mark: its state reports and its Explore driver.
NOT_SHOWN = ("_States.cpp", "_Explore.cpp", "_Explore.h")


def program_folders(root):
    folders = []
    table = os.path.join(root, "tools", "programs.tsv")
    for program in programs_table.read_programs(table).values():
        if program["folder"] not in folders:
            folders.append(program["folder"])
    return folders + ["list_layer"]


def main():
    root = sys.argv[1]
    sources = {}
    for folder in program_folders(root):
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if name.endswith((".h", ".cpp")) and not name.endswith(NOT_SHOWN):
                with open(os.path.join(root, folder, name), "rb") as handle:
                    sources[folder + "/" + name] = handle.read().decode("utf-8", "replace")
    print("// Generated from the C++ sources by tools/web_sources.py.")
    print("export const SOURCES = " + json.dumps(sources, sort_keys=True, indent=1) + ";")


if __name__ == "__main__":
    main()
