"""Generated inputs for the ten programs: one case from (program, seed, index), always the same.

A case is what one run of a program needs: the files of its working folder, its typed input, its
arguments and its environment. Data files are kept as lists of lines (each with its own line
break, the last one possibly without), so that the shrinker (shrink.py) can drop and
simplify them line by line and field by field.

Each program's own part lives in its folder, FOLDER/tests/case_generator.py (found through
tools/programs.tsv); this module picks the case's family first (the name that reports group the
cases under) and holds what the parts share. A part fills the case in: realistic records most of
the time, with names of varied lengths and bytes, duplicate and missing keys, empty files, more
records than the tables hold, CRLF line ends, missing final line breaks, numbers in every form the
file reader accepts, out-of-range values, odd typed answers and file names. Some of the numbers
that a program prints with a fixed number of decimals fall exactly on a rounding tie at that
precision, and some one ulp beside one, so that a build rounding halves the wrong way (not to
even, as printf does) shows it.
"""

import math
import os
import random
import runpy
import types

import cases

TOP = cases.TOP

# Every US state, the names the programs' scripts look up or remove among them.
STATES = [
    "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
    "Delaware", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois", "Indiana", "Iowa",
    "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland", "Massachusetts", "Michigan",
    "Minnesota", "Mississippi", "Missouri", "Montana", "Nebraska", "Nevada", "New Hampshire",
    "New Jersey", "New Mexico", "New York", "North Carolina", "North Dakota", "Ohio", "Oklahoma",
    "Oregon", "Pennsylvania", "Rhode Island", "South Carolina", "South Dakota", "Tennessee",
    "Texas", "Utah", "Vermont", "Virginia", "Washington", "West Virginia", "Wisconsin", "Wyoming",
]
STUDENTS = [
    "Ann Lee", "Bo Park", "Carmen Diaz", "Daniel Okafor", "Emily Chen", "Farid Haddad",
    "Grace O'Neil", "Hiro Tanaka", "Ines Duarte", "Jon Smith, Jr.", "Kai", "Lena Novak",
]
BUILDINGS = ["Hartley Science Center", "Baxter Hall", "Kellogg Library", "Annex", "Main Hall",
             "Whitman Engineering Building", "Ross Fine Arts Annex", "Pratt Lecture Center"]
COURSES = ["CS 161", "MTH 251", "HST 201", "PHY 211", "ART 115", "WR 121", "BIO 212", "CHEM 121"]

# Integers as %d reads them: signs, leading zeros, blanks, out of range, no number at all.
ODD_INTEGERS = ["+5", "-0", "007", " 12", "2147483648", "-2147483649", "99999999999999999999",
                "abc", "", "0x1A", "12abc", "1e3", "-"]
# Doubles as %lf reads them: exponents, hexadecimal, inf and nan in any case, out of range.
# File names that name no data file: missing, in a missing folder, a folder, a device.
NOT_A_DATA_FILE = ["missing.csv", "sub/none.csv", ".", "/dev/null"]
ODD_DOUBLES = [".5", "5.", "-0.0", "1e2", "1E-3", "+2.5e+1", "inf", "-INFINITY", "nan", "NaN",
               "0x1p3", "0X1.8P1", "1e400", "-1e400", "1e-400", "abc", "", "  7.25", "3,5"]


def random_text(rng, low, high, alphabet=None):
    """A text of low..high characters: letters, digits, blanks, punctuation, some high bytes."""
    alphabet = alphabet or "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .'-"
    chars = [rng.choice(alphabet) for _ in range(rng.randint(low, high))]
    if chars and rng.random() < 0.15:
        chars[rng.randrange(len(chars))] = rng.choice(["\xe9", "\xfc", "~", "\x7f", "\xff"])
    return "".join(chars)


def record_name(rng, known, keys, separator):
    """A record name: a key the script uses, a known one, its other case, or a made-up text."""
    roll = rng.random()
    if roll < 0.3 and keys:
        name = rng.choice(keys)
    elif roll < 0.75:
        name = rng.choice(known)
    elif roll < 0.8:
        name = rng.choice(known).lower()
    elif roll < 0.95:
        name = random_text(rng, 1, 20)
    else:
        name = random_text(rng, 30, 140)  # past the name fields and past the file reader's 127
    if rng.random() < 0.05:
        name = " " * rng.randint(1, 3) + name + " " * rng.randint(0, 2)
    return name.replace(separator, "")


