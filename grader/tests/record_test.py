#!/usr/bin/env python3
"""Recorded runs (grader/record.py, make record) and the two runs the grader records beside each
failing case it keeps.

  record_test.py BIN_DIR       BIN_DIR holds the suite's builds (<build>/bin)

- the suite's BstBed on its sample case: the inputs as the case holds them, the output the golden
  case expects, status 0, and a log whose marks and states stand at offsets within the output,
  in order, a state at every printed step;
- a module that crashes halfway: the signal, the output up to the crash, the log up to it;
- a build given as it is (--bin): recorded without a log;
- a grading of a wrong module: each kept case has its two recorded runs, named on the console,
  the suite's and the module's, whose outputs differ, and the printed step where they first
  differ (as the page finds it, its module run by node), with the two differing lines as the
  files hold them; without node, the report says to open the two files in the page.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
import reports  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
BIN = os.path.abspath(sys.argv[1])
SCRATCH = tempfile.mkdtemp(prefix="record_test.")
GOLDEN = os.path.join(TOP, "bst_bed", "tests", "golden", "sample_file")
problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)
    return condition


def grader(script, *arguments, env=None):
    done = subprocess.run([sys.executable, os.path.join(TOP, "grader", script),
                           "--reference", os.path.join(BIN, "BstBed"),
                           "--cache", os.path.join(SCRATCH, "cache"), *arguments],
                          capture_output=True, text=True, timeout=600,
                          env=dict(os.environ, **(env or {})))
    return done.returncode, done.stdout + done.stderr


def recorded(path):
    with open(path) as source:
        run = json.load(source)
    run["stdout"] = base64.b64decode(run["stdout"])
    return run


def log_lines(run):
    """(offset, kind) of every line of the log."""
    return [(int(line.split(" ")[0]), line.split(" ")[1]) for line in run["log"].splitlines()]


def crashing_module():
    """BstBed's tree module, crashing at its first removal from a tree that holds anything."""
    path = os.path.join(SCRATCH, "crash", "BST_Utility.cpp")
    os.makedirs(os.path.dirname(path))
    with open(os.path.join(TOP, "bst_bed", "BST_Utility.cpp")) as source:
        text = source.read()
    head = "bool removeItem(StateNodeType** rootPtr, StateNodeType* removed, StateNodeType key) {"
    if head not in text:
        sys.exit("record_test.py: the removal's first line is no longer in BST_Utility.cpp")
    with open(path, "w") as out:
        out.write(text.replace(head, head + "\n  if (*rootPtr != nullptr) *(volatile int*)0 = 1;"))
    return path


