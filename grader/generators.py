"""Generated inputs for the ten programs: one case from (program, seed, index), always the same.

A case is what one run of a program needs: the files of its working folder, its typed input, its
arguments and its environment. Data files are kept as lists of lines (each with its own line
break, the last one possibly without), so that the shrinker (shrink.py) can drop and
simplify them line by line and field by field.

Each program's generator picks a family first (the name that reports group the cases under),
then fills the case in: realistic records most of the time, with names of varied lengths and
bytes, duplicate and missing keys, empty files, more records than the tables hold, CRLF line
ends, missing final line breaks, numbers in every form the file reader accepts, out-of-range
values, odd typed answers and file names. Some of the numbers that a program prints with a fixed
number of decimals fall exactly on a rounding tie at that precision, and some one ulp beside one,
so that a build rounding halves the wrong way (not to even, as printf does) shows it.
"""

import math
import random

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


def _text(rng, low, high, alphabet=None):
    """A text of low..high characters: letters, digits, blanks, punctuation, some high bytes."""
    alphabet = alphabet or "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .'-"
    chars = [rng.choice(alphabet) for _ in range(rng.randint(low, high))]
    if chars and rng.random() < 0.15:
        chars[rng.randrange(len(chars))] = rng.choice(["\xe9", "\xfc", "~", "\x7f", "\xff"])
    return "".join(chars)


def _name(rng, known, keys, separator):
    """A record name: a key the script uses, a known one, its other case, or a made-up text."""
    roll = rng.random()
    if roll < 0.3 and keys:
        name = rng.choice(keys)
    elif roll < 0.75:
        name = rng.choice(known)
    elif roll < 0.8:
        name = rng.choice(known).lower()
    elif roll < 0.95:
        name = _text(rng, 1, 20)
    else:
        name = _text(rng, 30, 140)  # past the name fields and past the file reader's 127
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


def _integer(rng, low, high, odd):
    return rng.choice(ODD_INTEGERS) if rng.random() < odd else str(rng.randint(low, high))


def _double(rng, low, high, odd, ties=()):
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


def _count(rng, family, typical, capacity):
    """How many records: a few, none, or more than the program's table holds (capacity)."""
    if family == "edge":
        return rng.choice([0, 0, 1, 2])
    if family == "large":
        return rng.randint(capacity + 1, capacity + 15)
    return rng.randint(1, typical)


def _family(rng, large=True):
    families = ["typical", "typical", "malformed", "edge"] + (["large"] if large else [])
    return rng.choice(families)


def _data_file(rng, case, path, lines):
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


def _state_table(rng, case, path, capacity, keys, ties=GROWTH_TIES):
    """A state file: header, then name,population,growth,majority."""
    family = case["family"]
    style = Style(rng, family)
    texts = ["State,Population,Growth,Majority"] if rng.random() > 0.05 else []
    for _ in range(_count(rng, family, 25, capacity)):
        name = _name(rng, STATES, keys, ",")
        population = _integer(rng, 0, 40000000, style.odd)
        growth = _double(rng, -0.05, 0.12, style.odd, ties)
        majority = rng.choice("RDRDI") if rng.random() > style.odd else rng.choice(["", "rd", "7"])
        texts.append(f"{name},{population},{growth},{majority}")
    _data_file(rng, case, path, style.lines(rng, texts))


def _temperatures(rng, case, path, header, capacity, keys):
    """A state temperature file: name,average,low,high, with or without a header."""
    family = case["family"]
    style = Style(rng, family)
    texts = ["State,AvgTemp,LowTemp,HighTemp"] if header else []
    for _ in range(_count(rng, family, 30, capacity)):
        name = _name(rng, STATES, keys, ",")
        temps = [_double(rng, 20, 75, style.odd, TEMPERATURE_TIES),
                 _double(rng, -70, 40, style.odd, TEMPERATURE_TIES),
                 _double(rng, 80, 130, style.odd, TEMPERATURE_TIES)]
        texts.append(",".join([name] + temps))
    _data_file(rng, case, path, style.lines(rng, texts))


