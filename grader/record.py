#!/usr/bin/env python3
"""Recorded runs: one file that holds a run's inputs (files, typed answers, arguments,
environment), its standard output, how it ended (exit status or signal), the files it left, and
its observation log (the marks and state reports), so that the page, or any other tool, can show
the run again. The format is docs/ARCHITECTURE.md's "Recorded runs".

  record.py [--module FILE...|--bin EXECUTABLE] [--trusted] PROGRAM CASE OUT     (make record)

CASE is a golden case's name or a case folder. With --module, the program is compiled again
(sandboxed) from the suite's sources with the given files in place of its modules; with neither
--module nor --bin, the suite's own modules. Either way it is compiled with the observation marks
recorded, so the log holds a state report at every printed step. A --bin build is recorded as it
is: its log is empty unless it records marks itself. Every run is sandboxed (sandbox.py).
"""

import argparse
import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cases  # noqa: E402
import module_build  # noqa: E402
import reports  # noqa: E402
import sandbox  # noqa: E402

FORMAT = "testbed-recorded-run"
VERSION = 1
LOG = ".observe.log"  # where the recorder writes its log, in the run's own folder
# The page's module that finds where two recorded runs first part, run by node.
FIRST_DIFFERENCE = os.path.join(cases.TOP, "grader", "first_difference.js")
OPEN_IN_PAGE = ('open both files at once in the page ("Open recorded run") and press '
                '"First difference"')


def _encoded(data):
    return base64.b64encode(data).decode("ascii")


def _files(files):
    """Path to base64 bytes, or None for a folder (its path without the final slash)."""
    shown = {}
    for path, content in sorted(files.items()):
        if content is None or path.endswith("/"):
            shown[path.rstrip("/")] = None
        elif isinstance(content, bytes):
            shown[path] = _encoded(content)
        elif isinstance(content, list):
            shown[path] = _encoded(b"".join(content))
    return shown


def record(runner, executable, case, program, build):
    """Runs executable on case (standard output to a file, so the log's offsets are known) and
    answers the recorded run as a dict; build says which build it is (a short text)."""
    env = dict(case["env"])
    env["TESTBED_OBSERVE_LOG"] = LOG
    result = runner.run(executable, dict(case, env=env), "file")
    files = dict(result["files"])
    log = files.pop(LOG, None)
    status = result["status"]
    return {
        "format": FORMAT,
        "version": VERSION,
        "program": program,
        "build": build,
        "case": case.get("name") or case.get("family") or "",
        "inputs": {"files": _files(case["files"]), "stdin": _encoded(b"".join(case["stdin"])),
                   "args": list(case["args"]), "env": dict(case["env"])},
        "stdout": _encoded(result["stdout"]),
        "ended": ({"signal": -status} if status is not None and status < 0 else
                  {"status": status}),
        "limits": list(result["limits"]),
        "files": _files(files),
        "log": log.decode("latin-1") if isinstance(log, bytes) else "",
    }


def write(path, recorded):
    """The recorded run as JSON, written under a temporary name and renamed."""
    reports.replace_file(path, (json.dumps(recorded, indent=1) + "\n").encode("ascii"))


class ObservedBuilds:
    """The observed builds of one grading, compiled once each on first use: the suite's own
    (the reference) and, for a module grading, the learner's."""

    def __init__(self, options, scratch, runner):
        self.options, self.scratch, self.runner = options, scratch, runner
        self.lock = threading.Lock()
        self.made = {}

    def build(self, replaced):
        key = tuple(sorted(replaced.items()))
        with self.lock:
            if key not in self.made:
                self.made[key] = self._compile(replaced, len(self.made))
            return self.made[key]

    def _compile(self, replaced, number):
        """The program compiled with the marks recorded; None (and why) when it cannot be."""
        options = self.options
        try:
            build = module_build.read_reference_build(options.reference, options.program,
                                                      observed=True)
        except module_build.ModuleError as reason:
            return None, str(reason)
        # The suite's own observed build is kept in the cache, by the hash of all it is made of.
        kept = None
        if not replaced:
            digest = hashlib.sha256(json.dumps(build, sort_keys=True).encode())
            for path, data in sorted(module_build.sandbox_files(build, {}).items()):
                digest.update(path.encode() + b"\0" + (data or b""))
            kept = os.path.join(options.cache, "observed",
                                f"{options.program}-{digest.hexdigest()[:24]}")
            if os.access(kept, os.X_OK):
                return kept, None
        try:
            code, errors = module_build.compile_program(self.runner, options.cache, build,
                                                        options.program, replaced)
        except module_build.ModuleError as reason:
            return None, str(reason)
        if errors:
            return None, "; ".join(errors)
        path = module_build.save_executable(
            code, os.path.join(self.scratch, f"{options.program}.observed{number}"))
        if kept:
            try:
                os.makedirs(os.path.dirname(kept), exist_ok=True)
                shutil.copy2(path, kept + ".partial")
                os.replace(kept + ".partial", kept)
            except OSError:
                pass  # a cache that cannot be written: compiled again next time
        return path, None


