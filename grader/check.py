#!/usr/bin/env python3
"""Grades one build of a program: every golden case, then N generated cases run through the
suite's own build (the reference) and the submitted one, each run in the sandbox of
grader/sandbox.py. A failing generated case is shrunk while it fails in the same way, printed
whole and kept as a golden-case folder. Writes the JUnit and autograder reports last, once every
process of the submission is gone.

  check.py [OPTIONS] PROGRAM EXECUTABLE [CASE...]       (tools/check_program.sh, make check)

A CASE is the name of one of the program's golden cases, or the path of a case folder (a kept
failing case, say). Exits 0 when every case passed, 1 when some failed, 2 on a wrong command
line, a build of another program, or a machine that cannot give a sandbox.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cache  # noqa: E402
import cases  # noqa: E402
import compare  # noqa: E402
import generators  # noqa: E402
import module_build  # noqa: E402
import record  # noqa: E402
import reports  # noqa: E402
import sandbox  # noqa: E402
import shrink  # noqa: E402

TOP = cases.TOP


def size(text):
    """A byte count given as 512M, 64K, 1G or plain bytes."""
    units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
    text = text.strip().upper().removesuffix("B")
    if text and text[-1] in units:
        return int(float(text[:-1]) * units[text[-1]])
    return int(text)


def parse_options(argv):
    parser = argparse.ArgumentParser(prog="check_program.sh", description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("executable", nargs="?", help="the build (none with --module)")
    parser.add_argument("cases", nargs="*", help="golden case names or case folders")
    parser.add_argument("--module", action="append", default=[],
                        help="a source file in place of the program's module of its name: the "
                             "program is compiled again from the suite's sources with it")
    parser.add_argument("--random", type=int, default=0, help="how many generated cases")
    parser.add_argument("--seed", type=int, default=1, help="which generated cases (default 1)")
    parser.add_argument("--only", type=int,
                        help="run only the generated case of this index (no golden case)")
    parser.add_argument("--reference", help="the suite's own build (default build/bin/PROGRAM)")
    parser.add_argument("--failures", default="check-failures", help="where failing cases go")
    parser.add_argument("--shrink", type=int, default=5, help="failing cases to shrink")
    parser.add_argument("--max-failures", type=int, help="stop after this many failing cases")
    parser.add_argument("--junit", help="write JUnit XML here")
    parser.add_argument("--results-json", help="write the autograder results JSON here")
    parser.add_argument("--jobs", type=int, default=sandbox.cores(), help="cases at once")
    parser.add_argument("--max-timeouts", type=int, default=3,
                        help="after this many time-outs in a row the rest fail at once")
    parser.add_argument("--cache", default=os.path.join(TOP, "build", "grader-cache"),
                        help="where the reference's results are kept")
    parser.add_argument("--trusted", action="store_true",
                        help="the build is trusted: run it without a sandbox where none is had")
    parser.add_argument("--time-limit", type=float, default=10, help="seconds a run may take")
    parser.add_argument("--memory-limit", type=size, default=512 << 20, help="memory in use")
    parser.add_argument("--process-limit", type=int, default=16, help="processes at once")
    parser.add_argument("--cpu-limit", type=int, help="CPU seconds (default: the time limit)")
    parser.add_argument("--file-size-limit", type=size, default=16 << 20, help="bytes a file")
    parser.add_argument("--folder-limit", type=size, default=64 << 20, help="bytes in the folder")
    parser.add_argument("--output-cap", type=size, default=64 << 20, help="bytes of output")
    parser.add_argument("--folder-entries", type=int, default=10000,
                        help="files and folders in the case folder")
    parser.add_argument("--no-record", dest="record", action="store_false",
                        help="keep failing cases without recording their two runs")
    parser.add_argument("--summary", help=argparse.SUPPRESS)  # check_class.py's one-line summary
    options = parser.parse_args(argv)
    if options.program not in generators.GENERATORS:
        print(f"check_program.sh: no program {options.program}; the programs: "
              + " ".join(generators.GENERATORS), file=sys.stderr)
        sys.exit(2)
    if options.module and options.executable is not None:
        options.cases.insert(0, options.executable)  # with --module every name is a case
        options.executable = None
    if not options.module and options.executable is None:
        parser.error("the build to grade, or --module FILE")
    for name in ("random", "jobs", "max_timeouts", "shrink"):
        if getattr(options, name) < 0:
            parser.error(f"--{name.replace('_', '-')} takes a number of 0 or more")
    options.jobs = max(1, options.jobs)
    return options


# --- Running many cases -------------------------------------------------------------------------

def run_in_order(items, work, jobs, take):
    """work(item) for each item, up to jobs at once, handed to take(item, result) in the items'
    order; when take answers False no further item starts. Answers the items not taken."""
    items = list(items)
    window = jobs * 4  # ahead of the one awaited, so a slow case leaves no core idle
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        pending, started = [], 0
        while started < len(items) or pending:
            while started < len(items) and len(pending) < window:
                pending.append((items[started], pool.submit(work, items[started])))
                started += 1
            item, future = pending.pop(0)
            if not take(item, future.result()):
                for _, other in pending:
                    other.cancel()
                concurrent.futures.wait([other for _, other in pending])
                return [other for other, _ in pending] + items[started:]
    return []


class TimeoutRun:
    """Counts time-outs in a row; after max of them the rest of the cases fail at once."""

    def __init__(self, maximum):
        self.maximum, self.in_a_row, self.stopped = maximum, 0, False

    def note(self, result):
        timed_out = "time" in result["limits"]
        self.in_a_row = self.in_a_row + 1 if timed_out else 0
        if self.maximum and self.in_a_row >= self.maximum:
            self.stopped = True
        return not self.stopped

    def reason(self):
        return f"not run: {self.in_a_row} cases in a row hit the time limit"


class Grading:
    def __init__(self, options, limits, runner):
        self.options, self.limits, self.runner = options, limits, runner
        self.scratch = tempfile.mkdtemp(prefix="grader.")
        self.reference_cache = None
        self.runs = 0
        self.replaced = {}  # suite source to the learner's file, for a module grading
        self.observed = record.ObservedBuilds(options, self.scratch, runner)

    def run(self, executable, case):
        """One sandboxed run. A golden case that says it needs longer (its timeout file) gets up
        to three times the time limit."""
        self.runs += 1
        time_limit = self.limits.time
        if case.get("timeout"):
            time_limit = max(time_limit, min(case["timeout"], 3 * time_limit))
        return self.runner.run(executable, case, case.get("stdout_to") or "pipe", time_limit)

    def reference(self, case):
        kept = self.reference_cache.get(case)
        if kept is None:
            kept = self.run(self.options.reference, case)
            if not kept.get("error") and "time" not in kept["limits"]:
                self.reference_cache.put(case, kept)
        return kept

    def both(self, case):
        """The reference's result (kept or made) and the submission's, run side by side."""
        reference = self.reference(case)
        actual = self.run(self.options.executable, case)
        return reference, actual

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)


# --- The probe: a build of another program ------------------------------------------------------

def title(output):
    """The first two lines of an output that hold more than blanks: a program's title."""
    return tuple(line.strip() for line in output.splitlines() if line.strip())[:2]