# Where the printed floating-point fields round: (decimals, scale), the value read from the file
# times scale being printed with that many decimals. An exact binary tie there is an odd multiple
# of 2^-(decimals + 1) (.125, .375, .625, .875 at 2 decimals); printf and the I/O library's
# fixed-point printing (io_utility/IO_Shared_Utility.cpp) round it to even.
#   growth       SquareSortBed and LogSortBed print growth * 100.0 with 2 decimals (their tables
#                through printDoubleJustified, SquareSortBed's found records with "%5.2f%%")
#   list growth  the list beds print no growth in their runs; their displayData would print the
#                growth itself with "%f" (6 decimals), and so would the verbose upload ("%7.6f")
#   temperatures BstBed and HashBed print each as read with "%5.2f" / "%0.2f"
#   GPA          HeapBed prints it as read with "%.4f"
GROWTH_TIES = ((2, 100.0),)
LIST_GROWTH_TIES = ((2, 100.0), (6, 1.0))
TEMPERATURE_TIES = ((2, 1.0),)
GPA_TIES = ((4, 1.0),)
# How often such a field gets a value on a tie or beside one (half of these on the tie itself).
TIE_CHANCE = 0.12


def _scaled_source(target, scale):
    """The double nearest target / scale whose product with scale is target exactly, in IEEE
    doubles as the C++ code multiplies; None when no double within a few ulps gives it."""
    guess = target / scale
    candidates = [guess]
    below = above = guess
    for _ in range(4):
        below, above = math.nextafter(below, -math.inf), math.nextafter(above, math.inf)
        candidates += [below, above]
    for value in candidates:
        if value * scale == target:
            return value
    return None


def _near_tie(rng, low, high, decimals, scale):
    """The text of a value in low..high whose product with scale lies exactly on a rounding tie
    at `decimals` decimals (half the time), or one ulp above or below one; None if none found."""
    unit = 2.0 ** -(decimals + 1)
    odd = [n for n in range(math.ceil(low * scale / unit), math.floor(high * scale / unit) + 1)
           if n % 2]
    side = rng.choice([0, 0, 1, -1])  # on the tie, one ulp above it, one ulp below it
    for _ in range(8):
        tie = rng.choice(odd) * unit
        value = _scaled_source(tie if side == 0 else math.nextafter(tie, side * math.inf), scale)
        if value is None:
            continue
        forms = [repr(value), f"{value:.17g}", f"{value:.16e}"]
        if side == 0 and scale == 1.0:
            forms.append(f"{value:.{decimals + 3}f}")  # the tie with trailing zeros, exact
        text = rng.choice(forms)
        return text if float(text) == value else repr(value)
    return None


def integer_field(rng, low, high, odd):
    return rng.choice(ODD_INTEGERS) if rng.random() < odd else str(rng.randint(low, high))


def double_field(rng, low, high, odd, ties=()):
    """A double in low..high in one of several forms; sometimes odd, sometimes on or beside a
    rounding tie of one of `ties` (see GROWTH_TIES)."""
    if rng.random() < odd:
        return rng.choice(ODD_DOUBLES)
    if ties and rng.random() < TIE_CHANCE:
        text = _near_tie(rng, low, high, *rng.choice(ties))
        if text is not None:
            return text
    value = rng.uniform(low, high)
    if high - low < 1:  # a small fraction such as a growth rate: its digits matter
        return rng.choice([f"{value:.3f}", f"{value:.4f}", f"{value:.6f}", f"{value:.2e}"])
    return rng.choice([f"{value:.1f}", f"{value:.2f}", f"{value:.3f}", str(round(value))])


class Style:
    """How one file is written: line ends, blank lines, the final line break, stray bytes."""

    def __init__(self, rng, family):
        odd = family in ("malformed", "edge")
        self.end = "\r\n" if rng.random() < (0.4 if odd else 0.1) else "\n"
        self.final_break = rng.random() >= (0.4 if odd else 0.1)
        self.blank_lines = rng.random() < (0.3 if odd else 0.05)
        self.odd = 0.25 if family == "malformed" else 0.02

    def lines(self, rng, texts):
        """The file's lines, each with its line break; blank lines and a binary line mixed in."""
        lines = []
        for text in texts:
            if self.blank_lines and rng.random() < 0.2:
                lines.append(rng.choice(["", "   ", "\t"]) + self.end)
            if self.odd > 0.1 and rng.random() < 0.03:
                lines.append("\x00\x01\x1b\xfe," + self.end)
            lines.append(text + self.end)
        if lines and not self.final_break:
            lines[-1] = lines[-1][: -len(self.end)]
        return [line.encode("latin-1") for line in lines]


