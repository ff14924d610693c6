#!/usr/bin/env python3
"""Checks make check-class's grader (grader/check_class.py) on a small class of BstBed builds: a
right build given as a file, a right one in a folder beside other files, a wrong one (it drops
the last line of its output), an entry with neither a build nor a module, the suite's own tree
module handed in as a source file, and a module that does not compile. Each gets its results file
and a summary row with its score, golden and generated counts and first failure; the reference
runs once per generated case for the whole class (the cache holds one result per case); the
progress lines come one per build. Then a build that hangs: after three time-outs in a row the
rest of its cases fail at once, saying so, without waiting for each.

  check_class_test.py BIN_DIR          BIN_DIR holds the suite's builds (build/bin)
"""

import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
BIN = os.path.abspath(sys.argv[1])
RANDOM = 6
GOLDEN = len([n for n in os.listdir(os.path.join(TOP, "bst_bed", "tests", "golden"))
              if os.path.isdir(os.path.join(TOP, "bst_bed", "tests", "golden", n))])
problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)
    return condition


def embedded(out, real, filter_command):
    """A build carrying the real one inside it (embedded_build.sh), its output filtered."""
    subprocess.run(["bash", "-c", f'. "{HERE}/embedded_build.sh"; embedded_build "$@"', "_",
                    out, real, filter_command], check=True)


scratch = tempfile.mkdtemp(prefix="check_class_test.")
try:
    folder = os.path.join(scratch, "class")
    os.makedirs(os.path.join(folder, "bea", "build"))
    os.makedirs(os.path.join(folder, "dan"))
    shutil.copy2(os.path.join(BIN, "BstBed"), os.path.join(folder, "ana"))
    shutil.copy2(os.path.join(BIN, "BstBed"), os.path.join(folder, "bea", "build", "BstBed"))
    with open(os.path.join(folder, "bea", "notes.txt"), "w") as notes:
        notes.write("not a build\n")
    embedded(os.path.join(folder, "cy"), os.path.join(BIN, "BstBed"), "sed '$d'")
    with open(os.path.join(folder, "dan", "main.cpp"), "w") as source:
        source.write("int main() {}\n")
    os.makedirs(os.path.join(folder, "eve", "src"))
    shutil.copy2(os.path.join(TOP, "bst_bed", "BST_Utility.cpp"),
                 os.path.join(folder, "eve", "src", "BST_Utility.cpp"))
    os.makedirs(os.path.join(folder, "fay"))
    with open(os.path.join(folder, "fay", "BST_Utility.cpp"), "w") as source:
        source.write("#include \"BST_Utility.h\"\nint broken(\n")
    out, cache = os.path.join(scratch, "out"), os.path.join(scratch, "cache")
    done = subprocess.run([sys.executable, os.path.join(TOP, "grader", "check_class.py"),
                           "--random", str(RANDOM), "--seed", "5", "--out", out,
                           "--cache", cache, "BstBed", folder],
                          capture_output=True, text=True, timeout=600)
    expect(done.returncode == 0, f"check_class.py ended with {done.returncode}: {done.stderr}")
    progress = [line for line in done.stdout.splitlines() if line.startswith("[")]
    expect([line.split(":")[0] for line in progress] ==
           ["[1/6] ana", "[2/6] bea", "[3/6] cy", "[4/6] dan", "[5/6] eve", "[6/6] fay"],
           f"progress lines: {progress}")
    with open(os.path.join(out, "summary.csv"), newline="") as summary:
        rows = list(csv.reader(summary))
    expect(rows[0] == ["submission", "score", "golden passed", "generated passed",
                       "first failure"], f"header {rows[0]}")
    table = {row[0]: row[1:] for row in rows[1:]}
    everything = [f"{GOLDEN}/{GOLDEN}", f"{RANDOM}/{RANDOM}"]
    expect(table.get("ana") == ["1.0000"] + everything + [""], f"ana: {table.get('ana')}")
    expect(table.get("bea") == ["1.0000"] + everything + [""], f"bea: {table.get('bea')}")
    cy = table.get("cy", [""] * 4)
    expect(cy[1:3] == [f"0/{GOLDEN}", f"0/{RANDOM}"] and float(cy[0]) == 0.0,
           f"cy (drops its last line) scores {cy}")
    expect("standard output differs" in cy[3], f"cy's first failure: {cy[3]}")
    expect(table.get("dan", [""])[-1] == "no executable build and no module of BstBed found",
           f"dan: {table.get('dan')}")
    expect(table.get("eve") == ["1.0000"] + everything + [""], f"eve: {table.get('eve')}")
    fay = table.get("fay", [""] * 4)
    expect(float(fay[0]) == 0.0 and fay[1:3] == [f"0/{GOLDEN}", f"0/{RANDOM}"] and
           "the module did not compile: " in fay[3] and "fay/BST_Utility.cpp:2: " in fay[3],
           f"fay (does not compile): {fay}")
    for name in ("ana", "bea", "cy"):
        with open(os.path.join(out, f"{name}.json")) as results:
            loaded = json.load(results)
        expect(loaded["max_score"] == GOLDEN + RANDOM, f"{name}: max_score {loaded['max_score']}")
    kept = [name for root, _, names in os.walk(os.path.join(cache, "BstBed")) for name in names]
    expect(len(kept) == RANDOM, f"the cache holds {len(kept)} reference results, not one for "
                                f"each of the {RANDOM} generated cases")

    # A build that hangs: three time-outs in a row, then the other cases fail at once.
    hang = os.path.join(scratch, "Hang")
    with open(hang, "w") as script:
        script.write("#!/usr/bin/env bash\nexec sleep 30\n")
    os.chmod(hang, 0o755)
    began = time.monotonic()
    done = subprocess.run(["bash", os.path.join(TOP, "tools", "check_program.sh"),
                           "--random", "20", "--time-limit", "1", "--jobs", "2", "--cache", cache,
                           "--failures", os.path.join(scratch, "kept"), "--shrink", "0",
                           "BstBed", hang, "sample_file"], capture_output=True, text=True,
                          timeout=300)
    took = time.monotonic() - began
    lines = done.stdout.splitlines()
    expect(done.returncode == 1, f"the hanging build: status {done.returncode}")
    expect(any(line.startswith("not run: 3 cases in a row hit the time limit: the other ")
               for line in lines), "no line on the cases not run after 3 time-outs")
    expect("0 passed, 20 failed" in lines, "the hanging build's 20 cases are not all failed")
    expect(took < 30, f"the hanging build took {took:.0f} s: the time-outs were waited for")
    print(f"class of 6 graded; a hanging build's 20 cases failed in {took:.0f} s")
finally:
    shutil.rmtree(scratch, ignore_errors=True)

for problem in problems:
    print("FAILED:", problem)
sys.exit(1 if problems else 0)