def known_titles():
    """Each program's title, the one most of its golden cases print."""
    titles = {}
    for name, program in cases.read_programs().items():
        counts = {}
        golden = os.path.join(TOP, program["folder"], "tests", "golden")
        for entry in sorted(os.listdir(golden)) if os.path.isdir(golden) else []:
            path = os.path.join(golden, entry, "expected_stdout")
            if os.path.isfile(path):
                with open(path, "rb") as data:
                    found = title(data.read())
                counts[found] = counts.get(found, 0) + 1
        if counts:
            titles[name] = max(counts, key=counts.get)
    return titles


def probe(grading):
    """The names of the programs the build is a build of, when not of the one claimed: it prints
    another's title, or shares its title with others and prints on the sample run exactly what
    the suite's build of one of them prints. Both runs sandboxed."""
    options = grading.options
    titles = known_titles()
    case = cases.sample_case(options.program)
    output = grading.run(options.executable, case)["stdout"]
    printed = title(output)
    others = [name for name, shown in titles.items() if shown == printed and name != options.program]
    if printed == titles.get(options.program) and others:
        builds = os.path.dirname(options.reference or "")
        same = [name for name in others if os.access(os.path.join(builds, name), os.X_OK)]
        own = grading.run(options.reference, case)["stdout"] if same else None
        others = [name for name in same if output != own and
                  output == grading.run(os.path.join(builds, name), case)["stdout"]]
    return others, printed, printed == titles.get(options.program)


