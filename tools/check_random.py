#!/usr/bin/env python3
"""Runs generated cases through the suite's own build of a program (the reference) and another
build of it, shrinks every case on which they differ, and writes the reports autograders read.

  check_random.py PROGRAM EXECUTABLE --reference REF --random N [--seed S] [options]
  check_random.py PROGRAM EXECUTABLE --probe

Case i of seed S is the same on every machine (case_generators.py). Each run has a folder of its
own, a time limit and a cap on what it writes; standard output, the exit status and the files the
run leaves behind are compared byte for byte, and a time-out, a signal or a run past the cap
fails. A failing case is shrunk (records dropped, names and numbers simplified, typed answers and
arguments dropped) while it fails in the same way, printed whole, and kept as a golden-case folder
that tools/run_golden_case.sh replays. One line per failing case, "N passed, M failed" last.

--probe runs EXECUTABLE on the sample data and stops with status 3 when it is a build of another
of the suite's programs: it prints that program's title (or, for programs that share a title,
exactly what that program's build prints). --golden-results names the file where check_program.sh
listed its golden cases (status, name, seconds, report file), for the reports.
"""

import argparse
import copy
import json
import os
import re
import resource
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from datetime import datetime, timezone

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import case_generators  # noqa: E402

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_programs():
    """The first line of each program in tools/programs.tsv: folder, arguments, inputs, answers."""
    programs = {}
    with open(os.path.join(TOP, "tools", "programs.tsv"), encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            name, folder, arguments, inputs, answers = line.rstrip("\n").split("\t")[:5]
            if name not in programs:
                programs[name] = {
                    "folder": folder,
                    "args": [] if arguments == "-" else arguments.split(),
                    "inputs": [] if inputs == "-" else inputs.split(","),
                    "answers": None if answers == "-" else answers,
                }
    return programs


# --- Showing bytes ------------------------------------------------------------------------------

def visible(line):
    """A line as cat -vet shows it: ^I a tab, ^M a carriage return, M- a high byte."""
    out = []
    for byte in line:
        if byte >= 128:
            out.append("M-")
            byte -= 128
        if byte == 9:
            out.append("^I")
        elif byte < 32:
            out.append("^" + chr(byte + 64))
        elif byte == 127:
            out.append("^?")
        else:
            out.append(chr(byte))
    return "".join(out)


def visible_lines(data):
    """Each line of data shown visibly, "$" where its line break was."""
    lines = data.split(b"\n")
    shown = [visible(line) + "$" for line in lines[:-1]]
    if lines[-1]:
        shown.append(visible(lines[-1]))
    return shown


def first_difference(expected, actual, width=150):
    """Where two outputs first differ, and both lines there, as check_program.sh shows it."""
    want, got = visible_lines(expected), visible_lines(actual)

    def show(label, text, column):
        start = column - 40 if column > width - 40 else 1
        if start > 1:
            text = "..." + text[start - 1:]
        if len(text) > width:
            text = text[:width] + "..."
        return f"        {label:<10}{text}"

    for number in range(1, max(len(want), len(got)) + 1):
        if number > len(got):
            return [f"      line {number}: the output ends before it",
                    show("expected:", want[number - 1], 1)]
        if number > len(want):
            return [f"      line {number}: the output goes on past the expected end",
                    show("actual:", got[number - 1], 1)]
        left, right = want[number - 1], got[number - 1]
        if left != right:
            column = 1
            while column <= min(len(left), len(right)) and left[column - 1] == right[column - 1]:
                column += 1
            return [f"      line {number}, column {column}:", show("expected:", left, column),
                    show("actual:", right, column)]
    return []


# --- Running ------------------------------------------------------------------------------------

def place_case(case, folder):
    os.makedirs(folder)
    for path, lines in case["files"].items():
        target = os.path.join(folder, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if lines is None:
            os.makedirs(target, exist_ok=True)
        else:
            with open(target, "wb") as out:
                out.write(b"".join(lines))


def folder_contents(folder):
    """Every file and folder under folder: path to bytes (None for a folder)."""
    contents = {}
    for root, dirs, files in os.walk(folder):
        for name in dirs:
            contents[os.path.relpath(os.path.join(root, name), folder) + "/"] = None
        for name in files:
            path = os.path.join(root, name)
            try:
                with open(path, "rb") as data:
                    contents[os.path.relpath(path, folder)] = data.read()
            except OSError:
                contents[os.path.relpath(path, folder)] = b"(unreadable)"
    return contents


def run(executable, case, scratch, limit, cap):
    """Runs one build on one case in a fresh folder; what it printed, its status and its files.
    The cap on written bytes is this process's own file size limit, which the child inherits (with
    SIGXFSZ at its default there, so a write past it ends the child)."""
    hard = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
    soft = cap if hard == resource.RLIM_INFINITY else min(cap, hard)
    resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))
    folder = tempfile.mkdtemp(dir=scratch)
    work = os.path.join(folder, "work")
    place_case(case, work)
    env = {k: v for k, v in os.environ.items() if k != "TESTBED_SEED"}
    env.update(case["env"], LC_ALL="C")

    result = {"timeout": False, "status": None}
    with open(os.path.join(folder, "stdout"), "wb") as out:
        try:
            done = subprocess.run([executable] + case["args"], cwd=work, env=env,
                                  input=b"".join(case["stdin"]), stdout=out,
                                  stderr=subprocess.DEVNULL, timeout=limit)
            result["status"] = done.returncode
        except subprocess.TimeoutExpired:
            result["timeout"] = True
    with open(os.path.join(folder, "stdout"), "rb") as out:
        result["stdout"] = out.read()
    result["files"] = folder_contents(work)
    shutil.rmtree(folder, ignore_errors=True)
    return result


