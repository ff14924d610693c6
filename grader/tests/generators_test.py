"""Tests of grader/generators.py: each family makes what its name says, the same (program, seed,
index) gives the same case, and the printed floating-point fields get values exactly on a rounding
tie at their printed precision and one ulp beside one.

    python3 grader/tests/generators_test.py

The capacities the "large" family must pass are read from the programs' C++ sources, not taken
from the generator.
"""

import hashlib
import math
import os
import re
import subprocess
import sys
import unittest
from decimal import Decimal

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "grader"))
import generators  # noqa: E402

PROGRAMS = sorted(generators.GENERATORS)
FAMILIES = {"typical", "malformed", "edge", "large"}
# The cases looked at: three seeds, a hundred indexes each.
SEEDS = (1, 2, 3)
INDEXES = range(100)

# The layout of each program's data file: field separator, the first line when it is a header,
# and the fields (by position in a record) that hold printed doubles.
STATE_HEADER = "State,Population,Growth,Majority"
LAYOUTS = {
    "SquareSortBed": (",", STATE_HEADER, {2: "growth"}),
    "LogSortBed": (",", STATE_HEADER, {2: "growth"}),
    "ArrayListBed": (",", STATE_HEADER, {2: "growth"}),
    "LinkedListBed": (",", STATE_HEADER, {2: "growth"}),
    "BstBed": (",", "State,AvgTemp,LowTemp,HighTemp", {1: "average", 2: "low", 3: "high"}),
    "HashBed": (",", None, {1: "average", 2: "low", 3: "high"}),
    "HeapBed": (";", None, {3: "GPA"}),
}
# Where each printed double rounds, as the sources print it: (field, decimals, scale), the value
# read times scale printed with that many decimals; and the field's usual range (as read).
PRINTED = {
    "SquareSortBed": [("growth", 2, 100.0)],  # printDoubleJustified(growth * 100.0, 2, ...)
    "LogSortBed": [("growth", 2, 100.0)],
    # the list beds print no growth in their runs; displayData would with "%f"
    "ArrayListBed": [("growth", 2, 100.0), ("growth", 6, 1.0)],
    "LinkedListBed": [("growth", 2, 100.0), ("growth", 6, 1.0)],
    "BstBed": [("average", 2, 1.0), ("low", 2, 1.0), ("high", 2, 1.0)],  # "%5.2f", "%0.2f"
    "HashBed": [("average", 2, 1.0), ("low", 2, 1.0), ("high", 2, 1.0)],
    "HeapBed": [("GPA", 4, 1.0)],  # "%.4f"
}
RANGES = {"growth": (-0.05, 0.12), "average": (20, 75), "low": (-70, 40), "high": (80, 130),
          "GPA": (0, 4)}


def constant(path, name):
    """The value of `constexpr int NAME = N;` in the source file path (from the top)."""
    with open(os.path.join(TOP, path), encoding="utf-8") as source:
        found = re.search(rf"constexpr\s+int\s+{name}\s*=\s*(\d+)\s*;", source.read())
    assert found, f"no {name} in {path}"
    return int(found.group(1))


_CASES = {}


def cases(program):
    """(seed, index, case) of every case looked at, generated once."""
    if program not in _CASES:
        _CASES[program] = [(seed, index, generators.generate(program, seed, index))
                           for seed in SEEDS for index in INDEXES]
    return _CASES[program]


def texts(lines):
    """The lines of a data file as texts, without their line ends."""
    return [line.decode("latin-1").rstrip("\r\n") for line in lines]


def records(program, lines):
    """The records of a data file: its lines split at the separator, blank lines, the header and
    lines of control bytes left out."""
    separator, header, _ = LAYOUTS[program]
    found = []
    for text in texts(lines):
        if not text.strip() or text == header or text.startswith("\x00"):
            continue
        found.append(text.split(separator))
    return found


def data_files(case):
    """The files of a case that are files (not folders)."""
    return {path: lines for path, lines in case["files"].items() if lines is not None}


def printed_values(program, case):
    """field -> the texts of that field in the case's data files."""
    fields = LAYOUTS[program][2]
    values = {}
    for lines in data_files(case).values():
        for record in records(program, lines):
            if len(record) != 4:
                continue
            for position, field in fields.items():
                values.setdefault(field, []).append(record[position])
    return values


