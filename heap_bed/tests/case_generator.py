"""HeapBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import (GPA_TIES, NOT_A_DATA_FILE, STUDENTS, Style, data_file, double_field,
                        file_name, how_many, integer_field, record_name)


def generate(rng, case):
    """Students (no header) in a file named on the command line, with or without -v. The heap
    holds 50 (HEAP_CAPACITY)."""
    family = case["family"]
    style = Style(rng, family)
    texts = []
    for _ in range(how_many(rng, family, 20, 50)):
        name = record_name(rng, STUDENTS, [], ";")
        texts.append(";".join([name, integer_field(rng, 1, 9999, style.odd),
                               rng.choice("FMX") if rng.random() > style.odd else "",
                               double_field(rng, 0, 4, style.odd, GPA_TIES)]))
    name = file_name(rng, "StudentData.txt")
    data_file(rng, case, "StudentData.txt" if name in NOT_A_DATA_FILE else name,
               style.lines(rng, texts))
    roll = rng.random()
    if roll < 0.45:
        case["args"] = [name]
    elif roll < 0.85:
        case["args"] = [name, "-v"]
    else:
        case["args"] = rng.choice([[], [name, "-V"], [name, "x", "-v"], [name, "-v", "x"]])