def how_many(rng, family, typical, capacity):
    """How many records: a few, none, or more than the program's table holds (capacity)."""
    if family == "edge":
        return rng.choice([0, 0, 1, 2])
    if family == "large":
        return rng.randint(capacity + 1, capacity + 15)
    return rng.randint(1, typical)


def _family(rng, large=True):
    families = ["typical", "typical", "malformed", "edge"] + (["large"] if large else [])
    return rng.choice(families)


def data_file(rng, case, path, lines):
    """Puts the data file in place; an edge case may leave it out, make it a folder or empty."""
    if case["family"] == "edge":
        roll = rng.random()
        if roll < 0.15:
            return
        if roll < 0.25:
            case["files"][path] = None
            return
        if roll < 0.35:
            lines = []  # not a byte
    case["files"][path] = lines


def state_table(rng, case, path, capacity, keys, ties=GROWTH_TIES):
    """A state file: header, then name,population,growth,majority."""
    family = case["family"]
    style = Style(rng, family)
    texts = ["State,Population,Growth,Majority"] if rng.random() > 0.05 else []
    for _ in range(how_many(rng, family, 25, capacity)):
        name = record_name(rng, STATES, keys, ",")
        population = integer_field(rng, 0, 40000000, style.odd)
        growth = double_field(rng, -0.05, 0.12, style.odd, ties)
        majority = rng.choice("RDRDI") if rng.random() > style.odd else rng.choice(["", "rd", "7"])
        texts.append(f"{name},{population},{growth},{majority}")
    data_file(rng, case, path, style.lines(rng, texts))


def temperatures(rng, case, path, header, capacity, keys):
    """A state temperature file: name,average,low,high, with or without a header."""
    family = case["family"]
    style = Style(rng, family)
    texts = ["State,AvgTemp,LowTemp,HighTemp"] if header else []
    for _ in range(how_many(rng, family, 30, capacity)):
        name = record_name(rng, STATES, keys, ",")
        temps = [double_field(rng, 20, 75, style.odd, TEMPERATURE_TIES),
                 double_field(rng, -70, 40, style.odd, TEMPERATURE_TIES),
                 double_field(rng, 80, 130, style.odd, TEMPERATURE_TIES)]
        texts.append(",".join([name] + temps))
    data_file(rng, case, path, style.lines(rng, texts))


def file_name(rng, usual):
    """A typed or given file name: the usual one, or one with blanks, long, missing or odd."""
    roll = rng.random()
    if roll < 0.75:
        return usual
    if roll < 0.88:
        return "my data " + str(rng.randint(1, 9)) + ".txt"
    if roll < 0.94:
        return "d" * rng.randint(60, 140) + ".csv"
    return rng.choice(NOT_A_DATA_FILE)


def typed_file_name(rng, case, data, usual):
    """Typed answer naming the data file: its name, sometimes after blank lines, sometimes none."""
    name = file_name(rng, usual)
    if case["family"] == "edge" and rng.random() < 0.2:
        return []  # no typed input at all
    if name not in NOT_A_DATA_FILE and data in case["files"]:
        case["files"][name] = case["files"].pop(data)
    lead = [b"\n"] * (1 if rng.random() < 0.1 else 0)
    return lead + [name.encode("latin-1") + b"\n"]


def load_part(folder):
    """The generator module of a program's folder: FOLDER/tests/case_generator.py, whose
    generate(rng, case) fills a case in (and whose LARGE and FAMILY, where it sets them, say that
    its cases have no large family, and the one family they all have)."""
    path = os.path.join(TOP, folder, "tests", "case_generator.py")
    return types.SimpleNamespace(**runpy.run_path(path, run_name=f"case_generator_{folder}"))


def _load_parts():
    """Each program of tools/programs.tsv whose folder has a generator module, and the module."""
    return {name: load_part(program["folder"]) for name, program in cases.read_programs().items()
            if os.path.isfile(os.path.join(TOP, program["folder"], "tests", "case_generator.py"))}


GENERATORS = _load_parts()


def generate(program, seed, index):
    """The case of index `index` of the run with `seed`: the same on every machine and run."""
    part = GENERATORS[program]
    rng = random.Random(f"{program}/{seed}/{index}")
    case = {"family": _family(rng, getattr(part, "LARGE", True)), "files": {}, "stdin": [],
            "args": [], "env": {"TESTBED_SEED": str(rng.randint(0, 4294967295))}}
    case["family"] = getattr(part, "FAMILY", case["family"])
    part.generate(rng, case)
    return case
