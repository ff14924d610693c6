#!/usr/bin/env python3
"""The grader keeps a smaller case only when it fails in the same way (check.shrink_same_way, over
a plain outcome function, no program run): a case whose output differs (a line holds X) and whose
status differs (a line holds Y) shrinks to those two lines, never to one of them, which would fail
in another way; a case that hit a limit is not shrunk at all.

  shrink_same_way_test.py
"""

import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import check  # noqa: E402


def outcome(case):
    """Problems as the grader names them: standard output where a line holds X, the status where
    a line holds Y; the second and third items stand for the two runs' results."""
    lines = b"".join(case["files"].get("data.csv") or [])
    problems = []
    if b"X" in lines:
        problems.append(("stdout", "standard output differs"))
    if b"Y" in lines:
        problems.append(("status", "exit status 1, expected 0"))
    return problems, "reference", "actual"


def case_of(lines):
    return {"family": "typical", "files": {"data.csv": lines}, "stdin": [], "args": [],
            "env": {"TESTBED_SEED": "1"}}


FILLER = [f"Name{n},{n * 7}\n".encode() for n in range(20)]


class ShrinkSameWayTest(unittest.TestCase):
    def test_both_kinds_are_kept(self):
        lines = FILLER[:8] + [b"aXa,1\n"] + FILLER[8:15] + [b"bYb,2\n"] + FILLER[15:]
        start = case_of(lines)
        smallest, tries, found = check.shrink_same_way(start, outcome(start)[0], outcome)
        kept = b"".join(smallest["files"]["data.csv"])
        self.assertIn(b"X", kept)
        self.assertIn(b"Y", kept)
        self.assertEqual(kept.count(b"\n"), 2, kept)
        self.assertEqual(check.signature(found[0]), ["status", "stdout"])
        self.assertGreater(tries, 0)

    def test_one_kind_shrinks_past_the_other(self):
        lines = FILLER[:5] + [b"aXa,1\n"] + FILLER[5:]
        start = case_of(lines)
        smallest, _, found = check.shrink_same_way(start, outcome(start)[0], outcome)
        self.assertEqual(smallest["files"]["data.csv"], [b"X,0\n"])
        self.assertEqual(check.signature(found[0]), ["stdout"])

    def test_a_limit_hit_is_not_shrunk(self):
        start = case_of(FILLER)
        calls = []

        def counted(case):
            calls.append(case)
            return outcome(case)

        problems = [("limit time", "time limit 10 s: killed")]
        smallest, tries, found = check.shrink_same_way(start, problems, counted)
        self.assertEqual((smallest, tries, found, calls), (start, 0, None, []))


if __name__ == "__main__":
    unittest.main()