def _file_name(rng, usual):
    """A typed or given file name: the usual one, or one with blanks, long, missing or odd."""
    roll = rng.random()
    if roll < 0.75:
        return usual
    if roll < 0.88:
        return "my data " + str(rng.randint(1, 9)) + ".txt"
    if roll < 0.94:
        return "d" * rng.randint(60, 140) + ".csv"
    return rng.choice(NOT_A_DATA_FILE)


def _typed_file_name(rng, case, data, usual):
    """Typed answer naming the data file: its name, sometimes after blank lines, sometimes none."""
    name = _file_name(rng, usual)
    if case["family"] == "edge" and rng.random() < 0.2:
        return []  # no typed input at all
    if name not in NOT_A_DATA_FILE and data in case["files"]:
        case["files"][name] = case["files"].pop(data)
    lead = [b"\n"] * (1 if rng.random() < 0.1 else 0)
    return lead + [name.encode("latin-1") + b"\n"]


def cipher_bed(rng, case):
    """A text to hide, then the download and upload names: the same file most often, else a
    hand-written matrix (odd sides, short of cells, values out of range), a missing file or a
    folder, or a download that cannot be written."""
    family = case["family"]
    roll = rng.random()
    printable = "".join(map(chr, range(32, 127)))
    if family == "large":  # longer than the 128 characters a typed line holds
        text = _text(rng, 129, 200, printable)
    elif family == "edge":
        text = rng.choice(["", " ", "A", "Hi", "\t", "  x  "])
    else:
        text = _text(rng, 1, 60 if rng.random() < 0.9 else 128, printable)
    download = rng.choice(["cipher.txt", "m.txt", "out file.txt"])
    if roll < 0.6:
        upload = download
    elif roll < 0.75:
        upload = "hand.txt"
        side = rng.choice([0, 1, 2, 3, 4, -1, 5])
        cells = [rng.choice([32, 65, 72, 105, 127, 97, 300, -5]) for _ in range(max(side, 0) ** 2)]
        numbers = [str(side)] + [rng.choice([str(cell), f"{cell:03d}"]) for cell in cells]
        if rng.random() < 0.3:
            numbers = numbers[: rng.randint(1, len(numbers))]
        style = Style(rng, family)
        case["files"][upload] = style.lines(rng, [" ".join(numbers[i:i + 4])
                                                   for i in range(0, len(numbers), 4)])
    elif roll < 0.85:
        upload = rng.choice(["missing.txt", "."])
    else:
        download = rng.choice(["no_folder/out.txt", "/dev/full", "d" * 130])
        upload = rng.choice(["cipher.txt", "m.txt"])
        case["files"][upload] = [b"2\n", b"065 127\n", b"105 072\n"]
    answers = [text, download, upload]
    if family == "edge" and rng.random() < 0.5:
        answers = answers[: rng.randint(0, 2)]
    case["stdin"] = [a.encode("latin-1") + b"\n" for a in answers]


def square_sort_bed(rng, case):
    """A state file whose name is typed; North Dakota is looked up, Wyoming removed. The tables
    hold 50 records (MAX_NUM_STATES)."""
    _state_table(rng, case, "data.csv", 50, ["North Dakota", "Wyoming"])
    case["stdin"] = _typed_file_name(rng, case, "data.csv", "data.csv")


def log_sort_bed(rng, case):
    """A state file whose name is typed. The table starts at 10 records and doubles when full, so
    a large file (over 40) makes it grow three times or more."""
    _state_table(rng, case, "data.csv", 40, [])
    case["stdin"] = _typed_file_name(rng, case, "data.csv", "data.csv")


def list_bed(rng, case):
    """StateData.csv for the list beds, which read it by that name. The array list starts at 10
    records and doubles, the linked list has no bound; a large file (over 40) reaches every index
    their scripts take (up to 34)."""
    _state_table(rng, case, "StateData.csv", 40, [], LIST_GROWTH_TIES)


