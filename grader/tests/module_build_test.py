#!/usr/bin/env python3
"""make check with --module: the program compiled again, sandboxed, with a learner's files in
place of its modules of the same names.

  module_build_test.py BIN_DIR       BIN_DIR holds the suite's builds (<build>/bin), beside the
                                     build files of <build>/grader/

- the suite's own modules of three programs pass every golden case and 20 generated ones;
- a tree removal that takes the wrong replacement fails generated cases, and the replay line names
  the module;
- a module that does not compile fails every case, its first error (the file as given, its line,
  the compiler's words) on the console, in the JUnit XML and in the results JSON;
- a module that includes a golden case's expected output by its path does not compile: the
  compiler in the sandbox sees none of the suite's tree;
- a file that replaces no module, or the driver, is refused with status 2.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.dom.minidom

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
BIN = os.path.abspath(sys.argv[1])
SCRATCH = tempfile.mkdtemp(prefix="module_build_test.")
problems = []


def expect(condition, message):
    if not condition:
        problems.append(message)
    return condition


def module(name, source, replace=None):
    """A copy of the suite's source (or of the text given), with one replacement made."""
    folder = tempfile.mkdtemp(dir=SCRATCH)
    path = os.path.join(folder, name)
    with open(os.path.join(TOP, source)) as original:
        text = original.read()
    if replace:
        old, new = replace
        if old not in text:
            sys.exit(f"module_build_test.py: no line '{old}' in {source}")
        text = text.replace(old, new, 1)
    with open(path, "w") as out:
        out.write(text)
    return path


def grade(program, modules, *extra, cases=()):
    """The grader on the modules; answers its status, its console and both reports (None when
    it wrote none)."""
    reports = tempfile.mkdtemp(dir=SCRATCH)
    junit, results = os.path.join(reports, "junit.xml"), os.path.join(reports, "results.json")
    command = [sys.executable, os.path.join(TOP, "grader", "check.py"),
               "--reference", os.path.join(BIN, program), "--cache",
               os.path.join(SCRATCH, "cache"), "--failures", os.path.join(SCRATCH, "kept"),
               "--junit", junit, "--results-json", results, *extra]
    for path in modules:
        command += ["--module", path]
    done = subprocess.run(command + [program, *cases], capture_output=True, text=True,
                          timeout=600)
    console = done.stdout + done.stderr
    loaded = None
    if os.path.exists(results):
        with open(results) as source:
            loaded = json.load(source)
        with open(junit, "rb") as source:
            loaded["junit"] = xml.dom.minidom.parseString(source.read())
    return done.returncode, console, loaded


try:
    # The suite's own modules pass every case.
    for program, name, source in (("BstBed", "BST_Utility.cpp", "bst_bed/BST_Utility.cpp"),
                                  ("HashBed", "HashUtility.cpp", "hash_bed/HashUtility.cpp"),
                                  ("ArrayListBed", "StackUtility.cpp",
                                   "list_layer/StackUtility.cpp")):
        status, console, loaded = grade(program, [module(name, source)], "--random", "20")
        label = f"{program} with its own {name}"
        if expect(status == 0 and loaded, f"{label}: status {status}\n{console[-2000:]}"):
            expect(loaded["score"] == loaded["max_score"] > 20,
                   f"{label}: {loaded['score']} of {loaded['max_score']}")
            expect(f"Compiling {program} with " in console and f"in place of {source}" in console,
                   f"{label}: the console does not say what was compiled:\n{console[:500]}")

    # A removal that takes the wrong replacement.
    wrong = module("BST_Utility.cpp", "bst_bed/BST_Utility.cpp",
                   ("node->rightChildPtr = successor->rightChildPtr;",
                    "successor = node->leftChildPtr; "
                    "node->leftChildPtr = successor->leftChildPtr;"))
    status, console, loaded = grade("BstBed", [wrong], "--random", "40", "--shrink", "1")
    expect(status == 1, f"a wrong removal: status {status}\n{console[-2000:]}")
    expect(f"--module '{wrong}' BstBed" in console,
           f"a wrong removal: no replay line naming the module:\n{console[-2000:]}")
    if loaded:
        expect(loaded["score"] < loaded["max_score"], "a wrong removal: full marks")

    # A module that does not compile: its first error everywhere, every case failed.
    broken = module("BST_Utility.cpp", "bst_bed/BST_Utility.cpp", ("return true;", "return true"))
    with open(broken) as source:
        line = next(n for n, text in enumerate(source, 1) if "return true\n" in text)
    first = f"{broken}:{line}: expected ';' before"
    status, console, loaded = grade("BstBed", [broken], "--random", "10")
    expect(status == 1, f"a module that does not compile: status {status}\n{console[-2000:]}")
    expect(first in console, f"no first error '{first}' on the console:\n{console[-2000:]}")
    if expect(loaded, "a module that does not compile: no reports"):
        expect(loaded["score"] == 0 and loaded["max_score"] >= 28,
               f"not every case failed: {loaded['score']} of {loaded['max_score']}")
        expect(all(first in test["output"] for test in loaded["tests"]),
               "a test of the results JSON lacks the first error")
        failures = loaded["junit"].getElementsByTagName("failure")
        expect(failures and all(first in f.getAttribute("message") for f in failures),
               "a failure of the JUnit XML lacks the first error")

    # The compiler sees none of the suite's tree: no golden answers to embed.
    expected = os.path.join(TOP, "bst_bed", "tests", "golden", "sample_file", "expected_stdout")
    cheat = module("BST_Utility.cpp", "bst_bed/BST_Utility.cpp",
                   ("#include \"BST_Utility.h\"",
                    f"#include \"BST_Utility.h\"\n#include \"{expected}\""))
    status, console, _ = grade("BstBed", [cheat], cases=["sample_file"])
    expect(status == 1 and f"{expected}: No such file or directory" in console,
           f"a module that includes the expected output: status {status}\n{console[-2000:]}")

    # Files that replace no module, or the driver.
    for name, source, reason in (
            ("Nothing.cpp", "bst_bed/BST_Utility.cpp", "replaces none of BstBed's modules"),
            ("BstBed_Main.cpp", "bst_bed/BstBed_Main.cpp", "replaces none of BstBed's modules")):
        status, console, _ = grade("BstBed", [module(name, source)])
        expect(status == 2 and reason in console, f"{name}: status {status}: {console[-500:]}")
finally:
    shutil.rmtree(SCRATCH, ignore_errors=True)

for problem in problems:
    print("FAILED:", problem)
print("module builds graded as their code deserves" if not problems else
      f"{len(problems)} problem(s)")
sys.exit(1 if problems else 0)
