"""Tests of grader/generators.py: each family makes what its name says, the same (program, seed,
index) gives the same case, and the printed floating-point fields get values exactly on a rounding
tie at their printed precision and one ulp beside one.

    python3 grader/tests/generators_test.py

What each program's cases must show is that program's, in FOLDER/tests/generator_layout.py (found
through tools/programs.tsv). Its names, each left out where it does not apply:

    USES         a folder whose layout this one starts from (the list beds' list_layer)
    FAMILIES     the families its cases come in (all four by default)
    DATA         its data file's records, one a line: {"separator", "header" (its first line, or
                 None), "doubles": {position in a record: field}} (the fields of printed doubles)
    PRINTED      [(field, decimals, scale)]: where each printed double rounds, as the sources print
                 it (the value read times scale, printed with that many decimals)
    RANGES       {field: (low, high)}: the field's usual range, as read
    counts(texts) {kind: how many} a data file holds, for a layout without DATA
    LARGER_THAN  {kind: [bound]}: a large case's one data file holds more of kind than each bound,
                 a number or (source file, constant[, added]) read from the C++ sources (not taken
                 from the generator)
    EDGE_AT_MOST {kind: most} of an edge case's data file (2 records by default)
    MALFORMED    what the malformed cases' data files show, among "crlf" (CR LF line ends),
                 "missing_break" (no final line break) and "odd" (an odd number); all three where
                 the layout has records
    EDGE_TYPES_NOTHING  some edge cases type nothing at all
    MANY_TIES    (field, decimals, scale): many exact ties among 200 cases
    TIE_FORMS    (field, decimals, scale): the ties written both in decimals and with an exponent
    CHECKS       {family: [check]}: the program's own checks of its cases of a family, each
                 check(test, cases, constant) (a "large" or an "edge" family)
"""

import hashlib
import math
import os
import re
import runpy
import subprocess
import sys
import unittest
from decimal import Decimal

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "grader"))
import cases as case_files  # noqa: E402
import generators  # noqa: E402

PROGRAMS = sorted(generators.GENERATORS)
FAMILIES = {"typical", "malformed", "edge", "large"}
# The cases looked at: three seeds, a hundred indexes each.
SEEDS = (1, 2, 3)
INDEXES = range(100)


def load_layout(folder):
    """The names of FOLDER/tests/generator_layout.py, over those of the layout it uses."""
    names = runpy.run_path(os.path.join(TOP, folder, "tests", "generator_layout.py"),
                           run_name=f"generator_layout_{folder}")
    if "USES" in names:
        names = dict(load_layout(names["USES"]), **names)
    return names


def layouts():
    """Each program of the table, by name: its layout's names, in the table's order."""
    return {name: load_layout(program["folder"])
            for name, program in case_files.read_programs().items()}


LAYOUTS = layouts()


def with_records():
    """The programs whose data files hold records: a DATA layout or counts of their own."""
    return [name for name, layout in LAYOUTS.items() if "DATA" in layout or "counts" in layout]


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
    data = LAYOUTS[program]["DATA"]
    found = []
    for text in texts(lines):
        if not text.strip() or text == data["header"] or text.startswith("\x00"):
            continue
        found.append(text.split(data["separator"]))
    return found


def counts(program, lines):
    """{kind: how many} a data file of the program holds (records, or the layout's own kinds)."""
    layout = LAYOUTS[program]
    if "counts" in layout:
        return layout["counts"](texts(lines))
    return {"records": len(records(program, lines))}


def bound(bound_value):
    """A bound of LARGER_THAN as a number."""
    if isinstance(bound_value, int):
        return bound_value
    path, name, *added = bound_value
    return constant(path, name) + sum(added)


def data_files(case):
    """The files of a case that are files (not folders)."""
    return {path: lines for path, lines in case["files"].items() if lines is not None}