# --- Generated cases ----------------------------------------------------------------------------

def describe(case, problems, reference, actual, whole=True):
    """The case printed whole (or only its size), then where the two builds first part."""
    lines = show_inputs(case) if whole else \
        [f"      not shrunk: {shrink.record_count(case)} lines, kept in the folder below"]
    lines.append("      arguments: " + (" ".join(quoted(a) for a in case["args"]) or "none"))
    lines.append("      environment: " + " ".join(f"{k}={reports.visible_text(v)}"
                                                  for k, v in case["env"].items()))
    for kind, text in problems:
        lines.append("      " + text)
        lines += compare.difference_lines(kind, reference, actual)
    return lines


def quoted(text):
    return "'" + reports.visible_text(text).replace("'", "'\\''") + "'"


def show_inputs(case):
    """The case's files and typed input, line by line, invisible characters shown."""
    lines = []
    for path, content in sorted(case["files"].items()):
        name = reports.visible_text(path)
        if content is None:
            lines.append(f"      {name}: a folder")
            continue
        lines.append(f"      file {name} ({len(content)} lines):")
        lines += ["        | " + shown for shown in reports.visible_lines(b"".join(content))]
    if not case["stdin"]:
        return lines + ["      typed input: none"]
    lines.append(f"      typed input ({len(case['stdin'])} lines):")
    return lines + ["        | " + shown for shown in reports.visible_lines(b"".join(case["stdin"]))]


def signature(problems):
    return sorted(kind for kind, _ in problems)


def hit_limit(problems):
    """Whether the run hit one of its limits (time, memory, ...)."""
    return any(kind.startswith("limit ") for kind, _ in problems)


def shrink_failure(grading, case, problems):
    """The smallest case that fails in the same way, the tries it took, and its results."""

    def outcome(candidate):
        reference, actual = grading.both(candidate)
        return compare.compare_runs(reference, actual, grading.limits), reference, actual

    return shrink_same_way(case, problems, outcome)


def shrink_same_way(case, problems, outcome, budget_runs=600, budget_seconds=120):
    """The smallest case whose outcome (problems, and whatever else outcome(case) answers) has
    the same kinds of problem as problems: a smaller case that fails another way is not kept.
    Answers it, the tries it took, and its outcome (None when nothing was tried). A case that hit
    a limit is not shrunk: every try would cost the limit."""
    wanted = signature(problems)
    if hit_limit(problems):
        return case, 0, None
    found = {}

    def fails(candidate):
        now = outcome(candidate)
        if signature(now[0]) != wanted:
            return False
        found[cases.serialize(candidate)] = now
        return True

    smallest, tries = shrink.shrink(case, fails, budget_runs, budget_seconds)
    return smallest, tries, found.get(cases.serialize(smallest))


def failure_report(grading, index, case, results, shrink_it):
    """The lines shown for one failing case; keeps the case in a folder."""
    options = grading.options
    problems, reference, actual = results
    report = [f"FAIL  case {index} ({case['family']}): " + "; ".join(t for _, t in problems)]
    shrink_it = shrink_it and not hit_limit(problems)  # each try would cost the limit
    if shrink_it:
        before = shrink.record_count(case)
        smaller, tries, found = shrink_failure(grading, case, problems)
        if found:
            case, (problems, reference, actual) = smaller, found
        report.append(f"      shrunk in {tries} runs from {before} lines to "
                      f"{shrink.record_count(case)}:")
    report += describe(case, problems, reference, actual, shrink_it)
    folder = os.path.join(options.failures, options.program, f"seed_{options.seed}_case_{index}")
    cases.save_case(case, reference, folder)
    if options.record:
        recorded = record.record_pair(grading.observed, grading.runner, case, folder,
                                      grading.replaced, options.executable)
        report.append("      recorded runs: " + (" and ".join(recorded)
                                                  if isinstance(recorded, list) else recorded))
        if isinstance(recorded, list):
            report += record.first_difference(recorded)
    report.append(f"      replay: bash {os.path.join(TOP, 'tools', 'check_program.sh')} "
                  f"{the_build(options)} {quoted(folder)}")
    report.append(f"      again:  bash {os.path.join(TOP, 'tools', 'check_program.sh')} "
                  f"--seed {options.seed} --only {index} {the_build(options)}")
    return "\n".join(report)