def room_fit_bed(rng, case):
    """Rooms and courses; few enough that the backtracking search stays quick."""
    family = case["family"]
    style = Style(rng, family)
    if family == "large":  # more than the lists hold (25 each), everything fits: no backtracking
        rooms = [(f"Hall {n}", str(n), "90") for n in range(rng.randint(26, 30))]
        courses = [(f"C {n}", str(rng.randint(1, 90))) for n in range(rng.randint(26, 30))]
    else:
        count = _count(rng, family, 5, 5)
        rooms = [(rng.choice(BUILDINGS) if rng.random() > 0.1 else _text(rng, 1, 80),
                  _integer(rng, 1, 400, style.odd), _integer(rng, 5, 60, style.odd))
                 for _ in range(count)]
        courses = [(rng.choice(COURSES) if rng.random() > 0.1 else _text(rng, 1, 30),
                    _integer(rng, 5, 60, style.odd)) for _ in range(rng.randint(0, 6))]
    texts = ["Building Name, Room Number, Room Capacity"] + [",".join(r) for r in rooms]
    texts += ["End Room Data", "Course Name, Course Size"] + [",".join(c) for c in courses]
    texts += ["End Class Data"]
    if family == "malformed" and rng.random() < 0.2:
        texts = [t for t in texts if not t.startswith("End ")]  # no end markers
    _data_file(rng, case, "InputFiles/in_6.txt", style.lines(rng, texts))


def bst_bed(rng, case):
    """StateTempData.csv; the script removes North Carolina, Alabama and Wyoming. The tree has no
    bound; a large file (over 60) repeats state names."""
    _temperatures(rng, case, "StateTempData.csv", True, 60,
                  ["North Carolina", "Alabama", "Wyoming"])


def rb_tree_bed(rng, case):
    """Takes no input: arguments and typed text that it must ignore."""
    case["args"] = [_text(rng, 1, 8) for _ in range(rng.randint(0, 2))]
    case["stdin"] = [_text(rng, 0, 20).encode("latin-1") + b"\n" for _ in range(rng.randint(0, 2))]


def heap_bed(rng, case):
    """Students (no header) in a file named on the command line, with or without -v. The heap
    holds 50 (HEAP_CAPACITY)."""
    family = case["family"]
    style = Style(rng, family)
    texts = []
    for _ in range(_count(rng, family, 20, 50)):
        name = _name(rng, STUDENTS, [], ";")
        texts.append(";".join([name, _integer(rng, 1, 9999, style.odd),
                               rng.choice("FMX") if rng.random() > style.odd else "",
                               _double(rng, 0, 4, style.odd, GPA_TIES)]))
    name = _file_name(rng, "StudentData.txt")
    _data_file(rng, case, "StudentData.txt" if name in NOT_A_DATA_FILE else name,
               style.lines(rng, texts))
    roll = rng.random()
    if roll < 0.45:
        case["args"] = [name]
    elif roll < 0.85:
        case["args"] = [name, "-v"]
    else:
        case["args"] = rng.choice([[], [name, "-V"], [name, "x", "-v"], [name, "-v", "x"]])


def hash_bed(rng, case):
    """inData.csv (no header); the script finds three states and removes six. The table has 67
    bins (NUM_BINS)."""
    _temperatures(rng, case, "inData.csv", False, 67,
                  ["Arizona", "Iowa", "Minnesota", "Texas", "New Mexico", "Washington",
                   "Maryland", "Florida", "Quebec"])


GENERATORS = {
    "CipherBed": cipher_bed, "SquareSortBed": square_sort_bed, "LogSortBed": log_sort_bed,
    "RoomFitBed": room_fit_bed, "ArrayListBed": list_bed, "LinkedListBed": list_bed,
    "BstBed": bst_bed, "RbTreeBed": rb_tree_bed, "HeapBed": heap_bed, "HashBed": hash_bed,
}


def generate(program, seed, index):
    """The case of index `index` of the run with `seed`: the same on every machine and run."""
    rng = random.Random(f"{program}/{seed}/{index}")
    large = program not in ("RbTreeBed",)
    case = {"family": _family(rng, large), "files": {}, "stdin": [], "args": [],
            "env": {"TESTBED_SEED": str(rng.randint(0, 4294967295))}}
    if program == "RbTreeBed":
        case["family"] = "ignored input"
    GENERATORS[program](rng, case)
    return case