def trouble(result, limit, cap):
    """A run that did not end by itself: timed out, killed by a signal, or past the cap."""
    if result["timeout"]:
        return f"timed out after {limit} s"
    status = result["status"]
    if status == -signal.SIGXFSZ:
        return f"wrote past the cap of {cap} bytes"
    if status < 0:
        return f"ended by signal {-status} ({signal.Signals(-status).name})"
    return None


def compare(reference, actual, limit, cap):
    """The ways the run differs from the reference: a list of (kind, text) pairs."""
    problems = []
    ref_trouble = trouble(reference, limit, cap)
    if ref_trouble:
        problems.append(("reference", f"the reference build itself {ref_trouble}"))
    own = trouble(actual, limit, cap)
    if own:
        problems.append(("crash", own))
    elif actual["status"] != reference["status"]:
        problems.append(("status",
                         f"exit status {actual['status']}, expected {reference['status']}"))
    if actual["stdout"] != reference["stdout"]:
        problems.append(("stdout", "standard output differs"))
    for path in sorted(set(reference["files"]) | set(actual["files"])):
        want, got = reference["files"].get(path, ...), actual["files"].get(path, ...)
        if want is ...:
            problems.append((f"file {path}", f"the run left a file {path} the reference does not"))
        elif got is ...:
            problems.append((f"file {path}", f"the run left no file {path}"))
        elif want != got:
            problems.append((f"file {path}", f"file {path} differs"))
    return problems


class Checker:
    def __init__(self, options):
        self.options = options
        self.scratch = tempfile.mkdtemp(prefix="check_random.")
        self.runs = 0

    def check(self, case):
        """Runs both builds on the case: the problems and both results."""
        o = self.options
        reference = run(o.reference, case, self.scratch, o.time_limit, o.output_cap)
        actual = run(o.executable, case, self.scratch, o.time_limit, o.output_cap)
        self.runs += 1
        return compare(reference, actual, o.time_limit, o.output_cap), reference, actual


# --- Shrinking ----------------------------------------------------------------------------------

def case_size(case):
    """Bytes of the case's input, the measure that shrinking brings down."""
    files = sum(len(b"".join(lines)) for lines in case["files"].values() if lines is not None)
    return files + len(b"".join(case["stdin"])) + sum(len(a) + 1 for a in case["args"])


def record_count(case):
    """Lines of data and typed answers, the count shown to the user."""
    files = case["files"].values()
    return sum(len(lines) for lines in files if lines is not None) + len(case["stdin"])