def record_pair(observed, runner, case, folder, replaced, submitted):
    """Both runs of a kept failing case, recorded beside its folder: FOLDER.reference.json (the
    suite's observed build) and FOLDER.submitted.json (the learner's module observed, or the
    submitted build as it is). Answers the two paths, or a reason when none could be made."""
    options = observed.options
    paths = []
    for label, (executable, reason) in (
            ("reference", observed.build({})),
            ("submitted", observed.build(replaced) if replaced else (submitted, None))):
        if executable is None:
            return f"no recorded runs: {reason}"
        path = f"{folder}.{label}.json"
        write(path, record(runner, executable, case, options.program,
                           label if label == "reference" or not replaced else "module"))
        paths.append(path)
    return paths


def first_difference(paths, labels=("reference", "submitted")):
    """Where the two recorded runs first part, for the report: the printed step, as the page finds
    it (its own module, web/site/first_difference.js, run by node: grader/first_difference.js),
    and the two differing lines, shown escaped, and the structures' difference. Without node (or
    TESTBED_NODE naming none), the lines say to open the two files in the page."""
    node = shutil.which(os.environ.get("TESTBED_NODE", "node"))
    if not node:
        return [f"      first difference: node is not installed here: {OPEN_IN_PAGE}"]
    try:
        done = subprocess.run([node, FIRST_DIFFERENCE, *paths], capture_output=True, timeout=120,
                              env={"PATH": os.environ.get("PATH", ""), "LANG": "C"})
        found = json.loads(done.stdout)
    except (OSError, subprocess.TimeoutExpired, ValueError) as reason:
        return [f"      first difference: not found here ({type(reason).__name__}): "
                + OPEN_IN_PAGE]
    if not isinstance(found, dict) or "error" in found:
        why = found.get("error") if isinstance(found, dict) else "no answer"
        return [f"      first difference: not found here ({reports.visible_text(str(why))}): "
                + OPEN_IN_PAGE]
    if found.get("same"):
        return ["      first difference: none: the two runs print the same lines and report "
                "the same structures"]
    steps = found.get("steps", [0, 0])
    lines = [f"      first difference: printed step {found['step']} of {max(steps)} "
             f"(left the {labels[0]} run, right the {labels[1]}); to see it, {OPEN_IN_PAGE}"]
    for label, path, number in zip(labels, paths, found.get("lines") or []):
        if number is None:
            lines.append(f"        {label}: its printed step {found['step']} has no line there")
            continue
        with open(path, encoding="ascii") as source:
            output = base64.b64decode(json.load(source)["stdout"])
        whole = reports.visible_lines(output)
        shown = whole[number - 1] if number <= len(whole) else "(the output ends before it)"
        lines.append(f"        {label}, line {number}: {shown}")
    if found.get("structure"):
        lines.append("        structures: " + reports.visible_text(found["structure"]))
    if found.get("ended"):
        lines.append("        ends: " + reports.visible_text(found["ended"]))
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(prog="record.py", description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("case", help="a golden case's name or a case folder")
    parser.add_argument("out", help="the recorded run's file")
    parser.add_argument("--module", action="append", default=[])
    parser.add_argument("--bin", help="a build to record as it is")
    parser.add_argument("--reference", help="the suite's build (default build/bin/PROGRAM)")
    parser.add_argument("--cache", default=os.path.join(cases.TOP, "build", "grader-cache"))
    parser.add_argument("--trusted", action="store_true")
    options = parser.parse_args(argv)
    if options.module and options.bin:
        parser.error("--module or --bin, not both")
    options.reference = os.path.abspath(options.reference or os.path.join(
        cases.TOP, "build", "bin", options.program))
    folder = cases.case_folder(options.program, options.case)
    if not os.path.isdir(folder):
        print(f"record.py: no case folder {folder}", file=sys.stderr)
        return 2
    case = cases.load_golden(folder)
    runner = sandbox.make_runner(options.cache, sandbox.Limits(), options.trusted, "record.py")
    scratch = sandbox.scratch_folder()
    try:
        if options.bin:
            executable, label = os.path.abspath(options.bin), "submitted"
        else:
            try:
                build = module_build.read_reference_build(options.reference, options.program,
                                                          observed=True)
                replaced = module_build.plan(build, options.program, options.module)
            except module_build.ModuleError as reason:
                print(f"record.py: {reason}", file=sys.stderr)
                return 2
            executable, reason = ObservedBuilds(options, scratch, runner).build(replaced)
            if executable is None:
                print(f"record.py: {options.program} did not compile: {reason}", file=sys.stderr)
                return 1
            label = "module" if replaced else "reference"
        recorded = record(runner, executable, case, options.program, label)
        write(options.out, recorded)
        ended = recorded["ended"]
        print(f"recorded {options.program} on {case['name']} ({label} build, "
              + (f"signal {ended['signal']}" if "signal" in ended else f"status {ended['status']}")
              + f", {recorded['log'].count(chr(10))} log lines): {options.out}")
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
