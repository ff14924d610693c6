#!/usr/bin/env python3
"""Checks the shrinker: where it ends for plain predicates, that it never tries a case twice,
its budgets, and the order and kinds of the simpler versions it offers."""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree

import copy  # noqa: E402
import os  # noqa: E402
import unittest  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
from grader import shrink  # noqa: E402


def make_case(data, stdin=(), args=(), extra=None):
    """A case with data.csv holding the lines data, plus the given files, typed input, args."""
    files = {"data.csv": list(data)}
    files.update(extra or {})
    return {"family": "typical", "files": files, "stdin": list(stdin), "args": list(args),
            "env": {"TESTBED_SEED": "7"}}


def forty_lines():
    """40 CR LF records, one holding an X in its name; a second file, typed input, arguments."""
    data = [f"row{i},{i * 7}\r\n".encode() for i in range(40)]
    data[23] = b"abXcd,17\r\n"
    return make_case(data, stdin=[b"y\n", b"data.csv\n"], args=["-v", "data.csv"],
                     extra={"notes.txt": [b"note\n"], "out": None})


def data_lines(case):
    """The lines of data.csv, or None when the case has no such file."""
    return case["files"].get("data.csv")


def holds_x(case):
    """Fails while data.csv holds a line containing X."""
    return any(b"X" in line for line in data_lines(case) or [])


def second_field_at_least_5(case):
    """Fails while some line of data.csv has a second field, an integer >= 5."""
    for line in data_lines(case) or []:
        fields = line.rstrip(b"\r\n").split(b",")
        if len(fields) > 1 and fields[1].strip().isdigit() and int(fields[1]) >= 5:
            return True
    return False


def has_a_line(case):
    """Fails while data.csv has a line."""
    return bool(data_lines(case))


class ShrinkResults(unittest.TestCase):
    def test_ends_at_the_smallest_failing_case(self):
        """A table of predicates: the case each one shrinks to, whole."""
        table = [
            ("a line holding X", forty_lines(), holds_x, [b"X,0\n"]),
            ("a number >= 5", forty_lines(), second_field_at_least_5, [b"0,5\n"]),
            ("the line exists, 9 made 0", make_case([b"9\n"]), has_a_line, [b"0\n"]),
            ("the line exists, 40 lines", make_case([b"%d\n" % i for i in range(9, 49)]),
             has_a_line, [b"0\n"]),
        ]
        for name, case, predicate, expected in table:
            with self.subTest(name):
                original = copy.deepcopy(case)
                smallest, calls = shrink.shrink(case, predicate)
                self.assertEqual(smallest["files"], {"data.csv": expected})
                self.assertEqual((smallest["stdin"], smallest["args"]), ([], []))
                self.assertEqual((smallest["family"], smallest["env"]),
                                 (case["family"], case["env"]))
                self.assertGreater(calls, 0)
                self.assertEqual(case, original, "the given case was changed")

    def test_only_dropping_an_argument_keeps_the_failure(self):
        """Only the arguments shrink when every other change makes the failure go away."""
        case = make_case([b"a,1\n", b"b,22\r\n"], stdin=[b"y\n"], args=["-v", "--keep", "-x"])

        def fails(candidate):
            return ("--keep" in candidate["args"] and candidate["files"] == case["files"]
                    and candidate["stdin"] == case["stdin"])

        smallest, _ = shrink.shrink(case, fails)
        self.assertEqual(smallest["args"], ["--keep"])
        self.assertEqual((smallest["files"], smallest["stdin"]), (case["files"], case["stdin"]))

    def test_no_case_tried_twice_and_the_same_every_time(self):
        """Every case handed to the predicate is new, and two searches make the same calls."""
        def search():
            seen = []

            def fails(candidate):
                seen.append(shrink.serialize(candidate))
                return second_field_at_least_5(candidate)
            smallest, calls = shrink.shrink(forty_lines(), fails)
            return smallest, calls, seen

        smallest, calls, seen = search()
        self.assertEqual(calls, len(seen))
        self.assertEqual(len(set(seen)), len(seen), "a case was tried twice")
        self.assertNotIn(shrink.serialize(forty_lines()), seen)
        self.assertEqual(search(), (smallest, calls, seen))

    def test_a_predicate_that_changes_its_case_changes_nothing(self):
        """The predicate gets a copy: emptying it after answering leaves the search as it was."""
        def clears(candidate):
            answer = holds_x(candidate)
            for lines in candidate["files"].values():
                if lines is not None:
                    lines.clear()
            candidate["args"].clear()
            return answer
        self.assertEqual(shrink.shrink(forty_lines(), clears),
                         shrink.shrink(forty_lines(), holds_x))

    def test_budgets_stop_the_search(self):
        """An always-failing predicate gets exactly budget_runs calls, none with no seconds."""
        handed = []

        def always(candidate):
            handed.append(candidate)
            return True
        smallest, calls = shrink.shrink(forty_lines(), always, budget_runs=3)
        self.assertEqual((calls, len(handed)), (3, 3))
        self.assertEqual(smallest, handed[-1], "the last failing case is the one answered")
        self.assertLess(shrink.case_key(handed[2]), shrink.case_key(handed[1]))

        smallest, calls = shrink.shrink(forty_lines(), always, budget_seconds=0)
        self.assertEqual((smallest, calls), (forty_lines(), 0))

    def test_a_case_that_never_fails_comes_back_unchanged(self):
        """Each candidate is tried once, then the case itself is answered."""
        case = make_case([b"a,1\r\n", b"b;2.5\n"], stdin=[b"q\n"], args=["-v"])
        smallest, calls = shrink.shrink(case, lambda candidate: False)
        self.assertEqual(smallest, case)
        self.assertEqual(calls, len(shrink.candidates(case)))


