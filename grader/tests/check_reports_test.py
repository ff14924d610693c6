#!/usr/bin/env python3
"""Checks the reports of tools/check_program.sh: the JUnit XML against the elements and attributes
the JUnit schema requires (read with xml.etree, as JUnit consumers read it) and the results JSON
as an autograder loads it, for a build that passes everything and for one that fails some cases.

  check_reports_test.py CHECK_SCRIPT BIN_DIR       BIN_DIR holds the suite's builds (build/bin)
"""

import base64
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

check, bins = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
problems = []
RANDOM = 12
GOLDEN = ["sample_file", "header_only", "missing_file"]  # a few of BstBed's golden cases


def expect(condition, message):
    if not condition:
        problems.append(message)
    return condition


def check_junit(path, golden_names, failing):
    """The file against the schema's required parts; answers the failing tests' names."""
    root = ET.parse(path).getroot()
    suites = [root] if root.tag == "testsuite" else list(root)
    expect(root.tag in ("testsuites", "testsuite"), f"root element {root.tag}")
    expect(len(suites) == 1 and suites[0].tag == "testsuite", "one testsuite element")
    suite = suites[0]
    for attribute in ("name", "tests", "failures", "errors", "time", "timestamp", "hostname", "id",
                      "package"):
        expect(attribute in suite.attrib, f"testsuite lacks the attribute {attribute}")
    children = [child.tag for child in suite]
    expect(children[:1] == ["properties"] and children[-2:] == ["system-out", "system-err"],
           f"testsuite children out of the schema's order: {children[:2]} ... {children[-2:]}")
    cases = suite.findall("testcase")
    expect(set(children[1:-2]) == {"testcase"}, "only testcase elements between them")
    failed = set()
    for case in cases:
        for attribute in ("name", "classname", "time"):
            expect(attribute in case.attrib, f"testcase lacks the attribute {attribute}")
        float(case.get("time"))
        failures = case.findall("failure")
        if failures:
            failed.add(case.get("name"))
            expect(failures[0].get("message") and failures[0].get("type"),
                   "failure lacks message or type")
            expect((failures[0].text or "").strip() != "", f"failure of {case.get('name')} empty")
    expect(int(suite.get("tests")) == len(cases), "tests attribute is not the count of testcases")
    expect(int(suite.get("failures")) == len(failed), "failures attribute is not the count")
    golden = [c.get("name") for c in cases if c.get("classname").endswith(".golden")]
    generated = [c for c in cases if c.get("classname").endswith(".generated")]
    expect(sorted(golden) == sorted(golden_names), "not one testcase per golden case")
    expect(sum(int(c.get("name").split("(")[1].split()[0]) for c in generated) == RANDOM,
           "the generated families do not add up to the cases run")
    expect(bool(failed) == failing, f"failing tests {sorted(failed)}")
    return failed


def check_results(path, failed_in_junit):
    """The results JSON as an autograder loads it: tests with scores, and the total."""
    with open(path, encoding="utf-8") as source:
        results = json.load(source)
    tests = results["tests"]
    for test in tests:
        expect(isinstance(test["name"], str) and isinstance(test["output"], str), "name, output")
        expect(0 <= test["score"] <= test["max_score"], f"score out of range in {test['name']}")
    for test in tests:
        # A golden case is worth 1; a family of generated cases one point per case, so its score
        # is the whole number of its cases that passed.
        kind, name = test["name"].split(": ", 1)[0].split()[-1], test["name"].split(": ", 1)[1]
        most = 1 if kind == "golden" else int(name.split("(")[1].split()[0])
        expect(test["max_score"] == most, f"{test['name']}: max_score {test['max_score']}, "
                                          f"expected {most}")
        expect(test["score"] == int(test["score"]), f"{test['name']}: score {test['score']} is "
                                                    "not a whole number of cases")
    expect(sum(t["max_score"] for t in tests if " generated: " in t["name"]) == RANDOM,
           "the generated families' max_score do not add up to the cases run")
    expect(abs(results["max_score"] - sum(t["max_score"] for t in tests)) < 1e-6,
           "max_score is not the sum")
    expect(abs(results["score"] - sum(t["score"] for t in tests)) < 1e-6, "total is not the sum")
    expect(len({t["name"] for t in tests}) == len(tests), "test names repeat")
    below = {t["name"].split(": ", 1)[1] for t in tests if t["score"] < t["max_score"]}
    expect(below == failed_in_junit, f"JSON failures {sorted(below)} are not JUnit's")
    return results


def run(name, executable, failing):
    with tempfile.TemporaryDirectory() as scratch:
        junit, results = os.path.join(scratch, "r.xml"), os.path.join(scratch, "r.json")
        done = subprocess.run(["bash", check, "--random", str(RANDOM), "--seed", "4",
                               "--shrink", "0",
                               "--reference", os.path.join(bins, "BstBed"),
                               "--failures", os.path.join(scratch, "kept"), "--junit", junit,
                               "--results-json", results, "BstBed", executable] + GOLDEN,
                              capture_output=True, text=True)
        wanted = 1 if failing else 0
        if not expect(done.returncode == wanted, f"{name}: status {done.returncode}"):
            print(done.stdout[-3000:], done.stderr[-3000:])
        failed = check_junit(junit, GOLDEN, failing)
        scores = check_results(results, failed)
        print(f"{name}: {len(scores['tests'])} tests, score {scores['score']} of "
              f"{scores['max_score']}, failing: {sorted(failed)}")
        return scores


run("the suite's BstBed", os.path.join(bins, "BstBed"), False)
with tempfile.TemporaryDirectory() as scratch:
    # A build that is wrong when TESTBED_SEED is odd or its data file is missing: one golden case
    # (missing_file) and some generated cases fail, so families score between 0 and their number
    # of cases. It carries the real build inside (as grader/tests/embedded_build.sh does): the
    # sandbox shows a run only its own folder, so a path to build/bin would find nothing.
    wrong = os.path.join(scratch, "OddBstBed")
    with open(os.path.join(bins, "BstBed"), "rb") as real:
        packed = base64.encodebytes(real.read()).decode("ascii")
    with open(wrong, "w") as script:
        script.write(f"""#!/usr/bin/env bash
build=$(mktemp /tmp/build.XXXXXX)
base64 -d >"$build" <<'BUILD'
{packed}BUILD
chmod +x "$build"
if [ $(( ${{TESTBED_SEED:-0}} % 2 )) -eq 1 ] || [ ! -e StateTempData.csv ]; then
  "$build" "$@" | awk 'NR == 5 {{ $0 = $0 "\\t" }} {{ print }}'
  exit ${{PIPESTATUS[0]}}
fi
exec "$build" "$@"
""")
    os.chmod(wrong, 0o755)
    scores = run("a build wrong on odd seeds", wrong, True)
    partial = [t for t in scores["tests"] if 0 < t["score"] < t["max_score"]]
    expect(partial, "no family scored between 0 and its maximum")
    golden_scores = {t["name"].split(": ", 1)[1]: t["score"] for t in scores["tests"]
                     if " golden: " in t["name"]}
    expect(golden_scores == {"sample_file": 1.0, "header_only": 1.0, "missing_file": 0.0},
           f"golden scores {golden_scores}")
    shown = "\n".join(t["output"] for t in scores["tests"] if t["score"] < t["max_score"])
    expect("line 5, column" in shown and "^I$" in shown,
           "the failing families' output lacks the first differing line with the tab shown")

for problem in problems:
    print("FAILED:", problem)
sys.exit(1 if problems else 0)
