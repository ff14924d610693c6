"""Every report the grader writes, and the escaping that keeps them valid whatever a submission
prints.

Text from a run is shown as `cat -v` shows bytes: control bytes as ^X, 127 as ^?, bytes from 128
as M- and the same rule on their low 7 bits; only a line break stays itself. Every string that
goes into a report passes through visible_text, so the JUnit XML is valid XML 1.0, the results
JSON holds no control character other than the line break, and the CSV is plain ASCII. Each
report is written to a temporary file in its folder and renamed over its name, so a reader never
sees half a file.

A test is a dict {"name", "kind" ("golden" or "generated"), "passed", "score", "max_score",
"seconds", "message", "output"}.
"""

import contextlib
import csv
import io
import json
import os
import re
import socket
import tempfile
import xml.etree.ElementTree as ET
from datetime import datetime, timezone


# --- Showing bytes ------------------------------------------------------------------------------

def _shown(code):
    """How cat -v shows one byte value; a bare line break stays a line break."""
    if code == 10:
        return "\n"
    prefix = ""
    if code >= 128:
        prefix, code = "M-", code - 128
    if code < 32:
        return prefix + "^" + chr(code + 64)
    if code == 127:
        return prefix + "^?"
    return prefix + chr(code)


SHOWN = {code: _shown(code) for code in range(256)}
WIDE = re.compile(r"[^\x00-\xff]")


def visible_text(text):
    """A str whose characters are bytes (decoded as latin-1) shown as cat -v shows them; a
    character past 255 as \\u{XXXX}. The result holds only printable ASCII and line breaks."""
    return WIDE.sub(lambda match: f"\\u{{{ord(match.group()):04X}}}", text).translate(SHOWN)


def visible(data):
    """Bytes as cat -v shows them: ^I a tab, ^M a carriage return, M- a high byte."""
    return data.decode("latin-1").translate(SHOWN)


def visible_lines(data):
    """Each line of data shown visibly, "$" where its line break was."""
    lines = data.split(b"\n")
    shown = [visible(line) + "$" for line in lines[:-1]]
    if lines[-1]:
        shown.append(visible(lines[-1]))
    return shown


def _around(label, text, column, width):
    """One line of a difference: a window of the text near column, at most width wide."""
    start = column - 40 if column > width - 40 else 1
    if start > 1:
        text = "..." + text[start - 1:]
    if len(text) > width:
        text = text[:width] + "..."
    return f"        {label:<10}{text}"


def first_difference(expected, actual, width=150):
    """Where two outputs first differ and both lines there; [] when they are equal."""
    want, got = visible_lines(expected), visible_lines(actual)
    for number in range(1, max(len(want), len(got)) + 1):
        if number > len(got):
            return [f"      line {number}: the output ends before it",
                    _around("expected:", want[number - 1], 1, width)]
        if number > len(want):
            return [f"      line {number}: the output goes on past the expected end",
                    _around("actual:", got[number - 1], 1, width)]
        left, right = want[number - 1], got[number - 1]
        if left != right:
            column = 1
            while column <= min(len(left), len(right)) and left[column - 1] == right[column - 1]:
                column += 1
            return [f"      line {number}, column {column}:",
                    _around("expected:", left, column, width),
                    _around("actual:", right, column, width)]
    return []


# --- Writing a file whole -----------------------------------------------------------------------

def replace_file(path, data):
    """Writes data (bytes) to a temporary file beside path, then renames it over path."""
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=f".{os.path.basename(path)}.",
                                         suffix=".tmp")
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        with contextlib.suppress(FileNotFoundError):
            os.remove(temporary)
        raise


# --- The reports --------------------------------------------------------------------------------

def _failures(tests):
    """How many of the tests failed."""
    return sum(not test["passed"] for test in tests)


def junit_xml(program, tests, seconds):
    """The JUnit XML document (bytes): one testsuite, a testcase for each test."""
    name = visible_text(program)
    suite = ET.Element("testsuite", {
        "name": name, "tests": str(len(tests)), "failures": str(_failures(tests)),
        "errors": "0", "skipped": "0", "time": f"{seconds:.3f}",
        "timestamp": datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%M:%S"),
        "hostname": visible_text(socket.gethostname() or "localhost"), "id": "0",
        "package": name})
    ET.SubElement(suite, "properties")
    for test in tests:
        element = ET.SubElement(suite, "testcase", {
            "name": visible_text(test["name"]),
            "classname": f"{name}.{visible_text(test['kind'])}",
            "time": f"{test['seconds']:.3f}"})
        if not test["passed"]:
            failure = ET.SubElement(element, "failure", {
                "message": visible_text(test.get("message", "")), "type": "mismatch"})
            failure.text = visible_text(test.get("output", ""))
    ET.SubElement(suite, "system-out").text = ""
    ET.SubElement(suite, "system-err").text = ""
    root = ET.Element("testsuites", {
        "name": f"check {name}", "tests": suite.get("tests"), "failures": suite.get("failures"),
        "errors": "0", "time": suite.get("time")})
    root.append(suite)
    ET.indent(root)
    return ET.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"


def write_junit(path, program, tests, seconds):
    """Writes the JUnit XML report to path."""
    replace_file(path, junit_xml(program, tests, seconds))


def results(program, tests, seconds):
    """The results of common course autograders: each test with its score and the most it can
    score (a golden case 1, a family of generated cases its number of cases), and the sums."""
    name = visible_text(program)
    entries = [{"name": visible_text(f"{program} {test['kind']}: {test['name']}"),
                "score": test["score"], "max_score": test["max_score"],
                "status": "passed" if test["passed"] else "failed",
                "output": visible_text(test.get("output", ""))} for test in tests]
    passed = len(tests) - _failures(tests)
    return {"score": round(sum(entry["score"] for entry in entries), 4),
            "max_score": round(sum(entry["max_score"] for entry in entries), 4),
            "execution_time": round(seconds, 3),
            "output": f"{name}: {passed} of {len(tests)} tests passed",
            "tests": entries}


def write_results_json(path, program, tests, seconds):
    """Writes the autograder results JSON to path."""
    text = json.dumps(results(program, tests, seconds), indent=2, allow_nan=False) + "\n"
    replace_file(path, text.encode("ascii"))


def _cell(value):
    """One CSV cell as visible text: bytes shown as cat -v shows them, None as empty."""
    if value is None:
        return ""
    if isinstance(value, bytes):
        return visible(value)
    return visible_text(str(value))


def _table(rows):
    """Rows as lists with the header first: dicts give the header from their keys (in the order
    first seen), lists are taken as they are, the first being the header."""
    rows = list(rows)
    if not rows or not isinstance(rows[0], dict):
        return rows
    header = list(dict.fromkeys(key for row in rows for key in row))
    return [header] + [[row.get(key) for key in header] for row in rows]


def write_csv(path, rows):
    """Writes a CSV file: the header row, then the rows, every cell as visible text."""
    text = io.StringIO()
    writer = csv.writer(text, lineterminator="\n")
    writer.writerows([_cell(value) for value in row] for row in _table(rows))
    replace_file(path, text.getvalue().encode("ascii"))