def the_build(options):
    """The program and the build graded, as check_program.sh's command line names them."""
    if options.module:
        return " ".join(f"--module {quoted(os.path.abspath(m))}" for m in options.module) + \
            f" {options.program}"
    return f"{options.program} {quoted(options.executable)}"


def shown_build(options):
    """The build graded, in the console's words."""
    if options.module:
        return f"{options.program} compiled with " + ", ".join(options.module)
    return options.executable


def run_generated(grading, tests):
    """The generated cases, then each failing one reported, in case order; a test per family."""
    options = grading.options
    indexes = [options.only] if options.only is not None else list(range(options.random))
    if not indexes:
        return 0
    print(f"\nGenerated cases of {options.program}, seed {options.seed}: "
          f"{shown_build(options)} against {options.reference}", flush=True)
    families, failures, timeouts = {}, [], TimeoutRun(options.max_timeouts)
    generated = {index: generators.generate(options.program, options.seed, index)
                 for index in indexes}

    def work(index):
        began = time.monotonic()
        reference, actual = grading.both(generated[index])
        return compare.compare_runs(reference, actual, grading.limits), reference, actual, \
            time.monotonic() - began

    def take(index, outcome):
        case = generated[index]
        family = families.setdefault(case["family"], {"cases": 0, "failed": [], "seconds": 0.0})
        family["cases"] += 1
        family["seconds"] += outcome[3]
        if outcome[0]:
            failures.append((index, outcome[:3]))
            family["failed"].append(index)
        going = timeouts.note(outcome[2])
        if options.max_failures and len(failures) >= options.max_failures:
            print(f"stopped after {len(failures)} failing case(s)")
            return False
        return going

    skipped = run_in_order(indexes, work, options.jobs, take)
    if timeouts.stopped:
        print(f"\n{timeouts.reason()}: the other {len(skipped)} cases fail at once")
        for index in skipped:
            family = families.setdefault(generated[index]["family"],
                                         {"cases": 0, "failed": [], "seconds": 0.0})
            family["cases"] += 1
            family["failed"].append(index)
    texts = report_failures(grading, generated, failures)
    for name, family in families.items():
        family["texts"] = [texts[i] for i in family["failed"] if i in texts]
        if family["texts"]:
            family["first"] = family["texts"][0].split("\n")[0].removeprefix("FAIL  ")
        if timeouts.stopped:
            family["texts"] += [f"case {i}: {timeouts.reason()}" for i in family["failed"]
                                if i not in texts]
    tests += family_tests(families, options.seed)
    failed = sum(len(f["failed"]) for f in families.values())
    total = sum(f["cases"] for f in families.values())
    print(f"\n{total - failed} passed, {failed} failed")
    return failed


def report_failures(grading, generated, failures):
    """Each failing case's report (the first few shrunk, in parallel), printed in case order."""
    options = grading.options

    def work(item):
        position, (index, results) = item
        return failure_report(grading, index, generated[index], results, position < options.shrink)

    texts = {}

    def take(item, text):
        texts[item[1][0]] = text
        print(text, flush=True)
        return True

    run_in_order(list(enumerate(failures)), work, options.jobs, take)
    return texts


def family_tests(families, seed):
    """One test for each family of generated cases: one point for each case that passed."""
    tests = []
    for name, family in sorted(families.items()):
        passed = family["cases"] - len(family["failed"])
        tests.append({"name": f"{name} ({family['cases']} cases, seed {seed})",
                      "kind": "generated", "passed": not family["failed"],
                      "seconds": family["seconds"], "score": float(passed),
                      "max_score": float(family["cases"]),
                      "message": family.get("first") or f"{len(family['failed'])} of "
                                                       f"{family['cases']} cases failed",
                      "output": "\n\n".join(family["texts"]) or f"{passed} cases passed"})
    return tests


# --- The grading --------------------------------------------------------------------------------

def golden_cases(options):
    """The golden cases asked for: names of the program's cases, or case folders."""
    folder = cases.golden_folder(options.program)
    chosen = []
    for name in options.cases:
        path = cases.case_folder(options.program, name)
        if not os.path.isdir(path):
            print(f"check_program.sh: {options.program} has no case {name}", file=sys.stderr)
            sys.exit(2)
        chosen.append(path)
    if not options.cases:
        chosen = [os.path.join(folder, n) for n in sorted(os.listdir(folder))
                  if os.path.isdir(os.path.join(folder, n))]
    return [cases.load_golden(path) for path in chosen]


