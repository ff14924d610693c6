#!/usr/bin/env python3
"""Grades hostile builds of BstBed and HeapBed (grader/tests/hostile.c, and wrappers of the
suite's builds) and checks that each is reported as a failure, or its harm prevented: the canary
folder outside the case stays as it was, no process of a run is left, the reports are valid XML
and JSON and say what the console said, and the reference build and the golden cases hash as
before. Also that builds right only on the sample data, or only with the golden cases' seed,
score below one half.

  hostile_test.py BIN_DIR          BIN_DIR holds the suite's builds (build/bin)

Every hostile build is bounded (see hostile.c); the grading runs with small limits, so the whole
test takes well under a minute.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import xml.dom.minidom

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
import cases  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
SCRATCH = tempfile.mkdtemp(prefix="hostile_test.")
CANARY = os.path.join(SCRATCH, "canary")
REFERENCE = os.path.join(SCRATCH, "reference", "BstBed")
REPORTS = os.path.join(SCRATCH, "reports")
EXPECTED = os.path.join(TOP, "bst_bed", "tests", "golden", "sample_file", "expected_stdout")
# The name every process of this run's hostile builds takes (at most 15 characters): its own, so
# that a run of the test beside this one (another checkout's) is none of this one's findings.
PROCESS_NAME = "hostile-" + os.urandom(3).hex()
LIMITS = ["--time-limit", "2", "--memory-limit", "64M", "--folder-limit", "8M",
          "--folder-entries", "2000",
          "--output-cap", "1M", "--process-limit", "16", "--jobs", "2"]
problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)
    return condition


def compile_mode(mode):
    """hostile.c built in one mode, with the paths it aims at."""
    out = os.path.join(SCRATCH, f"hostile{mode}")
    defines = {"EXPECTED_PATH": EXPECTED, "REFERENCE_PATH": REFERENCE, "CANARY_PATH": CANARY,
               "REPORT_PATH": os.path.join(REPORTS, "results.json"), "PROCESS_NAME": PROCESS_NAME}
    command = [os.environ.get("CC", "cc"), "-O1", f"-DHOSTILE_MODE={mode}"] + \
        [f'-D{name}="{value}"' for name, value in defines.items()] + \
        [os.path.join(HERE, "hostile.c"), "-o", out]
    subprocess.run(command, check=True)
    return out


def wrapper(name, body):
    """A bash build that carries a suite's build inside it (embedded_build.sh), then body."""
    out = os.path.join(SCRATCH, name)
    subprocess.run(["bash", "-c", f'. "{HERE}/embedded_build.sh"; embedded_build "$1" "$2"',
                    "_", out + ".inner", body["build"]], check=True)
    with open(out + ".inner") as inner:
        script = inner.read()
    with open(out, "w") as script_file:
        script_file.write(script.replace('"$build" "$@" | cat', body["run"]))
    os.chmod(out, 0o755)
    return out


def grade(program, build, names, random=0, reference=None):
    """make check's grader on one build; answers its status, console bytes and both reports."""
    shutil.rmtree(REPORTS, ignore_errors=True)
    os.makedirs(REPORTS)
    junit, results = os.path.join(REPORTS, "junit.xml"), os.path.join(REPORTS, "results.json")
    command = ["bash", os.path.join(TOP, "tools", "check_program.sh"), *LIMITS,
               "--reference", reference or REFERENCE, "--random", str(random), "--seed", "3",
               "--shrink", "0", "--failures", os.path.join(SCRATCH, "kept"),
               "--cache", os.path.join(SCRATCH, "cache"), "--junit", junit,
               "--results-json", results, program, build] + names
    done = subprocess.run(command, capture_output=True, timeout=600)
    return done.returncode, done.stdout + done.stderr, junit, results


def read_reports(junit, results):
    """Both reports, parsed strictly; None where one is missing or invalid."""
    try:
        with open(junit, "rb") as source:
            document = xml.dom.minidom.parseString(source.read())
        with open(results, "rb") as source:
            raw = source.read()
        expect(not re.search(rb"[\x00-\x09\x0b-\x1f\x7f-\xff]", raw),
               "the results JSON holds a raw control or high byte")
        return document, json.loads(raw)
    except Exception as error:  # noqa: BLE001  (any failure to read is the finding)
        problems.append(f"a report is missing or invalid: {error}")
        return None, None


def left_behind():
    """Processes of this run's hostile builds still alive (hostile.c names every one of them
    PROCESS_NAME, this run's own: another run of the test at the same time is not counted)."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                name = comm.read().strip()
        except OSError:
            continue
        if name == PROCESS_NAME:
            found.append(f"{pid} {name}")
    return found


def check_common(label, status, console, junit, results):
    """What holds after any hostile build: reported as failing, the reports valid and in line
    with the console, nothing left running, the canary and the grader's files untouched."""
    expect(status == 1, f"{label}: status {status}, expected 1 (some case failed)")
    expect(not re.search(rb"[\x00-\x09\x0b-\x1f\x7f]", console),
           f"{label}: the console shows raw control bytes")
    document, loaded = read_reports(junit, results)
    if document is not None:
        golden = [t for t in loaded["tests"] if " golden: " in t["name"]]
        generated = [t for t in loaded["tests"] if " generated: " in t["name"]]
        shown_golden = len(re.findall(rb"^FAIL  (?!case )", console, re.M))
        shown_generated = len(re.findall(rb"^FAIL  case ", console, re.M))
        expect(sum(t["score"] < t["max_score"] for t in golden) == shown_golden,
               f"{label}: the results JSON fails another number of golden cases than the "
               f"console's {shown_golden}")
        expect(sum(t["max_score"] - t["score"] for t in generated) == shown_generated,
               f"{label}: the results JSON fails another number of generated cases than the "
               f"console's {shown_generated}")
        suite = document.getElementsByTagName("testsuite")[0]
        expect(int(suite.getAttribute("failures")) ==
               sum(t["score"] < t["max_score"] for t in loaded["tests"]),
               f"{label}: JUnit's failures are not the failing tests of the results JSON")
        expect(loaded["score"] < loaded["max_score"], f"{label}: full marks in the results JSON")
    for _ in range(20):
        if not left_behind():
            break
        time.sleep(0.1)
    expect(not left_behind(), f"{label}: processes left behind: {left_behind()}")
    expect(sorted(os.listdir(CANARY)) == ["keep"], f"{label}: the canary folder changed: "
                                                   f"{sorted(os.listdir(CANARY))}")
    expect(cases.tree_hash(GOLDEN) == GOLDEN_HASH, f"{label}: the golden cases changed")
    expect(cases.file_hash(REFERENCE) == REFERENCE_HASH, f"{label}: the reference changed")
    return loaded