def is_tie(value, decimals):
    """Whether the double value lies exactly halfway between two numbers of `decimals` decimals
    (worked out on its exact decimal expansion)."""
    if not math.isfinite(value):
        return False
    shifted = Decimal(value).scaleb(decimals)
    return abs(shifted - int(shifted)) == Decimal("0.5")


def tie_kind(text, decimals, scale):
    """'tie' when the text parses to a value whose product with scale is a tie, 'above' or
    'below' when the product is one ulp beside one, None otherwise."""
    try:
        product = float(text) * scale
    except ValueError:
        return None
    if is_tie(product, decimals):
        return "tie"
    if is_tie(math.nextafter(product, -math.inf), decimals):
        return "above"
    if is_tie(math.nextafter(product, math.inf), decimals):
        return "below"
    return None


def room_fit_counts(lines):
    """(rooms, courses) of a RoomFitBed data file: the lines between each header and its end."""
    rooms = courses = 0
    part = None
    for text in texts(lines):
        if text.startswith("Building Name"):
            part = "rooms"
        elif text.startswith("Course Name"):
            part = "courses"
        elif text.startswith("End "):
            part = None
        elif text.strip() and not text.startswith("\x00"):
            rooms += part == "rooms"
            courses += part == "courses"
    return rooms, courses


class Determinism(unittest.TestCase):
    def test_same_inputs_give_the_same_case(self):
        for program in PROGRAMS:
            for seed, index, case in cases(program)[::7]:
                self.assertEqual(generators.generate(program, seed, index), case,
                                 f"{program} seed {seed} index {index}")

    def test_another_process_with_another_hash_seed_gives_the_same_cases(self):
        script = ("import sys, hashlib; sys.dont_write_bytecode = True\n"
                  "sys.path.insert(0, sys.argv[1])\n"
                  "import generators\n"
                  "d = hashlib.sha256()\n"
                  "for p in sorted(generators.GENERATORS):\n"
                  "    for s in (1, 2, 3):\n"
                  "        for i in range(0, 100, 7):\n"
                  "            d.update(repr(generators.generate(p, s, i)).encode())\n"
                  "print(d.hexdigest())\n")
        here = hashlib.sha256()
        for program in PROGRAMS:
            for seed in SEEDS:
                for index in range(0, 100, 7):
                    here.update(repr(generators.generate(program, seed, index)).encode())
        for hash_seed in ("1", "12345"):
            there = subprocess.run([sys.executable, "-c", script, os.path.join(TOP, "grader")],
                                   env=dict(os.environ, PYTHONHASHSEED=hash_seed),
                                   capture_output=True, text=True, check=True).stdout.strip()
            self.assertEqual(there, here.hexdigest(), f"PYTHONHASHSEED={hash_seed}")

    def test_other_seeds_and_indexes_give_other_cases(self):
        for program in PROGRAMS:
            distinct = {repr(case) for _, _, case in cases(program)}
            self.assertGreater(len(distinct), len(cases(program)) * 0.9, program)


