#!/usr/bin/env python3
"""The grader's benchmark (not a test): a class of 30 builds of BstBed graded with RANDOM=200,
and the sandbox's cost per run.

  bench_class.py BIN_DIR [BUILDS] [RANDOM]        BIN_DIR holds the suite's builds (build/bin)

The class: copies of the suite's BstBed (right) and BstBeds compiled from patched copies of its
tree module (wrong in a removal, or in a traversal), every third one wrong. The reference cache is
warmed by a first grading of one build, then the class is graded by make check-class's grader
and timed. The sandbox's cost: the same sample run of BstBed, sandboxed and not, alternated, 100
times each; the difference of the medians is what the sandbox adds to a run.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import cases  # noqa: E402
import sandbox  # noqa: E402

# Each: a line of bst_bed/BST_Utility.cpp and what a wrong build puts in its place.
FAULTS = [
    ("node->rightChildPtr = successor->rightChildPtr;",
     "successor = node->leftChildPtr; node->leftChildPtr = successor->leftChildPtr;"),
]


def wrong_build(bins, scratch, number):
    """BstBed compiled from a patched copy of its folder (the patch must change the file)."""
    copy = os.path.join(scratch, f"src{number}")
    shutil.copytree(os.path.join(TOP, "bst_bed"), os.path.join(copy, "bst_bed"))
    path = os.path.join(copy, "bst_bed", "BST_Utility.cpp")
    with open(path) as source:
        text = source.read()
    old, new = FAULTS[number % len(FAULTS)]
    if old not in text:
        sys.exit(f"bench_class.py: the fault's line is no longer in {path}")
    with open(path, "w") as source:
        source.write(text.replace(old, new))
    out = os.path.join(scratch, f"wrong{number}")
    # The program's own sources: the folder's, but its state reports and its Explore driver.
    folder = os.path.join(copy, "bst_bed")
    sources = [os.path.join(folder, n) for n in os.listdir(folder)
               if n.endswith(".cpp") and not n.endswith(("_States.cpp", "_Explore.cpp"))]
    io_folder = os.path.join(TOP, "io_utility")
    sources += [os.path.join(io_folder, n) for n in os.listdir(io_folder) if n.endswith(".cpp")]
    subprocess.run([os.environ.get("CXX", "c++"), "-std=c++17", "-O1",
                    "-I" + os.path.join(TOP, "io_utility"), "-I" + os.path.join(TOP, "observe"),
                    "-I" + os.path.join(copy, "bst_bed")] + sources + ["-o", out], check=True)
    return out


def sandbox_cost(bins, runs=100):
    """Median seconds of the sample run, sandboxed and not, alternated."""
    limits = sandbox.Limits()
    boxed = sandbox.Sandbox(os.path.join(TOP, "build", "grader-cache", "stage"), limits)
    plain = sandbox.PlainRunner(limits)
    case = cases.sample_case("BstBed")
    executable = os.path.join(bins, "BstBed")
    times = {"sandboxed": [], "plain": []}
    for _ in range(runs):
        for name, runner in (("sandboxed", boxed), ("plain", plain)):
            began = time.monotonic()
            result = runner.run(executable, case)
            times[name].append(time.monotonic() - began)
            assert result["status"] == 0, result
    return {name: statistics.median(values) for name, values in times.items()}


def main():
    bins = os.path.abspath(sys.argv[1])
    builds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    random = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    scratch = tempfile.mkdtemp(prefix="bench_class.")
    try:
        folder = os.path.join(scratch, "class")
        os.makedirs(folder)
        for number in range(builds):
            target = os.path.join(folder, f"student{number:02d}")
            os.makedirs(target)
            if number % 3 == 2:
                shutil.copy2(wrong_build(bins, scratch, number), os.path.join(target, "BstBed"))
            else:
                shutil.copy2(os.path.join(bins, "BstBed"), os.path.join(target, "BstBed"))
        grade = [sys.executable, os.path.join(HERE, "check_class.py"), "--random", str(random),
                 "--out", os.path.join(scratch, "out"), "BstBed", folder]
        # A first grading of the suite's own build warms the reference cache.
        subprocess.run([sys.executable, os.path.join(HERE, "check.py"), "--random", str(random),
                        "--failures", os.path.join(scratch, "kept"), "BstBed",
                        os.path.join(bins, "BstBed")], stdout=subprocess.DEVNULL, check=True)
        began = time.monotonic()
        subprocess.run(grade, check=True)
        wall = time.monotonic() - began
        with open(os.path.join(scratch, "out", "summary.csv")) as summary:
            rows = summary.read().strip().split("\n")[1:]
        right = sum(1 for row in rows if ",1.0000," in row)
        cost = sandbox_cost(bins)
        runs = builds * (random + len(os.listdir(cases.golden_folder("BstBed"))))
        print(f"\n{builds} builds ({right} scored 100 %), RANDOM={random}: {wall:.1f} s wall "
              f"on {sandbox.cores()} cores with a warm cache; {runs} runs of the submitted "
              f"builds, {wall / runs * 1000:.1f} ms each")
        print(f"sample run of BstBed, median of 100 alternated: sandboxed "
              f"{cost['sandboxed'] * 1000:.1f} ms, plain {cost['plain'] * 1000:.1f} ms: the "
              f"sandbox adds {(cost['sandboxed'] - cost['plain']) * 1000:.1f} ms a run "
              f"(x{cost['sandboxed'] / cost['plain']:.2f})")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