def run_golden(grading, golden, tests):
    """Every golden case, up to --jobs at once, shown in name order; answers the failures."""
    options = grading.options
    print(f"Checking {shown_build(options)} against the golden cases of {options.program} "
          f"({os.path.relpath(cases.golden_folder(options.program), TOP)})", flush=True)
    counts, timeouts = {"passed": 0, "failed": 0}, TimeoutRun(options.max_timeouts)

    def work(case):
        began = time.monotonic()
        result = grading.run(options.executable, case)
        return result, compare.golden_report(case, result, grading.limits, grading.scratch), \
            time.monotonic() - began

    def take(case, outcome):
        result, (lines, reason), seconds = outcome
        record(case, lines, reason, seconds)
        return timeouts.note(result)

    def record(case, lines, reason, seconds):
        passed = not lines
        shown = "\n".join([("PASS  " if passed else "FAIL  ") + case["name"]] + lines)
        print(shown, flush=True)
        counts["passed" if passed else "failed"] += 1
        tests.append({"name": case["name"], "kind": "golden", "passed": passed,
                      "score": 1.0 if passed else 0.0, "max_score": 1.0, "seconds": seconds,
                      "message": reason or "passed", "output": shown})

    skipped = run_in_order(golden, work, options.jobs, take)
    for case in skipped:
        record(case, ["      " + timeouts.reason()], timeouts.reason(), 0.0)
    print(f"\n{counts['passed']} passed, {counts['failed']} failed", flush=True)
    return counts["failed"]


def compile_module(grading, build, replaced):
    """The program compiled with the given modules, sandboxed, into the grading's scratch folder
    (options.executable names it); answers the first errors when it does not compile."""
    options = grading.options
    for suite, given in sorted(replaced.items()):
        print(f"Compiling {options.program} with {given} in place of "
              f"{os.path.relpath(suite, TOP)}", flush=True)
    began = time.monotonic()
    executable, errors = module_build.compile_program(grading.runner, options.cache, build,
                                                      options.program, replaced)
    if errors:
        print(f"{options.program} did not compile with the given module:", flush=True)
        for line in errors:
            print("      " + line)
        return errors
    options.executable = module_build.save_executable(
        executable, os.path.join(grading.scratch, options.program))
    print(f"compiled in {time.monotonic() - began:.1f} s\n", flush=True)
    return None


def not_compiled(grading, golden, errors):
    """Every case failed, as none can run: a test per golden case and per family of the
    generated cases, each with the first errors."""
    options = grading.options
    reason = "the module did not compile: " + errors[0]
    shown = "\n".join(["      " + line for line in errors])
    golden = golden if options.only is None else []
    indexes = [options.only] if options.only is not None else list(range(options.random))
    tests = [{"name": case["name"], "kind": "golden", "passed": False, "score": 0.0,
              "max_score": 1.0, "seconds": 0.0, "message": reason,
              "output": f"FAIL  {case['name']}\n{shown}"} for case in golden]
    families = {}
    for index in indexes:
        family = generators.generate(options.program, options.seed, index)["family"]
        families.setdefault(family, {"cases": 0, "failed": [], "seconds": 0.0,
                                     "first": reason, "texts": [shown]})
        families[family]["cases"] += 1
        families[family]["failed"].append(index)
    tests += family_tests(families, options.seed)
    print(f"\n0 passed, {len(golden) + len(indexes)} failed: {reason}")
    return tests


def check_untouched(options, before):
    """The reference build and the golden cases hash as they did before the grading."""
    after = fingerprints(options)
    changed = [name for name in before if before[name] != after[name]]
    for name in changed:
        print(f"check_program.sh: {name} changed during the grading", file=sys.stderr)
    return not changed


def fingerprints(options):
    found = {"the golden cases": cases.tree_hash(cases.golden_folder(options.program))}
    if options.reference and os.path.isfile(options.reference):
        found["the reference build"] = cases.file_hash(options.reference)
    return found