def simpler_fields(line):
    """Versions of one line with one field shortened or one number made simpler."""
    body, end = (line[:-2], line[-2:]) if line.endswith(b"\r\n") else \
        (line[:-1], line[-1:]) if line.endswith(b"\n") else (line, b"")
    if end == b"\r\n":
        yield body + b"\n"
    parts = re.split(rb"([,;])", body)
    for index in range(0, len(parts), 2):
        field = parts[index]
        options = []
        if re.fullmatch(rb"\s*[-+]?[0-9.]+([eE][-+]?[0-9]+)?\s*", field):
            options += [b"0", b"1", field.strip().split(b".")[0] or b"0"]
        if len(field) > 1:
            options += [field[: len(field) // 2], field[:1]]
        for option in options:
            if option != field and len(option) <= len(field):
                yield b"".join(parts[:index] + [option] + parts[index + 1:]) + end


def fewer_lines(case):
    """Candidate cases with an argument, some lines or a file dropped, the largest cuts first."""
    for index in range(len(case["args"])):
        smaller = copy.deepcopy(case)
        del smaller["args"][index]
        yield smaller
    holders = [("files", path) for path in case["files"]] + [("stdin", None)]
    for kind, path in holders:
        lines = case["files"][path] if kind == "files" else case["stdin"]
        if lines is None:
            continue
        chunk = len(lines) // 2
        while chunk >= 1:
            for start in range(len(lines) - chunk, -1, -chunk):
                smaller = copy.deepcopy(case)
                kept = lines[:start] + lines[start + chunk:]
                if kind == "files":
                    smaller["files"][path] = kept
                else:
                    smaller["stdin"] = kept
                yield smaller
            chunk //= 2
    for path in case["files"]:
        smaller = copy.deepcopy(case)
        del smaller["files"][path]
        yield smaller


def simpler_lines(case):
    """Candidate cases with one field of one line shortened or simplified."""
    holders = [("files", path) for path in case["files"]] + [("stdin", None)]
    for kind, path in holders:
        lines = case["files"][path] if kind == "files" else case["stdin"]
        for number, line in enumerate(lines or []):
            for simpler in simpler_fields(line):
                smaller = copy.deepcopy(case)
                target = smaller["files"][path] if kind == "files" else smaller["stdin"]
                target[number] = simpler
                yield smaller


def smaller_cases(case):
    """Every candidate: lines dropped first, then fields simplified; each with whether it drops."""
    for smaller in fewer_lines(case):
        yield True, smaller
    for smaller in simpler_lines(case):
        yield False, smaller


def shrink(checker, case, problems, budget_runs, budget_seconds):
    """The smallest case found that fails with the same kinds of problem, the runs it took, and
    what that case gave (problems, reference and actual results, as Checker.check answers).
    After a kept drop of lines the candidates start again from the first (a drop can open the
    way to larger ones); after a kept simpler field they go on from the same place, the fields
    before it having failed already. The search ends when a pass from the first keeps nothing."""
    signature = sorted(kind for kind, _ in problems[0])
    start_runs, deadline = checker.runs, time.monotonic() + budget_seconds
    position, kept_in_pass, last = 0, False, problems
    while True:
        for number, (drops, smaller) in enumerate(smaller_cases(case)):
            if number < position or case_size(smaller) >= case_size(case):
                continue
            if checker.runs - start_runs >= budget_runs or time.monotonic() > deadline:
                return case, checker.runs - start_runs, last
            found, reference, actual = checker.check(smaller)
            if found and sorted(kind for kind, _ in found) == signature:
                case, kept_in_pass = smaller, True
                last = (found, reference, actual)
                position = 0 if drops else number
                break
        else:
            if not kept_in_pass:
                return case, checker.runs - start_runs, last
            position, kept_in_pass = 0, False


# --- Reporting one failing case -----------------------------------------------------------------

def quoted(text):
    return "'" + text.replace("'", "'\\''") + "'"


def save_case(case, reference, folder):
    """The case as a golden-case folder, what the reference did as its expected results."""
    shutil.rmtree(folder, ignore_errors=True)
    place_case(case, os.path.join(folder, "input"))
    with open(os.path.join(folder, "stdin"), "wb") as out:
        out.write(b"".join(case["stdin"]))
    with open(os.path.join(folder, "args"), "w", encoding="latin-1") as out:
        out.write("".join(a + "\n" for a in case["args"]))
    with open(os.path.join(folder, "env"), "w") as out:
        out.write("".join(f"{k}={v}\n" for k, v in case["env"].items()))
    with open(os.path.join(folder, "expected_stdout"), "wb") as out:
        out.write(reference["stdout"])
    with open(os.path.join(folder, "expected_status"), "w") as out:
        out.write(f"{reference['status']}\n")
    for path, data in reference["files"].items():
        given = case["files"].get(path)
        if data is not None and (given is None or b"".join(given) != data):
            target = os.path.join(folder, "expected_files", path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as out:
                out.write(data)


def show_inputs(case):
    """The case's files and typed input, line by line, invisible characters shown."""
    lines = []
    for path, content in sorted(case["files"].items()):
        if content is None:
            lines.append(f"      {path}: a folder")
            continue
        lines.append(f"      file {path} ({len(content)} lines):")
        lines += ["        | " + shown for shown in visible_lines(b"".join(content))]
    if not case["stdin"]:
        return lines + ["      typed input: none"]
    lines.append(f"      typed input ({len(case['stdin'])} lines):")
    return lines + ["        | " + shown for shown in visible_lines(b"".join(case["stdin"]))]


def describe(case, problems, reference, actual, whole=True):
    """The case printed whole (or only its size), then where the two builds first part."""
    lines = show_inputs(case) if whole else \
        [f"      not shrunk: {record_count(case)} lines, kept in the folder below"]
    lines.append("      arguments: " + (" ".join(map(quoted, case["args"])) or "none"))
    lines.append("      environment: " + " ".join(f"{k}={v}" for k, v in case["env"].items()))
    for kind, text in problems:
        lines.append("      " + text)
        if kind == "stdout":
            lines += first_difference(reference["stdout"], actual["stdout"])
        elif kind.startswith("file ") and not text.startswith("the run left"):
            path = kind[5:]
            lines += first_difference(reference["files"][path], actual["files"][path])
    return lines


# --- Reports ------------------------------------------------------------------------------------

def read_golden(path):
    """check_program.sh's list of golden cases: status, name, seconds and report of each."""
    cases = []
    if not path:
        return cases
    with open(path, encoding="utf-8", errors="replace") as listing:
        for line in listing:
            status, name, seconds, report = line.rstrip("\n").split("\t")
            with open(report, encoding="utf-8", errors="replace") as text:
                output = text.read()
            passed = status == "PASS"
            cases.append({"name": name, "kind": "golden", "passed": passed, "output": output,
                          "seconds": float(seconds), "score": 1.0 if passed else 0.0})
    return cases


def write_junit(path, program, tests, seconds):
    suite = ET.Element("testsuite", {
        "name": program, "tests": str(len(tests)),
        "failures": str(sum(not t["passed"] for t in tests)), "errors": "0", "skipped": "0",
        "time": f"{seconds:.3f}",
        "timestamp": datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%M:%S"),
        "hostname": socket.gethostname() or "localhost", "id": "0", "package": program})
    ET.SubElement(suite, "properties")
    for test in tests:
        element = ET.SubElement(suite, "testcase", {
            "name": test["name"], "classname": f"{program}.{test['kind']}",
            "time": f"{test['seconds']:.3f}"})
        if not test["passed"]:
            failure = ET.SubElement(element, "failure",
                                    {"message": test["message"], "type": "mismatch"})
            failure.text = test["output"]
    ET.SubElement(suite, "system-out").text = ""
    ET.SubElement(suite, "system-err").text = ""
    root = ET.Element("testsuites", {"name": f"check {program}", "tests": suite.get("tests"),
                                     "failures": suite.get("failures"), "errors": "0",
                                     "time": suite.get("time")})
    root.append(suite)
    ET.indent(root)
    ET.ElementTree(root).write(path, encoding="utf-8", xml_declaration=True)


def write_results_json(path, program, tests, seconds):
    """The results file of common course autograders: tests with scores, and the total."""
    entries = [{"name": f"{program} {t['kind']}: {t['name']}", "score": t["score"],
                "max_score": 1.0, "status": "passed" if t["passed"] else "failed",
                "output": t["output"]} for t in tests]
    results = {"score": round(sum(e["score"] for e in entries), 4),
               "max_score": float(len(entries)), "execution_time": round(seconds, 3),
               "output": f"{program}: {sum(t['passed'] for t in tests)} of {len(tests)} "
                         "tests passed",
               "tests": entries}
    with open(path, "w", encoding="utf-8") as out:
        json.dump(results, out, indent=2)
        out.write("\n")


# --- The probe ----------------------------------------------------------------------------------

def title(output):
    """The first two lines of an output that hold more than blanks: a program's title."""
    return tuple(line.strip() for line in output.splitlines() if line.strip())[:2]


def known_titles(programs):
    """Each program's title, the one most of its golden cases print."""
    titles = {}
    for name, program in programs.items():
        counts = {}
        golden = os.path.join(TOP, program["folder"], "tests", "golden")
        for case in sorted(os.listdir(golden)) if os.path.isdir(golden) else []:
            path = os.path.join(golden, case, "expected_stdout")
            if os.path.isfile(path):
                with open(path, "rb") as data:
                    found = title(data.read())
                counts[found] = counts.get(found, 0) + 1
        if counts:
            titles[name] = max(counts, key=counts.get)
    return titles


def probe_case(program):
    """The sample run of the program: every file of data/, its typed answers and arguments."""
    sample = read_programs()[program]
    case = {"files": {}, "args": sample["args"], "env": {"TESTBED_SEED": "1"}, "stdin": []}
    data = os.path.join(TOP, "data")
    for root, _, files in os.walk(data):
        for name in files:
            with open(os.path.join(root, name), "rb") as content:
                case["files"][os.path.relpath(os.path.join(root, name), data)] = [content.read()]
    if sample["answers"]:
        case["stdin"] = case["files"][sample["answers"]]
    return case


def probe(program, executable, reference):
    """Exits 3 when the executable is a build of another program: it prints another program's
    title, or it shares its title with others (ArrayListBed and LinkedListBed) and prints on the
    sample run exactly what the suite's build of one of those prints (where that build is found
    beside the reference)."""
    titles = known_titles(read_programs())
    case = probe_case(program)
    scratch = tempfile.mkdtemp(prefix="check_probe.")
    try:
        output = run(executable, case, scratch, 10, 1 << 24)["stdout"]
        printed = title(output)
        others = [name for name, shown in titles.items() if shown == printed and name != program]
        if printed == titles.get(program):
            builds = os.path.dirname(reference) if reference else ""
            same = [name for name in others if os.access(os.path.join(builds, name), os.X_OK)]
            own = run(reference, case, scratch, 10, 1 << 24)["stdout"] if same else None
            others = [name for name in same if output != own and output ==
                      run(os.path.join(builds, name), case, scratch, 10, 1 << 24)["stdout"]]
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if not others:
        return 0
    heading = " / ".join(line.decode("latin-1") for line in printed)
    print(f"check_program.sh: {executable} is a build of {' or '.join(others)}, not {program}: "
          f"it prints the title \"{heading}\"" + (" and the same output on the sample data"
                                                   if printed == titles.get(program) else ""),
          file=sys.stderr)
    return 3


# --- The run ------------------------------------------------------------------------------------

def failure_report(checker, index, case, results, shrink_it):
    """The lines shown for one failing case: shrunk and printed whole, or only its size; where
    the builds part; the commands that replay it and that run it again. Keeps it in a folder."""
    options = checker.options
    problems = results[0]
    report = [f"FAIL  case {index} ({case['family']}): " + "; ".join(text for _, text in problems)]
    if shrink_it:
        lines_before = record_count(case)
        case, runs, results = shrink(checker, case, results, 600, 120)
        report.append(f"      shrunk in {runs} runs from {lines_before} lines to "
                      f"{record_count(case)}:")
    report += describe(case, *results, shrink_it)
    folder = os.path.join(options.failures, options.program, f"seed_{options.seed}_case_{index}")
    save_case(case, results[1], folder)
    report.append(f"      replay: bash {os.path.join(TOP, 'tools', 'run_golden_case.sh')} "
                  f"{quoted(options.executable)} {quoted(folder)}")
    report.append(f"      again:  python3 {os.path.join(TOP, 'tools', 'check_random.py')} "
                  f"{options.program} {quoted(options.executable)} --reference "
                  f"{quoted(options.reference)} --seed {options.seed} --only {index}")
    return "\n".join(report)


def family_tests(families, seed):
    """One test for each family of generated cases, scored by the share of its cases passed."""
    tests = []
    for name, family in sorted(families.items()):
        passed = family["cases"] - len(family["failed"])
        tests.append({"name": f"{name} ({family['cases']} cases, seed {seed})",
                      "kind": "generated", "passed": not family["failed"],
                      "seconds": family["seconds"], "score": round(passed / family["cases"], 4),
                      "message": f"{len(family['failed'])} of {family['cases']} cases failed",
                      "output": "\n\n".join(family["failed"]) or f"{passed} cases passed"})
    return tests


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("executable")
    parser.add_argument("--probe", action="store_true", help="only check the build is of PROGRAM")
    parser.add_argument("--reference", help="the suite's own build of PROGRAM")
    parser.add_argument("--default-reference", help="the reference when --reference is not given")
    parser.add_argument("--random", type=int, default=0, help="how many generated cases")
    parser.add_argument("--seed", type=int, default=1, help="which cases (default 1)")
    parser.add_argument("--only", type=int, help="run only the case of this index")
    parser.add_argument("--time-limit", type=float, default=10, help="seconds per run")
    parser.add_argument("--output-cap", type=int, default=16 << 20, help="bytes per run")
    parser.add_argument("--max-failures", type=int, help="stop after this many failing cases")
    parser.add_argument("--shrink", type=int, default=5, help="how many failing cases to shrink")
    parser.add_argument("--failures", default="check-failures", help="where failing cases are kept")
    parser.add_argument("--junit", help="write JUnit XML here")
    parser.add_argument("--results-json", help="write the autograder results JSON here")
    parser.add_argument("--golden-results", help="check_program.sh's list of golden cases")
    options = parser.parse_args()
    options.executable = os.path.abspath(options.executable)
    if options.program not in case_generators.GENERATORS:
        parser.error(f"no program {options.program}")
    if options.probe:
        return probe(options.program, options.executable,
                     options.reference or options.default_reference)
    started = time.monotonic()
    tests = read_golden(options.golden_results)
    indexes = [options.only] if options.only is not None else range(options.random)
    failed_lines = 0
    families = {}
    options.reference = options.reference or options.default_reference
    if indexes:
        if not options.reference or not os.access(options.reference, os.X_OK):
            parser.error(f"the reference build {options.reference} is not an executable file "
                         "(make check builds it; make programs does too)")
        options.reference = os.path.abspath(options.reference)
        print(f"\nGenerated cases of {options.program}, seed {options.seed}: "
              f"{options.executable} against {options.reference}")
    checker = Checker(options)
    try:
        for index in indexes:
            case = case_generators.generate(options.program, options.seed, index)
            began = time.monotonic()
            results = checker.check(case)
            family = families.setdefault(case["family"], {"cases": 0, "failed": [], "seconds": 0.0})
            family["cases"] += 1
            family["seconds"] += time.monotonic() - began
            if not results[0]:
                continue
            failed_lines += 1
            report = failure_report(checker, index, case, results, failed_lines <= options.shrink)
            print(report, flush=True)
            family["failed"].append(report)
            if options.max_failures and failed_lines >= options.max_failures:
                print(f"stopped after {failed_lines} failing case(s)")
                break
    finally:
        shutil.rmtree(checker.scratch, ignore_errors=True)
    total = sum(f["cases"] for f in families.values())
    tests += family_tests(families, options.seed)
    for test in tests:
        test.setdefault("message", "the case failed")
    seconds = time.monotonic() - started + sum(t["seconds"] for t in tests if t["kind"] == "golden")
    if options.junit:
        write_junit(options.junit, options.program, tests, seconds)
    if options.results_json:
        write_results_json(options.results_json, options.program, tests, seconds)
    if indexes:
        print(f"\n{total - failed_lines} passed, {failed_lines} failed")
    return 1 if failed_lines else 0


if __name__ == "__main__":
    sys.exit(main())
