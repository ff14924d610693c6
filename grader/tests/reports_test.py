#!/usr/bin/env python3
"""Checks the reports: bytes shown as cat -v shows them, where two outputs first differ, and
the JUnit XML, results JSON and CSV files valid and whole whatever bytes a submission prints."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree

import csv  # noqa: E402
import json  # noqa: E402
import os  # noqa: E402
import tempfile  # noqa: E402
import unittest  # noqa: E402
import xml.dom.minidom  # noqa: E402
import xml.etree.ElementTree as ET  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from grader import reports  # noqa: E402

EVERY_BYTE = bytes(range(256)).decode("latin-1")
PRINTABLE = set(map(chr, range(32, 127))) | {"\n"}


def make_tests():
    """A passing golden case, a failing one whose name, message and output hold every byte,
    and a family of 10 generated cases of which 7 passed."""
    return [
        {"name": "sample_file", "kind": "golden", "passed": True, "score": 1.0,
         "max_score": 1.0, "seconds": 0.25, "message": "", "output": "PASS"},
        {"name": "odd " + EVERY_BYTE, "kind": "golden", "passed": False, "score": 0.0,
         "max_score": 1.0, "seconds": 1.5, "message": "differs: " + EVERY_BYTE,
         "output": "printed:\n" + EVERY_BYTE + "\u20ac"},
        {"name": "typical (10 cases, seed 1)", "kind": "generated", "passed": False,
         "score": 7.0, "max_score": 10.0, "seconds": 3.0, "message": "3 of 10 cases failed",
         "output": "FAIL  case 4\x1b[31m\r\n"},
    ]


class Visible(unittest.TestCase):
    def test_bytes_as_cat_v_shows_them(self):
        """A table of bytes and how they are shown."""
        table = [
            (b"\x00", "^@"), (b"\t", "^I"), (b"\r", "^M"), (b"\x1b", "^["), (b"\x7f", "^?"),
            (b"\x80", "M-^@"), (b"\x8a", "M-^J"), (b"\xe9", "M-i"), (b"\xff", "M-^?"),
            (b"\xa0", "M- "), (b"a b~\n\n", "a b~\n\n"), (b"x\r\ny", "x^M\ny"), (b"", ""),
        ]
        for data, shown in table:
            with self.subTest(data=data):
                self.assertEqual(reports.visible(data), shown)
                self.assertEqual(reports.visible_text(data.decode("latin-1")), shown)

    def test_only_printable_ascii_and_line_breaks_come_out(self):
        """All 256 bytes, and characters past 255, give printable ASCII and line breaks only."""
        self.assertLessEqual(set(reports.visible(bytes(range(256)))), PRINTABLE)
        self.assertEqual(reports.visible(bytes(range(256))), reports.visible_text(EVERY_BYTE))
        self.assertEqual(reports.visible_text("\u20ac\U0001F600\udc80"),
                         "\\u{20AC}\\u{1F600}\\u{DC80}")

    def test_lines_mark_their_breaks(self):
        """A "$" where each line break was; a last line without one has none."""
        self.assertEqual(reports.visible_lines(b"a\tb\n\nc"), ["a^Ib$", "$", "c"])
        self.assertEqual(reports.visible_lines(b"a\n"), ["a$"])
        self.assertEqual(reports.visible_lines(b""), [])


class FirstDifference(unittest.TestCase):
    def test_where_outputs_part(self):
        """A table of expected and actual outputs and the lines that show where they part."""
        long = b"x" * 200
        table = [
            ("equal", b"a\nb\n", b"a\nb\n", []),
            ("mid-line", b"abc\ndef\n", b"abc\ndxf\n",
             ["      line 2, column 2:", "        expected: def$", "        actual:   dxf$"]),
            ("shorter", b"a\nb\n", b"a\n",
             ["      line 2: the output ends before it", "        expected: b$"]),
            ("longer", b"a\n", b"a\nb\n",
             ["      line 2: the output goes on past the expected end", "        actual:   b$"]),
            ("no final line break", b"a\nb\n", b"a\nb",
             ["      line 2, column 2:", "        expected: b$", "        actual:   b"]),
            ("a tab shown", b"a\tb\n", b"a b\n",
             ["      line 1, column 2:", "        expected: a^Ib$", "        actual:   a b$"]),
            ("far along a long line", long + b"A\n", long + b"B\n",
             ["      line 1, column 201:", "        expected: ..." + "x" * 40 + "A$",
              "        actual:   ..." + "x" * 40 + "B$"]),
            ("cut at the width", b"a" * 300, b"b" * 300,
             ["      line 1, column 1:", "        expected: " + "a" * 150 + "...",
              "        actual:   " + "b" * 150 + "..."]),
        ]
        for name, expected, actual, lines in table:
            with self.subTest(name):
                self.assertEqual(reports.first_difference(expected, actual), lines)


class Files(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def test_junit_parses_strictly_whatever_the_bytes(self):
        """Every byte in a name, message and output: both parsers read the file; the counts and
        the failure's text and message are the visible forms."""
        path = self.path("junit.xml")
        reports.write_junit(path, "Bst\x01Bed", make_tests(), 4.75)
        xml.dom.minidom.parse(path)
        root = ET.parse(path).getroot()
        suite = root.find("testsuite")
        for element in (root, suite):
            self.assertEqual((element.get("tests"), element.get("failures")), ("3", "2"))
        self.assertEqual(suite.get("name"), "Bst^ABed")
        cases = suite.findall("testcase")
        self.assertEqual([case.get("classname") for case in cases],
                         ["Bst^ABed.golden", "Bst^ABed.golden", "Bst^ABed.generated"])
        self.assertIsNone(cases[0].find("failure"))
        failure = cases[1].find("failure")
        self.assertEqual(failure.text, reports.visible_text(make_tests()[1]["output"]))
        self.assertEqual(failure.get("message"), reports.visible_text(make_tests()[1]["message"]))
        self.assertEqual(cases[1].get("name"), reports.visible_text(make_tests()[1]["name"]))
        self.assertEqual([child.tag for child in suite][:1] + [child.tag for child in suite][-2:],
                         ["properties", "system-out", "system-err"])

    def test_results_json_clean_and_summed(self):
        """The raw file holds no control byte but the line break; scores and maxima are the
        sums of the tests' own; each entry's name, status and output."""
        path = self.path("results.json")
        reports.write_results_json(path, "BstBed", make_tests(), 4.75)
        with open(path, "rb") as data:
            raw = data.read()
        self.assertFalse({byte for byte in raw if byte < 0x20 or byte > 0x7e} - {0x0a})
        loaded = json.loads(raw)
        self.assertEqual((loaded["score"], loaded["max_score"]), (8.0, 12.0))
        self.assertEqual([t["max_score"] for t in loaded["tests"]], [1.0, 1.0, 10.0])
        self.assertEqual([t["status"] for t in loaded["tests"]], ["passed", "failed", "failed"])
        self.assertEqual(loaded["tests"][2]["name"],
                         "BstBed generated: typical (10 cases, seed 1)")
        self.assertEqual(loaded["tests"][2]["output"], "FAIL  case 4^[[31m^M\n")
        self.assertEqual(loaded["output"], "BstBed: 1 of 3 tests passed")
        for entry in loaded["tests"]:
            self.assertLessEqual(set(entry["name"] + entry["output"]), PRINTABLE)

    def test_csv_round_trips(self):
        """Rows as lists or as dicts come back through csv.reader, cells in visible form."""
        awkward = 'a,"b"\n' + EVERY_BYTE
        shown = reports.visible_text(awkward)
        table = [
            ("lists", [["name", "seconds"], [awkward, 1.5], [b"\x00x", None]],
             [["name", "seconds"], [shown, "1.5"], ["^@x", ""]]),
            ("dicts", [{"name": awkward, "seconds": 2}, {"seconds": 3, "extra": "e"}],
             [["name", "seconds", "extra"], [shown, "2", ""], ["", "3", "e"]]),
        ]
        for name, rows, expected in table:
            with self.subTest(name):
                path = self.path(name + ".csv")
                reports.write_csv(path, rows)
                with open(path, newline="", encoding="ascii") as data:
                    self.assertEqual(list(csv.reader(data)), expected)

    def test_reports_replace_the_file_whole(self):
        """A report is renamed over the old file (a new file, not the old one rewritten), and no
        temporary file is left in the folder."""
        writers = [
            ("junit.xml", lambda path: reports.write_junit(path, "HeapBed", make_tests(), 1.0)),
            ("results.json",
             lambda path: reports.write_results_json(path, "HeapBed", make_tests(), 1.0)),
            ("times.csv", lambda path: reports.write_csv(path, [["a"], ["b"]])),
        ]
        for name, write in writers:
            with self.subTest(name):
                path = self.path(name)
                with open(path, "w") as old:
                    old.write("the old report\n")
                with open(path, "rb") as held:
                    write(path)
                    self.assertEqual(held.read(), b"the old report\n")
                with open(path, "rb") as new:
                    self.assertNotEqual(new.read(), b"the old report\n")
        with self.assertRaises(TypeError):
            reports.replace_file(self.path("times.csv"), "text where bytes belong")
        self.assertEqual(sorted(os.listdir(self.folder.name)),
                         ["junit.xml", "results.json", "times.csv"])
        with open(self.path("times.csv"), encoding="ascii") as kept:
            self.assertEqual(kept.read(), "a\nb\n")


if __name__ == "__main__":
    unittest.main()