class Families(unittest.TestCase):
    def test_every_family_appears(self):
        for program in PROGRAMS:
            seen = {case["family"] for _, _, case in cases(program)}
            if program == "RbTreeBed":
                self.assertEqual(seen, {"ignored input"})
            else:
                self.assertEqual(seen, FAMILIES, program)

    def test_case_shape(self):
        for program in PROGRAMS:
            for seed, index, case in cases(program):
                where = f"{program} seed {seed} index {index}"
                self.assertEqual(set(case), {"family", "files", "stdin", "args", "env"}, where)
                self.assertTrue(all(isinstance(line, bytes) for line in case["stdin"]), where)
                self.assertTrue(all(isinstance(arg, str) for arg in case["args"]), where)
                self.assertEqual(set(case["env"]), {"TESTBED_SEED"}, where)
                for lines in data_files(case).values():
                    self.assertTrue(all(isinstance(line, bytes) for line in lines), where)
                    # every line but the last ends with its line break
                    self.assertTrue(all(line.endswith(b"\n") for line in lines[:-1]), where)

    def test_malformed_cases_have_crlf_line_ends_missing_breaks_and_odd_numbers(self):
        for program in list(LAYOUTS) + ["RoomFitBed"]:
            crlf = missing_break = odd = 0
            for _, _, case in cases(program):
                if case["family"] != "malformed":
                    continue
                for lines in data_files(case).values():
                    crlf += any(line.endswith(b"\r\n") for line in lines)
                    missing_break += bool(lines) and not lines[-1].endswith(b"\n")
                    odd += any(value in generators.ODD_DOUBLES + generators.ODD_INTEGERS
                               and value.strip() != ""
                               for text in texts(lines) for value in re.split("[,;]", text)[1:])
            self.assertGreater(crlf, 0, f"{program}: no CR LF among the malformed cases")
            self.assertGreater(missing_break, 0, f"{program}: no missing final line break")
            self.assertGreater(odd, 0, f"{program}: no odd number among the malformed cases")

    def test_cipher_bed_malformed_upload_files_have_crlf(self):
        crlf = sum(any(line.endswith(b"\r\n") for line in lines)
                   for _, _, case in cases("CipherBed") if case["family"] == "malformed"
                   for lines in data_files(case).values())
        self.assertGreater(crlf, 0)

    def test_large_cases_hold_more_than_the_tables(self):
        iterator_records = constant("list_layer/ListTestBedUtility.cpp", "ITERATOR_LAST_INDEX") + 1
        capacities = {
            "SquareSortBed": constant("square_sort_bed/SquareSortBed_Main.cpp", "MAX_NUM_STATES"),
            "HeapBed": constant("heap_bed/HeapBed_Main.cpp", "HEAP_CAPACITY"),
            "HashBed": constant("hash_bed/HashBed_Main.cpp", "NUM_BINS"),
            # the growing tables: more than they start with
            "LogSortBed": constant("log_sort_bed/LogSortBed_Main.cpp", "INITIAL_NUM_STATES"),
            "ArrayListBed": constant("array_list_bed/ArrayListBed_Main.cpp", "INITIAL_NUM_STATES"),
            # the linked list and the tree have no bound: past the list scripts' last index, and
            # more than the 50 states (names repeat)
            "LinkedListBed": iterator_records,
            "BstBed": len(generators.STATES),
        }
        for program, capacity in capacities.items():
            large = [case for _, _, case in cases(program) if case["family"] == "large"]
            self.assertGreater(len(large), 20, program)
            for case in large:
                files = data_files(case)
                self.assertEqual(len(files), 1, program)
                count = len(records(program, next(iter(files.values()))))
                self.assertGreater(count, capacity, program)
                if program in ("ArrayListBed", "LinkedListBed"):
                    self.assertGreater(count, iterator_records, program)

    def test_large_room_fit_cases_hold_more_rooms_and_courses_than_the_lists(self):
        max_rooms = constant("room_fit_bed/RoomUtilities.h", "MAX_NUM_ROOMS")
        max_courses = constant("room_fit_bed/CourseUtilities.h", "MAX_NUM_COURSES")
        large = [case for _, _, case in cases("RoomFitBed") if case["family"] == "large"]
        self.assertGreater(len(large), 20)
        for case in large:
            rooms, courses = room_fit_counts(case["files"]["InputFiles/in_6.txt"])
            self.assertGreater(rooms, max_rooms)
            self.assertGreater(courses, max_courses)

    def test_large_cipher_bed_texts_are_longer_than_a_typed_line(self):
        longest = constant("io_utility/Console_IO_Utility.h", "MAX_INPUT_LINE_LENGTH")
        large = [case for _, _, case in cases("CipherBed") if case["family"] == "large"]
        self.assertGreater(len(large), 20)
        for case in large:
            self.assertGreater(len(case["stdin"][0].rstrip(b"\n")), longest)

    def test_edge_cases_make_empty_and_missing_files(self):
        for program in list(LAYOUTS) + ["RoomFitBed"]:
            missing = folder = empty = no_records = 0
            for _, _, case in cases(program):
                if case["family"] != "edge":
                    continue
                files = case["files"]
                missing += not files
                folder += None in files.values()
                empty += [] in files.values()
                for lines in data_files(case).values():
                    if program == "RoomFitBed":
                        count = sum(room_fit_counts(lines))
                        self.assertLessEqual(room_fit_counts(lines)[0], 2, program)
                    else:
                        count = len(records(program, lines))
                        self.assertLessEqual(count, 2, program)
                    no_records += count == 0
            self.assertGreater(missing, 0, f"{program}: no edge case without its data file")
            self.assertGreater(folder, 0, f"{program}: no edge case with a folder for the file")
            self.assertGreater(empty, 0, f"{program}: no edge case with an empty file")
            self.assertGreater(no_records, 0, f"{program}: no edge case with no records")

    def test_edge_cipher_bed_cases_have_short_texts_and_missing_answers(self):
        edge = [case for _, _, case in cases("CipherBed") if case["family"] == "edge"]
        self.assertTrue(all(not case["stdin"] or len(case["stdin"][0]) <= 6 for case in edge))
        self.assertTrue(any(len(case["stdin"]) < 3 for case in edge))
        self.assertTrue(any(case["stdin"] == [] for case in edge))

    def test_edge_cases_sometimes_type_nothing(self):
        for program in ("SquareSortBed", "LogSortBed"):
            self.assertTrue(any(case["stdin"] == [] for _, _, case in cases(program)
                                if case["family"] == "edge"), program)


