#!/usr/bin/env python3
"""Grades every build in a folder as make check grades one: one entry per submission, either an
executable file or a folder holding the build (a file named after the program, or its only
executable file), or else a learner's modules: a source file named after one of the program's
modules (BST_Utility.cpp), or a folder holding such files, graded as make check MODULE=... grades
them. The reference's results are made once and kept (build/grader-cache), so the
suite's own build runs once per case for the whole class.

  check_class.py [OPTIONS] PROGRAM SUBMISSIONS          (make check-class)

Writes, in OUT (default check-class/PROGRAM/): SUBMISSION.json (the autograder results file),
SUBMISSION.log (what make check printed) and summary.csv (submission, score, golden passed,
generated passed, the first failure's one-line reason). Prints one progress line per build.
"""

import argparse
import csv
import json
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases  # noqa: E402
import module_build  # noqa: E402
import reports  # noqa: E402
import sandbox  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
# make check's options that check_class.py hands on to each grading as they are.
FORWARDED = ["--cache", "--time-limit", "--memory-limit", "--process-limit", "--cpu-limit",
             "--file-size-limit", "--folder-limit", "--output-cap", "--folder-entries",
             "--max-timeouts"]


def module_names(program):
    """The names of the program's modules a learner may hand in (none without a build file)."""
    try:
        build = module_build.read_reference_build(os.path.join(cases.TOP, "build", "bin", program),
                                                  program)
    except module_build.ModuleError:
        return set()
    return {os.path.basename(path) for path in module_build.replaceable(build, program)}


def find_modules(entry, names):
    """The files of one submission named after the program's modules (none: an empty list)."""
    if os.path.isfile(entry):
        return [entry] if os.path.basename(entry) in names else []
    found = {}
    for root, _, files in sorted(os.walk(entry)):
        for name in sorted(files):
            if name in names and name not in found:
                found[name] = os.path.join(root, name)
    return [found[name] for name in sorted(found)]


def find_build(entry, program):
    """The executable of one submission, or None: the entry itself, a file named after the
    program inside it, or the only executable file inside it."""
    if os.path.isfile(entry):
        return entry if os.access(entry, os.X_OK) else None
    found = []
    for root, _, names in os.walk(entry):
        for name in sorted(names):
            path = os.path.join(root, name)
            if os.path.isfile(path) and os.access(path, os.X_OK):
                if name == program:
                    return path
                found.append(path)
    return found[0] if len(found) == 1 else None


def grade(options, name, build, extra):
    """Runs make check's grader on one build (a path, or a list of module files); answers its
    summary (or why it has none)."""
    results = os.path.join(options.out, f"{name}.json")
    summary = os.path.join(options.out, f"{name}.summary.json")
    log = os.path.join(options.out, f"{name}.log")
    command = [sys.executable, os.path.join(HERE, "check.py"), "--random", str(options.random),
               "--seed", str(options.seed), "--jobs", str(options.jobs),
               "--shrink", str(options.shrink),
               "--results-json", results, "--summary", summary,
               "--failures", os.path.join(options.out, "failures", name)] + extra
    if isinstance(build, list):
        command += [word for module in build for word in ("--module", module)]
        command += [options.program]
    else:
        command += [options.program, build]
    with open(log, "wb") as out:
        done = subprocess.run(command, stdout=out, stderr=subprocess.STDOUT)
    try:
        with open(summary, encoding="utf-8") as kept:
            found = json.load(kept)
        os.remove(summary)
        return found
    except (OSError, ValueError):
        with open(log, "rb") as out:
            said = reports.visible(out.read()).strip().split("\n")[-1:]
        return {"score": 0.0, "max_score": 0.0, "golden_passed": 0, "golden_total": 0,
                "generated_passed": 0, "generated_total": 0,
                "first_failure": f"not graded (status {done.returncode}): " + " ".join(said)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("submissions")
    parser.add_argument("--random", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=sandbox.cores())
    parser.add_argument("--out", help="where the results go (default check-class/PROGRAM)")
    parser.add_argument("--shrink", type=int, default=0,
                        help="failing cases to shrink for each build (default 0: none)")
    for name in FORWARDED:
        parser.add_argument(name, help="as make check's (tools/check_program.sh)")
    parser.add_argument("--trusted", action="store_true", help="as make check's")
    options = parser.parse_args()
    extra = ["--trusted"] if options.trusted else []
    for name in FORWARDED:
        value = getattr(options, name[2:].replace("-", "_"))
        if value is not None:
            extra += [name, value]
    options.out = options.out or os.path.join("check-class", options.program)
    if not os.path.isdir(options.submissions):
        parser.error(f"{options.submissions} is not a folder")
    os.makedirs(options.out, exist_ok=True)
    entries = sorted(os.listdir(options.submissions))
    names = module_names(options.program)
    rows, started = [], time.monotonic()
    for number, name in enumerate(entries, 1):
        entry = os.path.join(options.submissions, name)
        build = find_build(entry, options.program)
        modules = [os.path.abspath(path) for path in find_modules(entry, names)]
        shown = reports.visible_text(name)
        if build is None and not modules:
            summary = {"score": 0.0, "max_score": 0.0, "golden_passed": 0, "golden_total": 0,
                       "generated_passed": 0, "generated_total": 0,
                       "first_failure": "no executable build and no module of "
                                        f"{options.program} found"}
        else:
            summary = grade(options, name, os.path.abspath(build) if build else modules, extra)
        share = summary["score"] / summary["max_score"] if summary["max_score"] else 0.0
        rows.append([shown, f"{share:.4f}", f"{summary['golden_passed']}/{summary['golden_total']}",
                     f"{summary['generated_passed']}/{summary['generated_total']}",
                     summary["first_failure"]])
        print(f"[{number}/{len(entries)}] {shown}: {share:.1%} "
              f"({time.monotonic() - started:.0f} s)", flush=True)
    reports.write_csv(os.path.join(options.out, "summary.csv"),
                      [["submission", "score", "golden passed", "generated passed",
                        "first failure"]] + rows)
    print(f"{len(entries)} builds graded in {time.monotonic() - started:.0f} s: "
          f"{os.path.join(options.out, 'summary.csv')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