class Candidates(unittest.TestCase):
    def test_ordered_by_size_then_content_and_all_below_the_case(self):
        """Keys rise strictly, and every candidate sorts below the case it came from."""
        case = forty_lines()
        keys = [shrink.case_key(candidate) for candidate in shrink.candidates(case)]
        self.assertEqual(keys, sorted(set(keys)))
        self.assertLess(keys[-1], shrink.case_key(case))
        sizes = [size for size, _ in keys]
        self.assertEqual(sizes[0], shrink.case_size(case) - len(b"".join(data_lines(case))))

    def test_each_kind_of_simpler_version(self):
        """A table of versions that must be offered, and versions that must not."""
        case = make_case([b"Abc,9\r\n", b"x;3.75\n", b"q,-12\n", b"z,0\n"],
                         stdin=[b"one\n"], args=["-a", "-b"], extra={"a": None})

        def with_data(lines):
            changed = copy.deepcopy(case)
            changed["files"]["data.csv"] = lines
            return changed

        def without(key, value):
            changed = copy.deepcopy(case)
            if key == "args":
                changed["args"].remove(value)
            else:
                del changed[key][value]
            return changed

        rest = [b"x;3.75\n", b"q,-12\n", b"z,0\n"]
        offered = [
            ("an argument dropped", without("args", "-a")),
            ("a file dropped", without("files", "data.csv")),
            ("a folder dropped, same size", without("files", "a")),
            ("half the lines dropped", with_data(rest[1:])),
            ("one line dropped", with_data([b"Abc,9\r\n"] + rest[1:])),
            ("all the lines dropped", with_data([])),
            ("typed input dropped", dict(case, stdin=[])),
            ("CR LF made LF", with_data([b"Abc,9\n"] + rest)),
            ("a field halved", with_data([b"A,9\r\n"] + rest)),
            ("a field's second half", with_data([b"bc,9\r\n"] + rest)),
            ("a field's last byte", with_data([b"c,9\r\n"] + rest)),
            ("9 made 0", with_data([b"Abc,0\r\n"] + rest)),
            ("9 made 5", with_data([b"Abc,5\r\n"] + rest)),
            ("9 made 8", with_data([b"Abc,8\r\n"] + rest)),
            ("an integer part", with_data([b"Abc,9\r\n", b"x;3\n"] + rest[1:])),
            ("a negative stepped to zero", with_data([b"Abc,9\r\n", b"x;3.75\n", b"q,-6\n",
                                                      b"z,0\n"])),
        ]
        not_offered = [
            ("0 made 1, larger content", with_data([b"Abc,9\r\n"] + rest[:2] + [b"z,1\n"])),
            ("the case itself", case),
        ]
        found = [shrink.serialize(candidate) for candidate in shrink.candidates(case)]
        for name, version in offered:
            with self.subTest(name):
                self.assertIn(shrink.serialize(version), found)
        for name, version in not_offered:
            with self.subTest(name):
                self.assertNotIn(shrink.serialize(version), found)

    def test_serialization_tells_cases_apart(self):
        """Cases that differ only in how their bytes are grouped serialize differently."""
        pairs = [
            ("a folder or an empty file", make_case([], extra={"d": None}),
             make_case([], extra={"d": []})),
            ("one line or two", make_case([b"ab"]), make_case([b"a", b"b"])),
            ("a line of the file or typed", make_case([b"a\n"]), make_case([], stdin=[b"a\n"])),
            ("one argument or two", make_case([], args=["a b"]), make_case([], args=["a", "b"])),
            ("the environment", make_case([]), dict(make_case([]), env={"TESTBED_SEED": "8"})),
        ]
        for name, first, second in pairs:
            with self.subTest(name):
                self.assertNotEqual(shrink.serialize(first), shrink.serialize(second))

    def test_size_and_record_count(self):
        """Bytes of files, typed input and arguments (each one more); lines of files and input."""
        case = make_case([b"ab\n", b"c"], stdin=[b"y\n"], args=["-v"], extra={"out": None})
        self.assertEqual(shrink.case_size(case), 4 + 2 + 3)
        self.assertEqual(shrink.record_count(case), 3)


if __name__ == "__main__":
    unittest.main()