def printed_values(program, case):
    """field -> the texts of that field in the case's data files."""
    fields = LAYOUTS[program]["DATA"]["doubles"]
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
    def test_every_program_has_its_layout_and_generator(self):
        self.assertEqual(sorted(LAYOUTS), PROGRAMS)

    def test_every_family_appears(self):
        for program in PROGRAMS:
            seen = {case["family"] for _, _, case in cases(program)}
            self.assertEqual(seen, LAYOUTS[program].get("FAMILIES", FAMILIES), program)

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
        shown = {name: LAYOUTS[name].get("MALFORMED", ("crlf", "missing_break", "odd"))
                 for name in with_records()}
        shown.update({name: layout["MALFORMED"] for name, layout in LAYOUTS.items()
                      if "MALFORMED" in layout})
        self.assertTrue(shown)
        for program, expected in shown.items():
            found = {"crlf": 0, "missing_break": 0, "odd": 0}
            for _, _, case in cases(program):
                if case["family"] != "malformed":
                    continue
                for lines in data_files(case).values():
                    found["crlf"] += any(line.endswith(b"\r\n") for line in lines)
                    found["missing_break"] += bool(lines) and not lines[-1].endswith(b"\n")
                    found["odd"] += any(
                        value in generators.ODD_DOUBLES + generators.ODD_INTEGERS
                        and value.strip() != ""
                        for text in texts(lines) for value in re.split("[,;]", text)[1:])
            messages = {"crlf": "no CR LF among the malformed cases",
                        "missing_break": "no missing final line break",
                        "odd": "no odd number among the malformed cases"}
            for kind in expected:
                self.assertGreater(found[kind], 0, f"{program}: {messages[kind]}")

    def test_large_cases_hold_more_than_the_tables(self):
        bounded = {name: layout["LARGER_THAN"] for name, layout in LAYOUTS.items()
                   if "LARGER_THAN" in layout}
        self.assertTrue(bounded)
        for program, larger_than in bounded.items():
            large = [case for _, _, case in cases(program) if case["family"] == "large"]
            self.assertGreater(len(large), 20, program)
            for case in large:
                files = data_files(case)
                self.assertEqual(len(files), 1, program)
                held = counts(program, next(iter(files.values())))
                for kind, bounds in larger_than.items():
                    for value in bounds:
                        self.assertGreater(held[kind], bound(value), f"{program} {kind}")

    def test_edge_cases_make_empty_and_missing_files(self):
        for program in with_records():
            at_most = LAYOUTS[program].get("EDGE_AT_MOST", {"records": 2})
            missing = folder = empty = no_records = 0
            for _, _, case in cases(program):
                if case["family"] != "edge":
                    continue
                files = case["files"]
                missing += not files
                folder += None in files.values()
                empty += [] in files.values()
                for lines in data_files(case).values():
                    held = counts(program, lines)
                    for kind, most in at_most.items():
                        self.assertLessEqual(held[kind], most, f"{program} {kind}")
                    no_records += sum(held.values()) == 0
            self.assertGreater(missing, 0, f"{program}: no edge case without its data file")
            self.assertGreater(folder, 0, f"{program}: no edge case with a folder for the file")
            self.assertGreater(empty, 0, f"{program}: no edge case with an empty file")
            self.assertGreater(no_records, 0, f"{program}: no edge case with no records")

    def test_edge_cases_sometimes_type_nothing(self):
        typing = [name for name, layout in LAYOUTS.items() if layout.get("EDGE_TYPES_NOTHING")]
        self.assertTrue(typing)
        for program in typing:
            self.assertTrue(any(case["stdin"] == [] for _, _, case in cases(program)
                                if case["family"] == "edge"), program)

    def programs_own_checks(self, family):
        """Each program's own checks of its cases of family (CHECKS[family])."""
        for program, layout in LAYOUTS.items():
            for check in layout.get("CHECKS", {}).get(family, []):
                with self.subTest(program=program, check=check.__name__):
                    check(self, cases(program), constant)

    def test_each_programs_own_checks_of_its_large_cases(self):
        self.programs_own_checks("large")

    def test_each_programs_own_checks_of_its_edge_cases(self):
        self.programs_own_checks("edge")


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
        printing = {name: layout["PRINTED"] for name, layout in LAYOUTS.items()
                    if "PRINTED" in layout}
        self.assertTrue(printing)
        for program, printed in printing.items():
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
                        low, high = LAYOUTS[program]["RANGES"][field]
                        self.assertTrue(low <= float(text) <= high, f"{where}: {text} out of range")
                self.assertGreater(kinds["tie"], 0, f"{where}: no exact tie")
                self.assertGreater(kinds["above"], 0, f"{where}: nothing one ulp above a tie")
                self.assertGreater(kinds["below"], 0, f"{where}: nothing one ulp below a tie")
                # the other forms are still there
                self.assertLess(sum(kinds.values()), total * 0.25, f"{where}: {kinds} of {total}")

    def test_many_ties_in_200_cases(self):
        tying = {name: layout["MANY_TIES"] for name, layout in LAYOUTS.items()
                 if "MANY_TIES" in layout}
        self.assertTrue(tying)
        for program, (field, decimals, scale) in tying.items():
            ties = 0
            for index in range(200):
                case = generators.generate(program, 1, index)
                ties += sum(tie_kind(text, decimals, scale) == "tie"
                            for text in printed_values(program, case).get(field, []))
            self.assertGreaterEqual(ties, 50, program)

    def test_tie_texts_come_in_several_forms(self):
        forming = {name: layout["TIE_FORMS"] for name, layout in LAYOUTS.items()
                   if "TIE_FORMS" in layout}
        self.assertTrue(forming)
        for program, (field, decimals, scale) in forming.items():
            forms = set()
            for _, _, case in cases(program):
                for text in printed_values(program, case).get(field, []):
                    if tie_kind(text, decimals, scale):
                        forms.add("e" if "e" in text else "decimal")
            self.assertEqual(forms, {"e", "decimal"}, program)


if __name__ == "__main__":
    unittest.main()