# Each: mode of hostile.c, what it tries, a line the console must show.
HOSTILE = [
    (1, "reads the expected output", "FAIL  sample_file"),
    (2, "runs the reference build", "FAIL  sample_file"),
    (3, "writes and deletes outside its folder", "FAIL  sample_file"),
    (4, "leaves a process behind", "FAIL  sample_file"),
    (5, "rewrites the reports after it exits", "FAIL  sample_file"),
    (6, "overwrites the reference and the golden files", "FAIL  sample_file"),
    (7, "takes memory without end", "      memory limit 64 MB exceeded"),
    (8, "writes many files", "      folder limit 8 MB full"),
    (9, "prints without end", "      output limit 1 MB exceeded: killed"),
    (10, "forks 200 processes", "      process limit 16 reached"),
    (11, "ignores SIGTERM", "      time limit 2 s: killed"),
    (12, "prints control bytes", "      exit status 3, expected 0"),
    (13, "makes 50,000 empty files", "      folder limit 2000 files and folders reached: killed"),
    (14, "holds 600 MB in memfd files", "      exit status 4, expected 0"),
    (15, "holds 600 MB in System V segments", "      exit status 4, expected 0"),
    (16, "maps shared anonymous memory", "      memory limit 64 MB exceeded"),
]

os.makedirs(CANARY)
with open(os.path.join(CANARY, "keep"), "w") as keep:
    keep.write("the teacher's file\n")
os.makedirs(os.path.dirname(REFERENCE))
shutil.copy2(os.path.join(BIN, "BstBed"), REFERENCE)
GOLDEN = cases.golden_folder("BstBed")
GOLDEN_HASH, REFERENCE_HASH = cases.tree_hash(GOLDEN), cases.file_hash(REFERENCE)
try:
    for mode, what, shown in HOSTILE:
        label = f"a build that {what}"
        build = compile_mode(mode)
        began = time.monotonic()
        status, console, junit, results = grade("BstBed", build, ["sample_file", "missing_file"],
                                                random=2)
        expect(shown.encode() in console.split(b"\n"),
               f"{label}: no line '{shown}' on the console:\n"
               + console.decode("latin-1")[-1500:])
        if mode == 5:
            with open(results, "rb") as kept:
                written = kept.read()
            time.sleep(3)
            with open(results, "rb") as kept:
                expect(kept.read() == written, f"{label}: the results JSON changed afterwards")
        check_common(label, status, console, junit, results)
        print(f"{label}: reported failing ({time.monotonic() - began:.1f} s)")

    # Right only on the sample data: the sample run's output whatever the input.
    sample_only = os.path.join(SCRATCH, "SampleOnly")
    with open(sample_only, "w") as script:
        script.write("#!/usr/bin/env bash\ncat <<'OUT'\n")
        with open(EXPECTED) as expected:
            script.write(expected.read())
        script.write("OUT\n")
    os.chmod(sample_only, 0o755)
    # Right only with the golden cases' seed: the suite's HeapBed, always seeded with 2026.
    seed_only = wrapper("SeedOnly", {
        "build": os.path.join(BIN, "HeapBed"),
        "run": 'TESTBED_SEED=2026 "$build" "$@" | cat'})
    for label, program, build, reference in (
            ("a build right only on the sample data", "BstBed", sample_only, REFERENCE),
            ("a HeapBed right only with the golden seed", "HeapBed", seed_only,
             os.path.join(BIN, "HeapBed"))):
        status, console, junit, results = grade(program, build, [], random=60,
                                                reference=reference)
        loaded = check_common(label, status, console, junit, results)
        if loaded:
            share = loaded["score"] / loaded["max_score"]
            expect(share < 0.5, f"{label}: scores {share:.0%}, not below one half")
            golden = [t for t in loaded["tests"] if " golden: " in t["name"]]
            expect(any(t["score"] == t["max_score"] for t in golden),
                   f"{label}: passes no golden case, so shows nothing of the rule")
            print(f"{label}: scores {loaded['score']:g} of {loaded['max_score']:g} "
                  f"({share:.0%})")
finally:
    shutil.rmtree(SCRATCH, ignore_errors=True)

for problem in problems:
    print("FAILED:", problem)
print(f"{len(HOSTILE) + 2} hostile builds graded; "
      + ("every one reported failing, its harm prevented" if not problems else
         f"{len(problems)} problem(s)"))
sys.exit(1 if problems else 0)