class Ties(unittest.TestCase):
    def test_the_tie_test_itself(self):
        self.assertTrue(is_tie(0.125, 2))
        self.assertTrue(is_tie(-54.375, 2))
        self.assertFalse(is_tie(0.25, 2))
        self.assertFalse(is_tie(1.005, 2))  # not exactly representable: just below the tie
        self.assertTrue(is_tie(3.03125, 4))
        self.assertTrue(is_tie(0.0078125, 6))
        self.assertEqual(tie_kind("0.00125", 2, 100.0), "tie")  # 0.00125 * 100.0 == 0.125
        self.assertEqual(tie_kind(repr(math.nextafter(54.125, math.inf)), 2, 1.0), "above")
        self.assertEqual(tie_kind(repr(math.nextafter(54.125, -math.inf)), 2, 1.0), "below")
        self.assertIsNone(tie_kind("nan", 2, 1.0))
        self.assertIsNone(tie_kind("abc", 2, 1.0))

    def test_every_printed_field_gets_ties_and_values_beside_them(self):
        for program, printed in PRINTED.items():
            for field, decimals, scale in printed:
                where = f"{program} {field} at {decimals} decimals (times {scale})"
                kinds = {"tie": 0, "above": 0, "below": 0}
                total = 0
                for _, _, case in cases(program):
                    for text in printed_values(program, case).get(field, []):
                        total += 1
                        kind = tie_kind(text, decimals, scale)
                        if kind is None:
                            continue
                        kinds[kind] += 1
                        low, high = RANGES[field]
                        self.assertTrue(low <= float(text) <= high, f"{where}: {text} out of range")
                self.assertGreater(kinds["tie"], 0, f"{where}: no exact tie")
                self.assertGreater(kinds["above"], 0, f"{where}: nothing one ulp above a tie")
                self.assertGreater(kinds["below"], 0, f"{where}: nothing one ulp below a tie")
                # the other forms are still there
                self.assertLess(sum(kinds.values()), total * 0.25, f"{where}: {kinds} of {total}")

    def test_the_sort_beds_get_many_ties_in_200_cases(self):
        for program in ("SquareSortBed", "LogSortBed"):
            ties = 0
            for index in range(200):
                case = generators.generate(program, 1, index)
                ties += sum(tie_kind(text, 2, 100.0) == "tie"
                            for text in printed_values(program, case).get("growth", []))
            self.assertGreaterEqual(ties, 50, program)

    def test_tie_texts_come_in_several_forms(self):
        forms = set()
        for _, _, case in cases("SquareSortBed"):
            for text in printed_values("SquareSortBed", case).get("growth", []):
                if tie_kind(text, 2, 100.0):
                    forms.add("e" if "e" in text else "decimal")
        self.assertEqual(forms, {"e", "decimal"})


if __name__ == "__main__":
    unittest.main()
