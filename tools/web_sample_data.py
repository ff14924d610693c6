#!/usr/bin/env python3
"""Writes the sample data folder as one JavaScript file, so the page has it without fetching.

    web_sample_data.py DATA_DIR > sample-data.js
"""
import json
import os
import sys


def main():
    root = sys.argv[1]
    files = {}
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, "rb") as handle:
                files[rel] = handle.read().decode("latin-1")
    print("// Generated from data/ by tools/web_sample_data.py.")
    print("export const SAMPLE_DATA = " + json.dumps(files, sort_keys=True, indent=1) + ";")


if __name__ == "__main__":
    main()