def main(argv=None):
    options = parse_options(argv if argv is not None else sys.argv[1:])
    options.reference = os.path.abspath(options.reference or
                                        os.path.join(TOP, "build", "bin", options.program))
    if options.module:
        try:
            build = module_build.read_reference_build(options.reference, options.program)
            replaced = module_build.plan(build, options.program, options.module)
        except module_build.ModuleError as reason:
            print(f"check_program.sh: {reason}", file=sys.stderr)
            return 2
    elif not os.path.isfile(options.executable) or not os.access(options.executable, os.X_OK):
        print(f"check_program.sh: {options.executable} is not an executable file", file=sys.stderr)
        return 2
    else:
        options.executable = os.path.abspath(options.executable)
    limits = sandbox.Limits(time=options.time_limit, memory=options.memory_limit,
                            processes=options.process_limit, cpu=options.cpu_limit,
                            file_size=options.file_size_limit, folder=options.folder_limit,
                            output=options.output_cap, entries=options.folder_entries)
    started = time.monotonic()
    cases.SETUP_CACHE = os.path.join(options.cache, "golden-inputs")
    golden = golden_cases(options)   # read whole before any submitted build runs
    before = fingerprints(options)
    grading = Grading(options, limits, sandbox.make_runner(options.cache, limits, options.trusted,
                                                           "check_program.sh"))
    have_reference = os.access(options.reference, os.X_OK)
    if options.random and not have_reference:
        print(f"check_program.sh: the reference build {options.reference} is not an executable "
              "file (make check builds it; make programs does too)", file=sys.stderr)
        return 2
    if have_reference:
        try:
            grading.reference_cache = cache.ReferenceCache(
                options.cache, options.program, cases.file_hash(options.reference),
                limits_key(limits))
        except OSError as error:
            print(f"check_program.sh: no room for the reference's results ({error}); "
                  "--cache DIR names another folder", file=sys.stderr)
            return 2
    try:
        if options.module:
            grading.replaced = replaced
            errors = compile_module(grading, build, replaced)
            if errors:
                tests = not_compiled(grading, golden, errors)
                return finish(options, tests, before, started, failed=True)
        others, printed, same_title = probe(grading)
        if others:
            heading = " / ".join(reports.visible(line) for line in printed)
            print(f"check_program.sh: {shown_build(options)} is a build of {' or '.join(others)}, "
                  f"not {options.program}: it prints the title \"{heading}\""
                  + (" and the same output on the sample data" if same_title else ""),
                  file=sys.stderr)
            return 2
        tests = []
        failed = run_golden(grading, golden, tests) if golden and options.only is None else 0
        failed += run_generated(grading, tests)
    finally:
        grading.close()
    return finish(options, tests, before, started, failed)


def finish(options, tests, before, started, failed):
    """The reports, written once every run has ended; answers the exit status."""
    untouched = check_untouched(options, before)
    seconds = time.monotonic() - started
    if options.junit:
        reports.write_junit(options.junit, options.program, tests, seconds)
    if options.results_json:
        reports.write_results_json(options.results_json, options.program, tests, seconds)
    if options.summary:
        write_summary(options.summary, tests)
    if not untouched:
        return 2
    return 1 if failed else 0


def write_summary(path, tests):
    """Scores and the first failure's reason in one file, for the class summary."""
    golden = [t for t in tests if t["kind"] == "golden"]
    generated = [t for t in tests if t["kind"] == "generated"]
    failing = [t for t in tests if not t["passed"]]
    first = ""
    if failing:
        first = failing[0]["message"] if failing[0]["kind"] == "generated" else \
            f"{failing[0]['name']}: {failing[0]['message']}"
    summary = {"score": sum(t["score"] for t in tests),
               "max_score": sum(t["max_score"] for t in tests),
               "golden_passed": sum(t["passed"] for t in golden), "golden_total": len(golden),
               "generated_passed": int(sum(t["score"] for t in generated)),
               "generated_total": int(sum(t["max_score"] for t in generated)),
               "first_failure": first}
    with open(path, "w", encoding="utf-8") as out:
        json.dump(summary, out)


def limits_key(limits):
    """The limits that can change what a run prints, for the reference cache's key."""
    return (f"{limits.memory}/{limits.processes}/{limits.file_size}/{limits.folder}/"
            f"{limits.output}/{limits.entries}")


if __name__ == "__main__":
    sys.exit(main())