try:
    with open(os.path.join(GOLDEN, "expected_stdout"), "rb") as source:
        expected = source.read()

    # The suite's own build, observed.
    out = os.path.join(SCRATCH, "sample.json")
    status, console = grader("record.py", "BstBed", "sample_file", out)
    if expect(status == 0, f"recording the sample: status {status}\n{console}"):
        run = recorded(out)
        expect((run["format"], run["version"], run["build"]) ==
               ("testbed-recorded-run", 1, "reference"), f"the header: {run['format']} ...")
        expect(run["stdout"] == expected, "the recorded output is not the golden case's")
        expect(run["ended"] == {"status": 0}, f"ended: {run['ended']}")
        with open(os.path.join(GOLDEN, "input", "StateTempData.csv"), "rb") as source:
            expect(base64.b64decode(run["inputs"]["files"]["StateTempData.csv"]) == source.read(),
                   "the recorded input file is not the case's")
        lines = log_lines(run)
        offsets = [offset for offset, kind in lines if kind in ("mark", "state")]
        expect(offsets == sorted(offsets) and offsets and offsets[-1] <= len(expected),
               "the log's offsets are out of order or past the output")
        # A state report right after each removal's printed answer: its offset ends a line.
        states = [offset for offset, kind in lines if kind == "state"]
        expect(len(states) > 3 and all(expected[o - 1:o] == b"\n" for o in states if o),
               "a state report stands inside a printed line")
        expect(len(set(states)) > 3, "the states do not stand at different printed steps")

    # A module that crashes halfway.
    crash = crashing_module()
    out = os.path.join(SCRATCH, "crash.json")
    status, console = grader("record.py", "--module", crash, "BstBed", "sample_file", out)
    if expect(status == 0, f"recording a crash: status {status}\n{console}"):
        run = recorded(out)
        expect(run["ended"] == {"signal": 11} and run["build"] == "module",
               f"a crash: ended {run['ended']}, build {run['build']}")
        expect(0 < len(run["stdout"]) < len(expected) and expected.startswith(run["stdout"]),
               "a crash's output is not the reference's up to the crash")
        lines = log_lines(run)
        expect(any(kind == "state" for _, kind in lines) and
               max(offset for offset, _ in lines) <= len(run["stdout"]),
               "a crash's log does not reach the crash")

    # A build as it is: no log.
    out = os.path.join(SCRATCH, "bin.json")
    status, console = grader("record.py", "--bin", os.path.join(BIN, "BstBed"), "BstBed",
                             "sample_file", out)
    if expect(status == 0, f"recording a build: status {status}\n{console}"):
        run = recorded(out)
        expect(run["log"] == "" and run["build"] == "submitted" and run["stdout"] == expected,
               "a build recorded as it is")

    # A grading keeps both runs of each failing case.
    kept = os.path.join(SCRATCH, "kept")
    status, console = grader("check.py", "--module", crash, "--random", "3", "--shrink", "1",
                             "--failures", kept, "BstBed", "sample_file")
    pairs = re.findall(r"^      recorded runs: (\S+) and (\S+)$", console, re.M)
    expect(status == 1 and len(pairs) == 3, f"a grading: status {status}, {len(pairs)} pairs\n"
           + console[-1500:])
    for reference, submitted in pairs:
        first, second = recorded(reference), recorded(submitted)
        expect((first["build"], second["build"]) == ("reference", "module") and
               first["stdout"] != second["stdout"] and first["inputs"] == second["inputs"],
               f"the pair {reference} and {submitted}")
        expect(os.path.dirname(reference) == os.path.join(kept, "BstBed"),
               f"{reference} is not beside its case")
    # Each pair's first difference, the step and the lines as the two files hold them.
    found = re.findall(r"^      recorded runs: (\S+) and (\S+)\n"
                       r"      first difference: printed step (\d+) of (\d+) \(left the reference "
                       r"run, right the submitted\); to see it, open both files at once in the "
                       r"page \(\"Open recorded run\"\) and press \"First difference\"\n"
                       r"((?:        .*\n)*)", console, re.M)
    expect(len(found) == len(pairs) or not shutil.which("node"),
           f"{len(found)} first differences for {len(pairs)} pairs:\n{console[-1500:]}")
    for reference, submitted, step, steps, named in found:
        expect(1 <= int(step) <= int(steps), f"printed step {step} of {steps}")
        for label, number, text in re.findall(r"^        (reference|submitted), line (\d+): (.*)$",
                                              named, re.M):
            output = recorded(reference if label == "reference" else submitted)["stdout"]
            lines = reports.visible_lines(output)
            expect(lines[int(number) - 1] == text if int(number) <= len(lines) else
                   text == "(the output ends before it)" and int(number) == len(lines) + 1,
                   f"{label} line {number} is shown as {text!r}")
        expect(re.search(r"^        (reference|submitted)[:,] |^        structures: ", named, re.M),
               f"the first difference names neither a line nor the structures:\n{named}")
    # Without node, the report sends the reader to the page.
    status, console = grader("check.py", "--module", crash, "--random", "1", "--shrink", "0",
                             "--failures", os.path.join(SCRATCH, "kept_without_node"), "BstBed",
                             "sample_file", env={"TESTBED_NODE": os.path.join(SCRATCH, "no-node")})
    expect(status == 1 and "      first difference: node is not installed here: open both files at "
           'once in the page ("Open recorded run") and press "First difference"' in console,
           f"a grading without node:\n{console[-1500:]}")
finally:
    shutil.rmtree(SCRATCH, ignore_errors=True)

for problem in problems:
    print("FAILED:", problem)
print("runs recorded whole" if not problems else f"{len(problems)} problem(s)")
sys.exit(1 if problems else 0)
